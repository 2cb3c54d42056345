#!/usr/bin/python3
"""Writes the AT-SPI events of one application as lines of JSON, until it is stopped (SIGTERM)
or the time given has passed: the event, the role and name of its source, its details and when
it came (seconds since the listener began).

    atspi_events.py APP_NAME SECONDS > events.jsonl
"""
import json
import signal
import sys
import time

import pyatspi
from gi.repository import GLib

EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-value",
    "object:property-change:accessible-description",
    "object:state-changed:showing",
    "object:state-changed:sensitive",
    "object:text-changed:insert",
    "object:announcement",
    "object:value-changed",
]


def main():
    app_name, seconds = sys.argv[1], float(sys.argv[2])
    begun = time.monotonic()

    def on_event(event):
        try:
            source = event.source
            app = source.getApplication()
            if app is None or app.name != app_name:
                return
            record = {
                "t": round(time.monotonic() - begun, 3),
                "event": event.type,
                "role": source.getRoleName(),
                "name": source.name,
                "detail1": event.detail1,
                "any_data": event.any_data if isinstance(event.any_data, (str, int)) else None,
            }
        except Exception as e:  # a source that went away meanwhile
            record = {"event": event.type, "error": str(e)}
        print(json.dumps(record, ensure_ascii=False), flush=True)

    pyatspi.Registry.registerEventListener(on_event, *EVENTS)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    signal.signal(signal.SIGTERM, lambda *_: GLib.idle_add(pyatspi.Registry.stop))
    print(json.dumps({"event": "listening"}), flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
