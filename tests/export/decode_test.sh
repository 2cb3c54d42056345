#!/usr/bin/env bash
# Exports a lesson's groups and a text as a new learner would, reads the files back and decodes
# them with the timing tool: the decoded text is the text written beside the audio, and the dit
# is the one the speed gives.
# Usage: decode_test.sh VELU_MTK READBACK PYTHON DECODER SOURCE_DATA
set -euo pipefail
velu=$1 readback=$2 python=$3 decoder=$4 source_data=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cp -r "$source_data" "$work/data"

# decode AUDIO DIT_MS TOLERANCE_MS: the decoded text must be the .txt beside it, and the dit
# DIT_MS within the tolerance (a lossy coder blurs the edges by a millisecond or so).
decode() {
  local audio=$1 dit=$2 tolerance=$3 wav=$work/decoded.wav txt=${1%.*}.txt
  "$readback" "$audio" "$wav" || fail "$audio cannot be read back"
  [ -f "$txt" ] || fail "no text beside $audio"
  "$python" "$decoder" "$wav" --expect-text "$(tr '\n' ' ' <"$txt")" --json >"$work/r.json" ||
    fail "$audio does not decode to $(cat "$txt"): $("$python" "$decoder" "$wav" | grep '^text')"
  "$python" - "$work/r.json" "$dit" "$tolerance" <<'PY' || fail "$audio: wrong dit"
import json, sys
r = json.load(open(sys.argv[1]))
assert abs(r['dit_ms'] - float(sys.argv[2])) <= float(sys.argv[3]), r['dit_ms']
PY
}

# Speed 60 "Paris": a dit of 1102 samples; speed 100: 662 samples.
for f in "l5.wav 0.3" "l5.ogg 1.5"; do
  set -- $f
  "$velu" export --data-dir "$work/data" --lesson 5 --groups 20 "$work/$1" >/dev/null 2>&1 ||
    fail "export of $1"
  decode "$work/$1" 99.95 "$2"
done
for f in "qso.flac 0.3" "qso.mp3 1.5"; do
  set -- $f
  "$velu" export --data-dir "$work/data" --text QSOK.txt --text-nr 2 --speed 100 --spacing 1.0 \
    --form sinus "$work/$1" >/dev/null 2>&1 || fail "export of $1"
  decode "$work/$1" 60.05 "$2"
done

# Under noise, through the tool's receiver filter: at +20 dB the groups decode without an error,
# at +10 dB with at most 2 % of the characters wrong (by edit distance). The text beside the
# audio ends with the conditions after an empty line.
for snr in 20 10; do
  audio=$work/snr$snr.wav
  "$velu" export --data-dir "$work/data" --lesson 5 --groups 40 --seed 3 --snr $snr "$audio" \
    >/dev/null 2>&1 || fail "export of $audio"
  sent=$(awk 'BEGIN { RS = "" } NR == 1' "${audio%.*}.txt" | tr '\n' ' ')
  "$python" "$decoder" "$audio" --bandpass 100 --min-ms 15 --json >"$work/r.json" || true
  "$python" - "$work/r.json" "$sent" "$snr" <<'PY' || fail "$audio: too many wrong characters"
import json, sys
got = json.load(open(sys.argv[1]))['text'].split()
want = sys.argv[2].upper().split()
a, b = ' '.join(want), ' '.join(got)
prev = list(range(len(b) + 1))
for i in range(1, len(a) + 1):
    cur = [i] + [0] * len(b)
    for j in range(1, len(b) + 1):
        cur[j] = min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] != b[j - 1]))
    prev = cur
allowed = 0 if sys.argv[3] == '20' else 0.02 * len(a.replace(' ', ''))
print(f'+{sys.argv[3]} dB: {prev[-1]} of {len(a.replace(" ", ""))} characters wrong')
assert prev[-1] <= allowed
PY
done
ls "$work" | grep -q '\.tmp-' && fail "a temporary file was left"
echo "all decoded"
