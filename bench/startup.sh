#!/bin/bash
# Start-up time to the main window being on the screen, and the resident memory while idle.
# Run under an X server, e.g.: xvfb-run -a bench/startup.sh [BUILD_DIR] [DATA_DIR]
# The data directory should hold a progress record, so that no start dialog waits for an answer.
set -u
build=${1:-build}
data=${2:-$build/data}
cd "$(dirname "$0")/.."
for i in 1 2 3 4 5; do
  t0=$(date +%s%N)
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$build/velu-mtk" --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  until xwininfo -name VELU-MTK 2>/dev/null | grep -q 'Map State: IsViewable'; do :; done
  t1=$(date +%s%N)
  sleep 2
  echo "window shown after $(((t1 - t0) / 1000000)) ms, idle $(grep VmRSS /proc/$pid/status | tr -s ' \t' ' ')"
  kill -TERM "$pid"
  wait "$pid"
done
