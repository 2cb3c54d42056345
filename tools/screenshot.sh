#!/bin/sh
# Takes the picture of the main window for the README: the program runs on a virtual X server
# with the virtual sound device, and the window is grabbed by its title.
# Usage: tools/screenshot.sh [BUILD_DIR] [OUTPUT_PNG]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=$(realpath -m "${2:-$here/docs/screenshot.png}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program starts in its data directory, as a learner's copy does, with a learner's progress
# record (lesson 3, exercise 4: the keyboard in front), so no start dialog waits for an answer.
cp -r "$build/data/." "$work/" 2>/dev/null || true
printf '\003\004\074\027\036\010\001' > "$work/CWK.dat"
cd "$work"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  "$1" --audio virtual &
  pid=$!
  # The window is up once the X server knows its title.
  i=0
  until xwininfo -name VELU-MTK >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 100 ] || { kill $pid; exit 1; }
    sleep 0.1
  done
  sleep 1
  import -window VELU-MTK "$2"
  kill $pid
' sh "$build/velu-mtk" "$out"
echo "wrote $out"
