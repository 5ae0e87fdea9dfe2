#!/usr/bin/env bash
# Plays the gallery in a real window, with real mouse and key events. The second argument is the
# SDL renderer to draw with.
source "$(dirname "$0")/common.sh"

width=1400 height=1100
Xvfb -displayfd 3 -fbdir . -screen 0 ${width}x${height}x24 3>out.log 2>xvfb.log &
await '[0-9]\+'
export DISPLAY=:$(<out.log) SDL_RENDER_DRIVER=$2 LC_ALL=C.UTF-8
# The display's own libraries leave memory behind.
export ASAN_OPTIONS=detect_leaks=0

open() {
  : >out.log
  "$build/wordsearch-gallery" --size 540x960 >out.log 2>errors.log &
  game=$!
  await resumed
  window=$(xdotool search --sync --onlyvisible --name '^Word Search$')
  xdotool windowfocus --sync "$window"
}
point() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { point "$1" "$2" && xdotool click 1; }
ends() {
  await quit
  wait "$game" || fail "it ended with $?"
  ! grep wordsearch: errors.log || fail "it logged a problem"
}

open
eventually shows 300 890 ffc53d
click 140 890
await "count 1"
point 72 344 && xdotool mousedown 1 && point 204 476 && xdotool mouseup 1
await "dragged W K"
click 270 800
xdotool type --delay 30 wordx && xdotool key BackSpace Return
await "submitted word"
click 400 890
await opened
xdotool key Escape
await closing
kill -TERM "$game"
ends

open
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1280 960
eventually shows 670 890 ffc53d
shows 270 890 23304a || fail "no side bar"
click 510 890
await "count 1"
kill -INT "$game"
ends
