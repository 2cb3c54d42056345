#!/bin/sh
# Plays keys of the computer keyboard as the learner types them while idle, on a virtual X
# server, and decodes what sounded: the program writes its sound to a WAV file, xdotool types
# the keys, the timing tool decodes the file and lists the gaps between the characters.
#   tools/keycheck.sh MERKWORT DELAY_MS KEYS [BUILD_DIR] [OUT_DIR]
# MERKWORT: on or off; DELAY_MS: the time from one key to the next; KEYS: the letters to type,
# e.g. "p a r i s". Lesson 3, exercise 4 of the German course at 120 Bpm and spacing 1.0 (a dit
# of 50 ms, a letter gap of 150 ms).
# (needs xvfb-run, xdotool, /usr/bin/python3 with python3-numpy and the timing decoder, a Python
# script named by VELU_TIMING_DECODER)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
merkwort=${1:?on or off}
delay=${2:?delay between keys in ms}
keys=${3:?keys to type}
build=$(cd "${4:-$here/build}" && pwd)
out=$(realpath -m "${5:-$here/build/keycheck}")
decoder=${VELU_TIMING_DECODER:?name the timing decoder in VELU_TIMING_DECODER}
# The spoken words lie in the same stream: a filter keeps the tone (and blurs its edges).
filter=""
[ "$merkwort" = off ] || filter="--bandpass 100"
rm -rf "$out"
mkdir -p "$out"
cp -r "$build/data/." "$out/"
printf '\003\004\170\027\012\010\001' > "$out/CWK.dat"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  cd "$2"
  "$1" --audio "wav:$2/keys.wav" --data-dir "$2" &
  pid=$!
  i=0
  until xdotool search --name "^VELU-MTK\$" >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 100 ] || { kill $pid; exit 1; }
    sleep 0.1
  done
  sleep 1
  win=$(xdotool search --name "^VELU-MTK\$" | head -1)
  if [ "$3" = off ]; then
    xdotool mousemove --window "$win" 193 318 click 1   # Merkwort off: only Morse is heard
    sleep 0.3
  fi
  xdotool windowfocus --sync "$win"
  xdotool key --delay "$4" $5
  sleep 8
  kill $pid
  wait $pid || true
' sh "$build/velu-mtk" "$out" "$merkwort" "$delay" "$keys"
/usr/bin/python3 "$decoder" $filter --expect-wpm 24 "$out/keys.wav"
echo "The gaps between the characters (ms):"
/usr/bin/python3 "$decoder" $filter --expect-wpm 24 --gaps "$out/keys.wav" |
  awk '!/^#/ && $3 != "intra" { printf "%.1f %s\n", $2, $3 }'
echo "wrote $out/keys.wav"
