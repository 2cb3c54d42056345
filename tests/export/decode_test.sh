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
ls "$work" | grep -q '\.tmp-' && fail "a temporary file was left"
echo "all decoded"
