#!/bin/sh
# Takes the picture of the main window for the README: the program runs on a virtual X server
# with the virtual sound device, and the window is grabbed by its title.
#   tools/screenshot.sh [BUILD_DIR] [OUTPUT_PNG]          the keyboard of lesson 3, at rest
#   tools/screenshot.sh [BUILD_DIR] [OUTPUT_PNG] stage1   the presentation of lesson 6 running
#   tools/screenshot.sh [BUILD_DIR] [OUTPUT_PNG] rest en  the same in another interface language
# (needs xvfb-run, ImageMagick's import and, for a running stage, xdotool)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=$(realpath -m "${2:-$here/docs/screenshot.png}")
mode=${3:-rest}
language=${4:-de}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program starts in its data directory, as a learner's copy does, with a learner's progress
# record, so no start dialog waits for an answer: lesson 3, exercise 4 (the keyboard in front),
# or lesson 6, exercise 1 for the presentation, which Start begins.
cp -r "$build/data/." "$work/" 2>/dev/null || true
if [ "$mode" = stage1 ]; then
  printf '\006\001\074\027\036\010\001' > "$work/CWK.dat"
else
  printf '\003\004\074\027\036\010\001' > "$work/CWK.dat"
fi
cd "$work"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  "$1" --audio virtual --ui-language "$4" &
  pid=$!
  # The window is up once the X server knows its title.
  i=0
  until xwininfo -name VELU-MTK >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 100 ] || { kill $pid; exit 1; }
    sleep 0.1
  done
  sleep 1
  if [ "$3" = stage1 ]; then
    # Start, at its place below the menu bar; the first character sounds, its button lit.
    xdotool mousemove --window "$(xdotool search --name "^VELU-MTK\$" | head -1)" 382 318 click 1
    sleep 0.6
  fi
  import -window VELU-MTK "$2"
  kill $pid
' sh "$build/velu-mtk" "$out" "$mode" "$language"
echo "wrote $out"
