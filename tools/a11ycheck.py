#!/usr/bin/python3
"""Walks the accessibility tree of the program as a screen reader sees it.

Starts the program on a virtual X server with its own session bus and a temporary data
directory, then walks the start dialog, the main window (with the keyboard panel and with the
tone panel) and each dialog the menus open. Lists every control without a name and fails when a
focusable control has an empty name or a Morse key has no character at the start of its name;
lists the controls a mouse uses that have no tooltip.

  tools/a11ycheck.py [BUILD_DIR]

Exit status: 0 all named, 1 a control without a name, 77 when Xvfb, the AT-SPI bus or pyatspi
is missing (the test is skipped then). Needs xvfb-run, dbus-run-session, at-spi2-core and
python3-pyatspi (measuring tools, not build dependencies).
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def relaunch():
    """Runs this script again inside a virtual X server and a session bus of its own."""
    for tool in ("xvfb-run", "dbus-run-session"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        skip("at-spi2-core (the AT-SPI bus) is not installed")
    env = dict(os.environ, VELU_A11YCHECK_INNER="1")
    # Other virtual servers may start at the same moment: look for a free display from a
    # number of our own.
    cmd = ["xvfb-run", "-a", "-n", str(random.randint(100, 30000)), "-s", "-screen 0 1024x768x24",
           "dbus-run-session", "--",
           sys.executable, os.path.abspath(__file__)] + sys.argv[1:]
    sys.exit(subprocess.call(cmd, env=env))


if os.environ.get("VELU_A11YCHECK_INNER") != "1":
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is not installed for " + sys.executable)
    relaunch()

import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

# A busy machine answers slowly; a press that opens a modal dialog is answered only when the
# dialog closes, so that one press waits briefly (see do_action).
CALL_TIMEOUT_MS = 20000
MODAL_PRESS_TIMEOUT_MS = 1500
Atspi.set_timeout(CALL_TIMEOUT_MS, 30000)

# Containers and decoration: what a screen reader passes through, not a control.
CONTAINERS = {
    pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW,
    pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU,
    pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_TOOL_BAR,
    pyatspi.ROLE_VIEWPORT, pyatspi.ROLE_GROUPING, pyatspi.ROLE_LAYERED_PANE,
}
# What a mouse uses: each of these should carry a tooltip (listed, not failed).
MOUSE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
}
MORSE_KEY_DESCRIPTIONS = ("Morsetaste", "Morse key")


# A program that starts on a busy machine (a build beside the tests) may take longer than a
# dialog to reach the accessibility bus.
STARTUP_S = 90.0


def wait_for(what, find, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under the walk while windows open
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit("FAILED: no " + what + " within %d s" % seconds)


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_windows(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def window_named(app, role, name=None):
    for w in top_windows(app):
        if w.getRole() == role and (name is None or w.name == name):
            return w
    return None


def walk(node, path=""):
    """Yields (object, path) for every showing object below node."""
    for child in node:
        if child is None:
            continue
        try:
            states = child.getState()
        except Exception:
            continue
        if not states.contains(pyatspi.STATE_SHOWING):
            continue
        here = path + "/" + (child.getRoleName() or "?")
        yield child, here
        yield from walk(child, here)


def describe(obj):
    try:
        ext = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        where = "at %d,%d %dx%d" % (ext.x, ext.y, ext.width, ext.height)
    except Exception:
        where = ""
    return "%s %s" % (obj.getRoleName(), where)


def is_morse_key(obj):
    return obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and any(
        d in (obj.description or "") for d in MORSE_KEY_DESCRIPTIONS)


def key_has_character(name):
    # The character comes first, as the caption shows it or as its notation ("<KA>", "ch"),
    # then a comma before the word or the pattern (the comma key reads ",, ...").
    first = name.split()[0] if name.split() else ""
    if len(first) > 1 and first.endswith(","):
        first = first[:-1]
    return 0 < len(first) <= 5


class Report:
    def __init__(self):
        self.faults = 0

    def check(self, title, window):
        controls = unnamed = keys = untipped = 0
        lines = []
        for obj, _ in walk(window):
            role = obj.getRole()
            if role in CONTAINERS:
                continue
            controls += 1
            name = (obj.name or "").strip()
            # Qt gives a control without a description of its own its tooltip as description.
            if role in MOUSE_ROLES and not (obj.description or "").strip():
                untipped += 1
                lines.append("  no tooltip: %r %s" % (name, describe(obj)))
            focusable = obj.getState().contains(pyatspi.STATE_FOCUSABLE)
            if is_morse_key(obj):
                keys += 1
                if not key_has_character(name):
                    self.faults += 1
                    lines.append("  Morse key without its character: %r %s" % (name,
                                                                              describe(obj)))
                continue
            if name:
                continue
            unnamed += 1
            if focusable:
                self.faults += 1
            lines.append("  no name%s: %s" % (" (focusable)" if focusable else "",
                                              describe(obj)))
        print("%s: %d controls, %d without a name, %d Morse keys, %d without a tooltip" % (
            title, controls, unnamed, keys, untipped))
        for line in lines:
            print(line)
        return controls, unnamed


def do_action(obj, wanted=("Press", "press", "click", "Toggle", "toggle"), modal=False):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in wanted:
            break
    else:
        if not action.nActions:
            return
        i = 0
    if modal:
        Atspi.set_timeout(MODAL_PRESS_TIMEOUT_MS, 30000)
    try:
        action.doAction(i)
    except GLib.Error:
        if not modal:
            raise
        # The modal dialog answers the press only when it closes; it is open meanwhile.
    finally:
        Atspi.set_timeout(CALL_TIMEOUT_MS, 30000)


def find_named(window, name, roles=None):
    for obj, _ in walk(window):
        if (obj.name or "") == name and (roles is None or obj.getRole() in roles):
            return obj
    return None


def menu_item(main, menu_name, item_name):
    """The item of a menu of the menu bar, its menu opened."""
    bar = next((c for c in main if c is not None and c.getRole() == pyatspi.ROLE_MENU_BAR), None)
    title = bar and next((c for c in bar if c is not None and c.name == menu_name), None)
    if title is None:
        return None
    do_action(title, ("ShowMenu",))
    popup = wait_for("menu " + menu_name, lambda: next(
        (c for c in title if c is not None and c.getState().contains(pyatspi.STATE_SHOWING)),
        None), 5)
    time.sleep(0.2)
    for item in popup:
        if item is not None and item.name.replace("&", "") == item_name:
            return item
    press_escape()
    return None


def click(obj):
    """A click of the left mouse button in the middle of the object, as the learner makes it."""
    ext = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(ext.x + ext.width // 2, ext.y + ext.height // 2, "b1c")
    time.sleep(0.3)


def press_escape():
    pyatspi.Registry.generateKeyboardEvent(9, None, pyatspi.KEY_PRESSRELEASE)  # Escape


# The progress record of a learner at lesson 3, exercise 4 (the whole Morse keyboard shows).
LESSON3_WRITING = b"\003\004\170\027\012\010\001"


def start_program(program, build, progress=None):
    data = tempfile.mkdtemp(prefix="velu-a11y-")
    shutil.copytree(os.path.join(build, "data"), data, dirs_exist_ok=True)
    if progress is not None:
        with open(os.path.join(data, "CWK.dat"), "wb") as f:
            f.write(progress)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               LANG="de_DE.UTF-8", LANGUAGE="de")
    proc = subprocess.Popen([program, "--audio", "virtual", "--data-dir", data], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return proc, data


def stop_program(proc, data):
    proc.terminate()
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()
    shutil.rmtree(data, ignore_errors=True)


def main_window(app):
    win = wait_for("main window", lambda: window_named(app, pyatspi.ROLE_FRAME, "VELU-MTK"))
    # The window is on the bus before its controls show.
    wait_for("controls of the main window", lambda: sum(1 for _ in walk(win)) > 50)
    time.sleep(1.0)
    return win


def first_start(report, program, build):
    """The start dialog, then the main window at lesson 1 with the presentation's keys."""
    proc, data = start_program(program, build)
    try:
        app = wait_for("program on the accessibility bus", lambda: find_app(proc.pid), STARTUP_S)
        start = wait_for("start dialog", lambda: window_named(app, pyatspi.ROLE_DIALOG))
        time.sleep(0.5)
        report.check("start dialog", start)
        click(wait_for("method of the start dialog", lambda: find_named(
            start, "Merkwörter", {pyatspi.ROLE_RADIO_BUTTON})))
        do_action(wait_for("OK of the start dialog",
                           lambda: find_named(start, "OK", {pyatspi.ROLE_PUSH_BUTTON})))
        wait_for("closed start dialog", lambda: window_named(app, pyatspi.ROLE_DIALOG) is None)
        return report.check("main window (lesson 1)", main_window(app))
    finally:
        stop_program(proc, data)


def keyboard_and_dialogs(report, program, build):
    """The main window with the Morse keyboard and the tone panel, then each dialog."""
    proc, data = start_program(program, build, LESSON3_WRITING)
    try:
        app = wait_for("program on the accessibility bus", lambda: find_app(proc.pid), STARTUP_S)
        main_win = main_window(app)
        totals = report.check("main window (lesson 3, the keyboard)", main_win)

        # The tone panel takes the place of the tempo settings.
        tone = find_named(main_win, "Ton-Einstellungen zeigen", {pyatspi.ROLE_PUSH_BUTTON})
        if tone is not None:
            do_action(tone)
            time.sleep(0.5)
            report.check("main window with the tone panel", main_win)
            back = find_named(main_win, "Tempo-Einstellungen zeigen", {pyatspi.ROLE_PUSH_BUTTON})
            if back is not None:
                do_action(back)
        else:
            print("main window with the tone panel: not reached (its switch has no name)")

        for menu, item in (("Menü", "Exportieren…"), ("Übung", "Bandbedingungen…"),
                           ("Übung", "Statistik"), ("Übung", "SNR-Test"), ("Übung", "Geben üben…"),
                           ("Methode", "Sprache…"),
                           ("Hilfe", "VELU-Hilfe"),
                           ("Hilfe", "About")):
            title = "%s > %s" % (menu, item)
            it = menu_item(main_win, menu, item)
            if it is None:
                print(title + ": no such menu item")
                continue
            if not it.getState().contains(pyatspi.STATE_ENABLED):
                print(title + ": disabled")
                press_escape()
                continue
            before = {(w.getRole(), w.name) for w in top_windows(app)}
            do_action(it, ("Press", "press", "click", "Trigger", "trigger"), modal=True)
            dlg = wait_for("window of " + title, lambda: next(
                (w for w in top_windows(app)
                 if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW,
                                    pyatspi.ROLE_FILLER, pyatspi.ROLE_ALERT)
                 and (w.getRole(), w.name) not in before), None), 10)
            time.sleep(0.5)
            report.check(title, dlg)
            press_escape()
            wait_for("closed " + title, lambda: dlg not in top_windows(app) or
                     not dlg.getState().contains(pyatspi.STATE_SHOWING), 10)
        return totals
    finally:
        stop_program(proc, data)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                            os.path.join(os.path.dirname(__file__), "..", "build"))
    program = os.path.join(build, "velu-mtk")
    if not os.path.exists(program):
        raise SystemExit("FAILED: no program at " + program)
    report = Report()
    for title, (controls, unnamed) in (
            ("lesson 1", first_start(report, program, build)),
            ("lesson 3", keyboard_and_dialogs(report, program, build))):
        print("main window at %s: %d of %d controls without a name" % (title, unnamed, controls))
    if report.faults:
        print("FAILED: %d focusable controls or Morse keys without a proper name" % report.faults)
        return 1
    print("every focusable control and every Morse key has a name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
