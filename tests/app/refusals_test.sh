#!/bin/bash
# A start refused for its options says why on standard error as well as in its message box.
# The box waits for the learner, so the program is ended once the line has come.
set -u
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/a-file"
mkdir "$work/data"
fail=0

# expect TEXT [VAR=VALUE...] PROGRAM ARGS...
expect() {
  local want=$1
  shift
  : >"$work/err"
  env QT_QPA_PLATFORM=offscreen VELU_AUDIO=virtual "$@" 2>"$work/err" >/dev/null &
  local pid=$!
  for _ in $(seq 1 400); do
    grep -qF -- "$want" "$work/err" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ! grep -qF -- "$want" "$work/err"; then
    echo "FAIL: $* wrote no \"$want\" on standard error:"
    cat "$work/err"
    fail=1
  fi
}

expect "\"$work/a-file\" ist kein Verzeichnis." "$exe" --data-dir "$work/a-file"
expect "(VELU_LATENCY_MS) ist keine ganze Zahl" VELU_LATENCY_MS=viel "$exe" --data-dir "$work/data"
expect "(--latency-ms) ist keine ganze Zahl" VELU_LATENCY_MS=viel "$exe" --data-dir "$work/data" \
  --latency-ms 1
exit $fail
