#!/usr/bin/env bash
# The level check of the game's sounds passes a soft sound and names each fault of a bad one.
check=$(cd "$(dirname "$0")/../../tools/sounds" && pwd)/check-levels
source "$(dirname "$0")/common.sh"

# A soft tone, faded in and out, and a loop that ends where it starts.
mkdir good good/music
sox -n -b 16 good/soft.wav synth 0.3 sine 660 vol 0.4 fade h 0.02 0.3 0.05
sox -n -b 16 good/music/loop.wav synth 1 sine 2 vol 0.3
"$check" good >out.log 2>&1 || fail "a soft sound was refused"

mkdir bad bad/music
sox -n -b 16 bad/loud.wav synth 0.3 sine 660 vol 0.99 fade h 0.02 0.3 0.05
sox -n -b 16 bad/cut.wav synth 0.3 sine 660 vol 0.4 fade h 0.02 0.3 0 trim 0 0.2
sox -n -b 16 bad/offset.wav synth 0.3 sine 660 vol 0.3 dcshift 0.1 fade h 0.02 0.3 0.05
sox -n -b 8 bad/narrow.wav synth 0.3 sine 660 vol 0.4 fade h 0.02 0.3 0.05
sox -D -n -b 16 bad/quiet.wav synth 0.2 sine 660 vol 0
sox -n -b 16 bad/music/seam.wav synth 1.1 sine 2 vol 0.3
status=0
"$check" bad >out.log 2>&1 || status=$?
((status == 1)) || fail "a folder of bad sounds gave $status"
for fault in 'loud.wav: peaks at' 'cut.wav: ends at' 'offset.wav: has an offset' \
  'narrow.wav: is not 16-bit PCM' 'quiet.wav: is silent' 'music/seam.wav: jumps by'; do
  grep -q -- "^$fault" out.log || fail "the check did not say \"$fault\""
done
grep -q soft out.log && fail "a good sound was named"

mkdir empty
"$check" empty >out.log 2>&1 && fail "an empty folder passed"
grep -q "no sound in" out.log || fail "an empty folder was not named"
exit 0
