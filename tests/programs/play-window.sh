#!/usr/bin/env bash
# Plays a level of the game itself in a real window, with real mouse events. The driver sets up a
# returning player and reads the board; after the window has closed it reads that the level was won.
# The second argument is the SDL renderer to draw with.
source "$(dirname "$0")/common.sh"

data=$work/data/wordsearch
# A new player who has no daily gift to wait for on the first day, in a country where no consent is
# asked (else the locale's would be taken).
echo '{"country": "US", "remoteConfig": {"DAILYGIFT_DATA_2": {"DAILYGIFTS": "50c"}}}' >device.json
ask() { "$build/wordsearch-driver" --data-dir "$data" --device device.json; }
# The centre of a rect of look, as X Y.
centre='"\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)"'

# The first start: the question answered and the first level begun, then left.
yes=$(printf 'run 2\nlook\n' | ask | tail -n 1 |
  jq -r ".buttons[] | select(.path | endswith(\"YesNoPanel/Yes\")) | .rect | $centre")
[[ -n $yes ]] || fail "no first question"
printf 'run 2\ntap %s\nrun 3\nquit\n' "$yes" | ask >/dev/null
board=$(printf 'run 3\nlook\n' | ask | tail -n 1)
[[ $(jq -r .playable <<<"$board") == true ]] || fail "no board: $board"

# Each listed word's first and last cells, as X1 Y1 X2 Y2, found along the eight directions, and then
# a point just before its entry in the list, on the card's white until the word is found.
drags=$(jq -r "
  (.cells | map({key: \"\(.x),\(.y)\", value: .}) | from_entries) as \$grid
  | (.texts | map(select(.path | contains(\"WordList\")) | {key: .text, value: .rect})
    | from_entries) as \$entries
  | .words[] | .text as \$word | (.text | split(\"\")) as \$letters | (\$letters | length - 1) as \$n
  | first(\$grid[] as \$c | (-1, 0, 1) as \$dx | (-1, 0, 1) as \$dy
      | select(\$dx != 0 or \$dy != 0)
      | select(all(range(\$n + 1) as \$i
          | \$grid[\"\(\$c.x + \$dx * \$i),\(\$c.y + \$dy * \$i)\"].letter == \$letters[\$i]; .))
      | [\$c, \$grid[\"\(\$c.x + \$dx * \$n),\(\$c.y + \$dy * \$n)\"]])
  | map(.rect | $centre) + [\$entries[\$word] | \"\(.[0] - 6) \(.[1] + .[3] / 2 | floor)\"]
  | join(\" \")" <<<"$board")
[[ $(wc -l <<<"$drags") == $(jq '.words | length' <<<"$board") ]] || fail "unsolved: $board"

width=1400 height=1100
Xvfb -displayfd 3 -fbdir . -screen 0 ${width}x${height}x24 3>out.log 2>xvfb.log &
await '[0-9]\+'
export DISPLAY=:$(<out.log) SDL_RENDER_DRIVER=$2 LC_ALL=C.UTF-8
# The display's own libraries leave memory behind.
export ASAN_OPTIONS=detect_leaks=0

"$build/wordsearch" --data-dir "$data" --device device.json --size 540x960 >out.log 2>errors.log &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Word Search$')
xdotool windowfocus --sync "$window"
point() { xdotool mousemove --window "$window" "$1" "$2"; }
drag() {
  point "$1" "$2" && xdotool mousedown 1
  for step in 1 2 3 4; do
    point $(($1 + ($3 - $1) * step / 4)) $(($2 + ($4 - $2) * step / 4))
    sleep 0.05
  done
  xdotool mouseup 1
}
# The board has come in once the list's card is white: the splash and the way in are not.
read -r _ _ _ _ x y <<<"$drags"
eventually shows "$x" "$y" ffffff
# A drag is tried again until its word is marked found: one that comes before the board takes
# drags does nothing.
while read -r x1 y1 x2 y2 x y; do
  for _ in {1..20}; do
    drag "$x1" "$y1" "$x2" "$y2"
    for _ in {1..30}; do
      shows "$x" "$y" ffffff || continue 3
      sleep 0.1
    done
  done
  fail "the board never took the drag $x1 $y1 $x2 $y2"
done <<<"$drags"
# The win's pop-up and its gold button come once the level is won.
eventually shows 100 705 ffc53d
kill -TERM "$game"
wait "$game" || fail "it ended with $?"
! grep wordsearch: errors.log || fail "it logged a problem"

# The level won, the next one starts.
heading=$(printf 'run 3\nlook\n' | ask | tail -n 1 |
  jq -r '.texts[] | select(.path | endswith("TopRow/TopPanel")) | .text')
[[ $heading == "Level 2" ]] || fail "after the window: $heading"
