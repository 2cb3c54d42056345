#!/usr/bin/python3
"""Lessons 1 and 2 with the keyboard alone, as a blind learner takes them.

The program runs on a virtual X server over a fresh data directory. Only key events reach it
(xdotool key, no mouse): the start dialog, the option "Mit der Tastatur antworten" (Ctrl+T),
Merkwort off and the tempo raised, then every exercise of both lessons: the presentation,
hear-and-click and the click test answered by typing the character heard, the writing run with
its check pass and the memo closed, "Weiter" after each passed exercise, until lesson 3.
What a screen reader would read is read over AT-SPI: the focused control, the captions of the
buttons and the status bar. What the learner hears is read from the sound: SDL's disk driver
writes the stream to a file as it plays, and each character asked is decoded from its dits and
dahs.

  tools/nomouse.py [BUILD_DIR] [OUT_DIR]

The results are read from the status bar's text as the run ends; the AT-SPI events that the
program sent for each result (tools/atspi_events.py listens) are listed beside it.

Needs Xvfb, xdotool, dbus-daemon, at-spi2-core and python3-pyatspi; exits with 77 (skipped)
and says what is missing where one is not there.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

SKIP = 77
HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
RATE = 11025  # [samples/s] the Morse format of the stream
SPEED = 160  # [characters per minute] the tempo the run is raised to
SPEED_STEP = 5  # one Ctrl+Plus

MORSE = {
    ".-": "a", "-...": "b", "-.-.": "c", "-..": "d", ".": "e", "..-.": "f", "--.": "g",
    "....": "h", "..": "i", ".---": "j", "-.-": "k", ".-..": "l", "--": "m", "-.": "n",
    "---": "o", ".--.": "p", "--.-": "q", ".-.": "r", "...": "s", "-": "t", "..-": "u",
    "...-": "v", ".--": "w", "-..-": "x", "-.--": "y", "--..": "z", ".----": "1",
    "..---": "2", "...--": "3", "....-": "4", ".....": "5", "-....": "6", "--...": "7",
    "---..": "8", "----.": "9", "-----": "0", ".-.-.": "plus", "-...-": "equal",
}


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def need_tools():
    for tool in ("Xvfb", "xdotool", "dbus-daemon"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    if not os.access(BUS_LAUNCHER, os.X_OK):
        skip("at-spi2-core is not installed (no " + BUS_LAUNCHER + ")")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is not installed")


class Session:
    """The virtual X server, a session bus with the accessibility bus, and the program."""

    def __init__(self, program, data):
        self.procs = []
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.procs.append(xvfb)
        display = ":" + xvfb.stdout.readline().decode().strip()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.procs.append(bus)
        address = bus.stdout.readline().decode().strip()
        self.env = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address)
        self.procs.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=self.env,
                                           stderr=subprocess.DEVNULL))
        time.sleep(1)
        os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address)
        self.sound = os.path.join(data, "sound.raw")
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="disk",
                   SDL_DISKAUDIOFILE=self.sound)
        self.log = open(os.path.join(data, "program.log"), "w")
        self.program = subprocess.Popen([program, "--data-dir", data], cwd=data, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.procs.append(self.program)
        self.events = os.path.join(data, "events.jsonl")
        self.events_read = 0  # [bytes] of the events file listed so far
        self.procs.append(subprocess.Popen(
            [sys.executable, os.path.join(HERE, "tools", "atspi_events.py"), "velu-mtk", "3600"],
            env=self.env, stdout=open(self.events, "w"), stderr=subprocess.DEVNULL))

    def result_events(self):
        """The events since the last call that speak of a result: what a screen reader heard."""
        try:
            with open(self.events, encoding="utf-8") as f:
                f.seek(self.events_read)
                text = f.read()
                self.events_read = f.tell()
        except OSError:
            return []
        seen = []
        for line in text.splitlines():
            try:
                e = json.loads(line)
            except ValueError:
                continue
            said = " ".join(str(e.get(k) or "") for k in ("name", "any_data"))
            if "estanden" in said:
                seen.append("%s %s %r" % (e.get("event"), e.get("role"), said.strip()))
        return seen

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()

    def focus_window(self, title):
        """Gives the window the keyboard, as a window manager would on its start."""
        subprocess.run(["xdotool", "search", "--name", title, "windowfocus", "--sync"],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.3)

    def key(self, *keys):
        for k in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", k], env=self.env, check=True)
            time.sleep(0.15)


class Screen:
    """What a screen reader reads of the program, over AT-SPI."""

    def __init__(self):
        import pyatspi
        self.at = pyatspi
        self.known = {}  # (role, pattern): the control found last time

    def app(self):
        for a in self.at.Registry.getDesktop(0):
            if a is not None and a.name == "velu-mtk":
                return a
        return None

    def nodes(self):
        out = []

        def walk(n, depth):
            if n is None or depth > 14:
                return
            out.append(n)
            try:
                role = n.getRole()
            except Exception:
                return
            if role in (self.at.ROLE_MENU_BAR, self.at.ROLE_MENU):
                return
            for c in n:
                walk(c, depth + 1)

        a = self.app()
        if a:
            for w in a:
                walk(w, 0)
        return out

    def menu_item(self, pattern):
        """An item of the menus, checkable or not."""
        def walk(n, depth):
            if n is None or depth > 8:
                return None
            if n.getRole() in (self.at.ROLE_MENU_ITEM, self.at.ROLE_CHECK_MENU_ITEM) and re.match(
                    pattern, n.name or ""):
                return n
            for c in n:
                found = walk(c, depth + 1)
                if found is not None:
                    return found
            return None
        a = self.app()
        return walk(a, 0) if a else None

    def find(self, role, pattern):
        # The control found before is asked first: a walk of the whole window is slow.
        n = self.known.get((role, pattern))
        try:
            if n is not None and n.getRole() == role and re.match(pattern, n.name or ""):
                return n
        except Exception:
            pass
        for n in self.nodes():
            try:
                if n.getRole() == role and re.match(pattern, n.name or ""):
                    self.known[(role, pattern)] = n
                    return n
            except Exception:
                pass
        return None

    def focused(self):
        for n in self.nodes():
            try:
                if n.getState().contains(self.at.STATE_FOCUSED):
                    return n
            except Exception:
                pass
        return None

    def enabled(self, n):
        return n is not None and n.getState().contains(self.at.STATE_ENABLED)

    def checked(self, n):
        return n is not None and n.getState().contains(self.at.STATE_CHECKED)

    def start_caption(self):
        b = self.find(self.at.ROLE_PUSH_BUTTON, r"^(Start|Stop|Prüfen)")
        return re.match(r"^(Start|Stop|Prüfen)", b.name).group(1) if b else None

    def result(self):
        label = self.find(self.at.ROLE_LABEL, r"^Ergebnis:")
        return label.name if label else ""

    def value_beside(self, caption):
        """The value label that follows a setting's caption ("Lektion", "Übung")."""
        labels = [n for n in self.nodes() if n.getRole() == self.at.ROLE_LABEL]
        for i, n in enumerate(labels[:-1]):
            if n.name == caption:
                m = re.search(r"\d+", labels[i + 1].name or "")
                if m:
                    return int(m.group())
        return None


class Ear:
    """Decodes the characters of the stream as the disk driver writes it."""

    def __init__(self, path):
        self.path = path
        self.heard_to = 0  # [samples] the end of the last character answered

    def samples(self):
        try:
            with open(self.path, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return b""

    def runs(self, pcm, start):
        """Tone on and off as (on, from, to) in samples, from start, in 2 ms windows."""
        win = RATE // 500
        out = []
        for i in range(start, len(pcm) - win + 1, win):
            on = max(abs(b - 128) for b in pcm[i:i + win]) > 24
            if out and out[-1][0] == on:
                out[-1][2] = i + win
            else:
                out.append([on, i, i + win])
        return out

    def mark(self):
        """Everything sounded so far is old."""
        self.heard_to = len(self.samples())

    def asked(self, dit_ms):
        """The character that sounded since the last answer and has been followed by silence
        long enough to be over; None while there is none."""
        pcm = self.samples()
        if len(pcm) < self.heard_to:  # the device was opened afresh: a new file
            self.heard_to = 0
        dit = dit_ms * RATE // 1000
        runs = self.runs(pcm, self.heard_to)
        tones = [r for r in runs if r[0]]
        if not tones or not runs[-1][0] is False or runs[-1][2] - runs[-1][1] < 5 * dit:
            return None
        pattern = "".join("-" if r[2] - r[1] > 2 * dit else "." for r in tones)
        self.heard_to = len(pcm)
        return MORSE.get(pattern, "?" + pattern)


def wait(what, seconds, poll=0.2):
    end = time.time() + seconds
    while time.time() < end:
        v = what()
        # An accessible object without children counts as false: only None and False wait.
        if v is not None and v is not False:
            return v
        time.sleep(poll)
    return None


def main():
    sys.stdout.reconfigure(line_buffering=True)
    need_tools()
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "build"))
    out = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(build, "nomouse"))
    shutil.rmtree(out, ignore_errors=True)
    shutil.copytree(os.path.join(build, "data"), out)
    s = Session(os.path.join(build, "velu-mtk"), out)
    try:
        return run(s, Screen(), Ear(s.sound))
    finally:
        s.close()


def tab_to(s, scr, role, pattern, tries=60):
    """Tab until the control named so has the focus, as a screen-reader user does."""
    for _ in range(tries):
        f = scr.focused()
        if f is not None and f.getRole() == role and re.match(pattern, f.name or ""):
            return f
        s.key("Tab")
    raise SystemExit("no control %r reached by Tab" % pattern)


def run(s, scr, ear):
    at = scr.at
    # The start dialog of a first start: the method, then OK.
    if not wait(lambda: scr.find(at.ROLE_RADIO_BUTTON, "^Merkwörter"), 30):
        raise SystemExit("the start dialog did not come")
    s.focus_window("^VELU$")
    tab_to(s, scr, at.ROLE_RADIO_BUTTON, "^Merkwörter")
    s.key("space")
    tab_to(s, scr, at.ROLE_PUSH_BUTTON, "^OK")
    s.key("Return")
    if not wait(lambda: scr.start_caption() == "Start", 30):
        raise SystemExit("the main window did not come")
    print("start dialog: Merkwörter, OK")
    s.focus_window("^VELU-MTK$")
    s.key("ctrl+t")
    item = scr.menu_item("^Mit der Tastatur antworten")
    if not scr.checked(item):
        raise SystemExit("Ctrl+T did not switch on \"Mit der Tastatur antworten\"")
    print("Mit der Tastatur antworten: on")
    box = tab_to(s, scr, at.ROLE_CHECK_BOX, "^Merkwort")
    if scr.checked(box):
        s.key("space")
    for _ in range((SPEED - 60) // SPEED_STEP):
        s.key("ctrl+plus")
    dit_ms = 6000 / SPEED
    print("Merkwort off, tempo", SPEED)

    results = []
    for _ in range(20):
        lekt, ub = scr.value_beside("Lektion"), scr.value_beside("Übung")
        if lekt is None or ub is None:
            raise SystemExit("lesson and exercise not read")
        if lekt >= 3:
            print("lesson %d, exercise %d: the next lesson is reached" % (lekt, ub))
            return 0 if len(results) >= 7 else 1
        print("lesson %d, exercise %d: F5" % (lekt, ub))
        ear.mark()
        s.result_events()  # what came before this run
        s.key("F5")
        if ub in (2, 3):
            answers = ""
            while scr.start_caption() == "Stop":
                c = ear.asked(dit_ms)
                if c:
                    s.key(c)
                    answers += c if len(c) == 1 else "(%s)" % c
                time.sleep(0.1)
            outcome = scr.result()
            print("lesson %d, exercise %d: typed %s -> %s" % (lekt, ub, answers, outcome))
            time.sleep(1)
            for e in s.result_events():
                print("    AT-SPI:", e)
        elif ub == 4:
            for step in ("the groups", "the check pass"):
                if not wait(lambda: scr.start_caption() == "Prüfen", 600, 0.5):
                    raise SystemExit("%s of lesson %d did not end" % (step, lekt))
                if step == "the groups":
                    s.key("F5")
                    wait(lambda: scr.start_caption() == "Stop", 10)
            s.key("F8")
            time.sleep(0.5)
            outcome = "groups, check pass, memo closed (F8)"
            print("lesson %d, exercise 4: %s" % (lekt, outcome))
        else:
            wait(lambda: scr.start_caption() == "Start", 600, 0.5)
            outcome = "presented"
            print("lesson %d, exercise 1: presented" % lekt)
        weiter = scr.find(at.ROLE_PUSH_BUTTON, "^Weiter")
        if scr.enabled(weiter):
            print("lesson %d, exercise %d: Weiter (F6)" % (lekt, ub))
            s.key("F6")
            time.sleep(0.5)
            results.append((lekt, ub, outcome))
        elif ub in (2, 3):
            raise SystemExit("lesson %d, exercise %d not passed: %s" % (lekt, ub, outcome))
    raise SystemExit("lesson 3 not reached")


if __name__ == "__main__":
    sys.exit(main())
