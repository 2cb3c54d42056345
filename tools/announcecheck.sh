#!/bin/sh
# Records what a screen reader is told during a hear-and-click run: the program runs on a virtual
# X server with the accessibility bus, a listener writes every AT-SPI event of the program as a
# line of JSON, and xdotool clicks always the first big button of lesson 6, so the run ends as
# "Nicht bestanden" with the characters mixed up. The events of the status bar's notification
# (its new name and its showing anew) are listed for the prompt and for the result; the check
# fails when either did not come.
#   tools/announcecheck.sh [BUILD_DIR] [OUT_DIR]
# (needs xvfb-run, dbus-run-session, at-spi2-core, xdotool and /usr/bin/python3 with
# python3-pyatspi; exits 77 where one is missing)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=$(realpath -m "${2:-$here/build/announcecheck}")
skip() {
  echo "skipped: $1" >&2
  exit 77
}
for tool in xvfb-run dbus-run-session xdotool; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core (the accessibility bus) is missing"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"
rm -rf "$out"
mkdir -p "$out"
cp -r "$build/data/." "$out/"
# Lesson 6, exercise 2, speed 60.
printf '\006\002\074\027\036\010\001' > "$out/CWK.dat"
xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- sh -c '
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/bin/python3 "$3" velu-mtk 900 > "$2/events.jsonl" 2> "$2/listener.log" &
  listener=$!
  i=0
  until grep -q listening "$2/events.jsonl" 2>/dev/null; do
    i=$((i + 1)); [ $i -lt 100 ] || { kill $listener; exit 1; }
    sleep 0.1
  done
  "$1" --audio virtual --data-dir "$2" > "$2/program.log" 2>&1 &
  pid=$!
  i=0
  until xdotool search --name "^VELU-MTK\$" >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 100 ] || { kill $pid $listener; exit 1; }
    sleep 0.1
  done
  sleep 1
  win=$(xdotool search --name "^VELU-MTK\$" | head -1)
  click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
  click 193 318        # Merkwort off: only Morse is heard
  sleep 0.3
  click 382 318        # Start
  start=$(date +%s)
  until grep -q "\"notification\", \"name\": \"Ergebnis:" "$2/events.jsonl" ||
        [ $(( $(date +%s) - start )) -ge 600 ]; do
    click 312 248      # the first big button
    sleep 0.2
  done
  sleep 1
  kill $pid
  wait $pid || true
  kill $listener
  wait $listener || true
' sh "$build/velu-mtk" "$out" "$here/tools/atspi_events.py"
/usr/bin/python3 - "$out/events.jsonl" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
told = [e for e in events if e.get("role") == "notification"]
def seen(start):
    kinds = sorted({e["event"] + (" detail1=%d" % e["detail1"] if "showing" in e["event"] else "")
                    for e in told if (e.get("name") or "").startswith(start)})
    names = sorted({e["name"] for e in told if (e.get("name") or "").startswith(start)})
    shown = [e["t"] for e in told if (e.get("name") or "").startswith(start)
             and "showing" in e["event"] and e["detail1"] == 1]
    return names, kinds, shown
ok = True
for what, start in (("prompt", "Klicken Sie das gehörte Zeichen an!"), ("result", "Ergebnis:")):
    names, kinds, shown = seen(start)
    print("%s: %s (shown at %s s)" % (what, " / ".join(names) or "(none)",
                                     ", ".join("%.3f" % t for t in shown)))
    for k in kinds:
        print("    " + k)
    if "object:state-changed:showing detail1=1" not in kinds or not names:
        ok = False
print("%d events of the program, %d of the notification" % (len(events) - 1, len(told)))
sys.exit(0 if ok else 1)
PY
