#!/bin/sh
# Listens to a hear-and-click or click-test run as the learner hears it: the program runs on a
# virtual X server and writes what it sounded to a WAV file; xdotool clicks always the same
# answer (the first big button "c" of lesson 6, or the key "e" in lesson 2), so every other
# character is answered wrongly and replayed three times. The timing tool then decodes the file:
# a wrongly answered character is heard four times, 1 s (exercise 2) or 14 dits (exercise 3)
# after the end of each sound.
# Exercise 4 is a writing run of ten groups in lesson 3 at spacing 1.0, the Timer box off: the
# decoded text is the start sign, the groups as the memo in end.png shows them, and the end
# sign, with 7 dits between groups.
#   tools/runcheck.sh 2|3|4 [BUILD_DIR] [OUT_DIR]
# (needs xvfb-run, xdotool, ImageMagick's import, /usr/bin/python3 with python3-numpy and the
# timing decoder, a Python script named by VELU_TIMING_DECODER)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
ub=${1:?exercise 2 or 3}
build=$(cd "${2:-$here/build}" && pwd)
out=$(realpath -m "${3:-$here/build/runcheck$ub}")
decoder=${VELU_TIMING_DECODER:?name the timing decoder in VELU_TIMING_DECODER}
rm -rf "$out"
mkdir -p "$out"
cp -r "$build/data/." "$out/"
# Speed 60, spacing 3.0: a dit is 1102 samples (99.95 ms), 14 whole-ms dits 1386 ms.
if [ "$ub" = 2 ]; then
  printf '\006\002\074\027\036\010\001' > "$out/CWK.dat"
  answer="312 248"   # the first big button, in the window
elif [ "$ub" = 4 ]; then
  printf '\003\004\074\027\012\010\001' > "$out/CWK.dat"
  answer=""          # nothing to answer: the learner writes on paper
else
  printf '\002\003\074\027\036\010\001' > "$out/CWK.dat"
  answer="210 203"   # the key "e"
fi
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  cd "$2"
  "$1" --audio "wav:$2/run.wav" --data-dir "$2" &
  pid=$!
  i=0
  until xdotool search --name "^VELU-MTK\$" >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 100 ] || { kill $pid; exit 1; }
    sleep 0.1
  done
  sleep 1
  win=$(xdotool search --name "^VELU-MTK\$" | head -1)
  click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
  # The result panel of the status bar, to see when the run is over.
  panel() { import -window "$win" -crop 300x16+204+340 +repage png:- | md5sum; }
  # The Start button, to see when a writing run is over ("Prüfen").
  startbtn() { import -window "$win" -crop 75x25+345+306 +repage png:- | md5sum; }
  click 193 318        # Merkwort off: only Morse is heard
  sleep 0.3
  if [ -z "$3" ]; then
    click 528 318      # Timer off: the start and end signs frame the groups
    sleep 0.3
  fi
  before=$(panel)
  click 382 318        # Start
  start=$(date +%s)
  if [ -z "$3" ]; then
    sleep 1
    before=$(startbtn)
    while [ "$(startbtn)" = "$before" ] && [ $(( $(date +%s) - start )) -lt 900 ]; do
      sleep 0.5
    done
  fi
  while [ -n "$3" ] && [ "$(panel)" = "$before" ] && [ $(( $(date +%s) - start )) -lt 900 ]; do
    click $3
    sleep 0.15
  done
  sleep 1
  import -window "$win" "$2/end.png"
  kill $pid
  wait $pid || true
' sh "$build/velu-mtk" "$out" "$answer"
/usr/bin/python3 "$decoder" "$out/run.wav"
echo "The gaps after the ends of the sounds (ms), with how often each came:"
/usr/bin/python3 "$decoder" --gaps "$out/run.wav" | awk '$3 == "word" { printf "%.1f\n", $2 }' |
  sort -n | uniq -c
echo "wrote $out/run.wav and $out/end.png"
