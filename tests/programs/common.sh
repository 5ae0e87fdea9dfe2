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
