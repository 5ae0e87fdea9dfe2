#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# refused MESSAGE COMMAND...
refused() {
  local status=0
  timeout 60 "${@:2}" </dev/null >out.log 2>&1 || status=$?
  ((status != 0 && status < 124)) || fail "${*:2} ended with $status"
  grep -q -- "$1" out.log || fail "${*:2} did not say \"$1\""
}

"$build/wordsearch" --version >out.log
await 'wordsearch [0-9.]*'
refused "no display" env -u DISPLAY ASAN_OPTIONS=detect_leaks=0 "$build/wordsearch"
refused "expected WxH" "$build/wordsearch" --size 540
refused "cannot read the device file" "$build/wordsearch-driver" --device absent.json
refused "expected the form" "$build/wordsearch-driver" --now yesterday

# One answer for each line, until the input ends or asks to quit.
printf 'nonsense\nlook' | "$build/wordsearch-driver" --seed 3 --now 2026-03-10T12:00:00Z >out.log
[[ $(<out.log) == '{"error":'*$'}\n{"scene":"Splash",'*'"problems":[]}' ]] || fail "wrong answers"
printf 'quit\nlook\n' | "$build/wordsearch-driver" >out.log
[[ $(<out.log) == '{"ok":true}' ]] || fail "it went on after quit"

# A word database that cannot be read stops the game at its start, and says where it is wrong.
mkdir broken
cp "$build/wordsearch-driver" broken/
cp -rL "$build/assets" broken/assets
printf 'CAT\n\nDOG\n' >broken/assets/words/EN.txt
refused 'words/EN.txt:2: .*an empty line' broken/wordsearch-driver
rm broken/assets/settings/BBDD/BBDD.json
refused "cannot start without its word database" broken/wordsearch-driver

# One game at a time on a data folder, which must be usable.
refused "cannot keep saves in /dev/null/saves" "$build/wordsearch-driver" --data-dir /dev/null/saves
coproc first { exec "$build/wordsearch-driver"; }
echo look >&"${first[1]}"
read -r <&"${first[0]}"
refused "already running" "$build/wordsearch-driver"

# A second launch with a link gives it to the game that has the folder, and ends.
env -u DISPLAY timeout 60 "$build/wordsearch" "http://wordsearch.example/playws?rada=1" >out.log 2>&1 ||
  fail "the link was not handed over"
grep -q "went to the game that is already running" out.log || fail "the hand-over was not told"
echo look >&"${first[1]}"
read -r <&"${first[0]}"
