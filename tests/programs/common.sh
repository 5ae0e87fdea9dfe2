# For tests that run the built programs from outside. Their first argument is the build folder.
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*"
  tail -n 30 ./*.log
  exit 1
}

# Repeats a command until it succeeds, for up to a minute.
eventually() {
  for _ in {1..600}; do
    "$@" && return
    sleep 0.1
  done
  fail "$*"
}

# Waits until a line of out.log matches a pattern.
await() { eventually grep -qx -- "$1" out.log; }

# pixel X Y: the colour of a pixel of $window as RRGGBB, read back from the end of the file of a
# display started with -fbdir . and a screen of $width by $height.
pixel() {
  local X Y blue green red
  eval "$(xdotool getwindowgeometry --shell "$window" | grep '^[XY]=')"
  local at=$(($(stat -c %s Xvfb_screen0) - 4 * ((height - Y - $2) * width - X - $1)))
  read -r blue green red < <(od -An -tx1 -j "$at" -N 3 Xvfb_screen0)
  echo "$red$green$blue"
}
# shows X Y RRGGBB
shows() { [[ $(pixel "$1" "$2") == "$3" ]]; }
