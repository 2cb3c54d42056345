#!/usr/bin/env bash
# Checks an installed program as a new learner meets it, without any display: it answers
# --version and --help, naming the shipped data of its own prefix, without writing to the
# learner's directory; and its first export fills the learner's data directory from the prefix
# and writes the lesson's groups as OGG with their text beside them.
# Usage: installed_program.sh PREFIX VERSION SCRATCH_DIR
set -euo pipefail
prefix=$1 version=$2 scratch=$3
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
home=$scratch/home
# No display at all: a program that opened a window here would fail.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none HOME="$home" XDG_DATA_HOME="$home/data" \
    "$prefix/bin/velu-mtk" "$@"
}
answer=$(run --version) || fail "--version failed"
[ "$answer" = "VELU-MTK $version" ] || fail "--version printed: $answer"
answer=$(run --help) || fail "--help failed"
grep -qxF "  $(realpath "$prefix/share/velu-mtk/data")" <<<"$answer" ||
  fail "--help names other shipped data: $answer"
[ ! -e "$home" ] || fail "--help or --version wrote to the learner's directory"
mkdir -p "$scratch/work"
(cd "$scratch/work" && run export --lesson 5 --groups 20 lesson5.ogg >/dev/null 2>&1) ||
  fail "export failed"
[ -s "$scratch/work/lesson5.ogg" ] && [ -s "$scratch/work/lesson5.txt" ] || fail "no export files"
head -c 4 "$scratch/work/lesson5.ogg" | grep -q OggS || fail "lesson5.ogg is no OGG file"
[ -s "$home/data/velu-mtk/KeyB.txt" ] || fail "the learner's data directory was not filled"
