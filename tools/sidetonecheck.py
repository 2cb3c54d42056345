#!/usr/bin/python3
"""Measures the sidetone of the sending window as a learner hears it.

  sidetonecheck.py --app build/velu-mtk --data data --out DIR [--runs 3] [--load 15]

A private PulseAudio server with a null sink and a private X server (Xvfb) are started; the
program opens its sending window ("Geben üben") on a copy of the data directory; the straight
key (Space) is pressed and released through the X server's test extension from this script's own
connection, held 60 and 180 ms in turn; each event is stamped between its request and the reply
of a round trip after it, so the held length is known to a fraction of a ms (starting xdotool for
each event would add its own start-up, several ms on a busy machine). The sink's monitor is
recorded with parec, and every block read is stamped with CLOCK_MONOTONIC, so a sample's time is
known on the same clock as the key events. For each press it reports the time from key-down
to the tone's first sample, from key-up to the tone's end, and the heard length against the held
length; holes inside the tones count as dropouts. Runs idle, then with --load processes of
`yes` beside it. With VELU_TIMING_DECODER naming the timing decoder, each recording is also
decoded by it (its --json output is kept beside the recording).

Needs pulseaudio (pactl, parec), Xvfb, xdotool (libxtst6 comes with it) and python3-numpy. Every process it starts is
ended by its PID. Exit status 0 when every figure meets its goal, 1 when one misses, 2 when a
tool is missing.
"""
import argparse
import ctypes
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import threading
import time
import wave

RATE = 44100
HELD_MS = (60, 180)
PRESSES = 10  # of each length per run
GOALS = {'down_median_ms': 12.0, 'up_median_ms': 12.0, 'length_error_ms': 3.0}


def now():
    return time.clock_gettime(time.CLOCK_MONOTONIC)


class Session:
    """The private sound and X servers, and every process started beside them."""

    def __init__(self, out):
        self.out = out
        self.rundir = os.path.join(out, 'pulse')
        os.makedirs(self.rundir, exist_ok=True)
        os.chmod(self.rundir, 0o700)
        home = os.path.join(out, 'home')
        os.makedirs(home, exist_ok=True)
        self.display = ':%d' % (300 + os.getpid() % 300)
        socket = os.path.join(self.rundir, 'native')
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=self.rundir,
                        PULSE_RUNTIME_PATH=self.rundir, PULSE_SERVER='unix:' + socket,
                        DISPLAY=self.display)
        self.procs = []
        self.socket = socket

    def start(self):
        conf = os.path.join(self.rundir, 'server.pa')
        with open(conf, 'w') as f:
            f.write('load-module module-native-protocol-unix socket=%s auth-anonymous=1\n'
                    % self.socket)
            f.write('load-module module-null-sink sink_name=keysink format=s16le rate=%d '
                    'channels=1\nset-default-sink keysink\n' % RATE)
        self.spawn(['pulseaudio', '-n', '-F', conf, '--daemonize=no', '--exit-idle-time=-1',
                    '--use-pid-file=no'], 'pulseaudio.log')
        self.spawn(['Xvfb', self.display, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                   'xvfb.log')
        for _ in range(100):
            if subprocess.run(['pactl', 'info'], env=self.env,
                              capture_output=True).returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError('the private sound server did not start')

    def spawn(self, argv, log, env=None):
        f = open(os.path.join(self.out, log), 'w')
        p = subprocess.Popen(argv, env=env or self.env, stdout=f, stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL)
        self.procs.append(p)
        return p

    def end(self, p):
        if p.poll() is None:
            os.kill(p.pid, signal.SIGTERM)
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                os.kill(p.pid, signal.SIGKILL)
                p.wait()

    def end_all(self):
        for p in reversed(self.procs):
            self.end(p)

    def xdotool(self, *args):
        return subprocess.run(['xdotool'] + list(args), env=self.env, capture_output=True,
                              text=True).stdout


class Keys:
    """Key events through the X server's test extension on a connection of our own."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL('libX11.so.6')
        self.xtst = ctypes.CDLL('libXtst.so.6')
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError('cannot open the display ' + display)

    def send(self, key, down):
        """(before, after): the event took effect between the two times."""
        code = self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(key.encode()))
        before = now()
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 1 if down else 0, 0)
        self.x11.XSync(self.dpy, 0)
        return before, now()

    def close(self):
        self.x11.XCloseDisplay(self.dpy)


class Capture:
    """The null sink's monitor; each block read is stamped on the monotonic clock."""

    def __init__(self, session, path):
        self.session, self.path = session, path
        self.blocks, self.stamps = [], []

    def __enter__(self):
        self.p = subprocess.Popen(['parec', '-d', 'keysink.monitor', '--raw', '--format=s16le',
                                   '--rate=%d' % RATE, '--channels=1', '--latency-msec=5'],
                                  env=self.session.env, stdout=subprocess.PIPE, bufsize=0)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        time.sleep(0.7)
        return self

    def read(self):
        fd = self.p.stdout.fileno()
        count = 0
        while True:
            block = os.read(fd, 65536)
            t = now()
            if not block:
                return
            self.blocks.append(block)
            count += len(block) // 2
            self.stamps.append((count, t))

    def __exit__(self, *exc):
        time.sleep(0.5)
        os.kill(self.p.pid, signal.SIGINT)
        self.p.wait()
        self.reader.join()
        import numpy as np
        self.x = np.frombuffer(b''.join(self.blocks), dtype='<i2').astype(float)
        with wave.open(self.path, 'wb') as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(self.x.astype('<i2').tobytes())
        self.st = np.array(self.stamps, dtype=float)

    def time_of(self, n):
        """The monotonic time sample n was rendered: a block arrives after its samples were
        rendered, never before, so the earliest arrival less its length bounds it best."""
        near = abs(self.st[:, 0] - n) <= 2 * RATE
        return n / RATE + (self.st[near, 1] - self.st[near, 0] / RATE).min()


def tones(x, quiet_ms=15):
    """(first, last) sample of each tone: the envelope above 10 % of the tone's level, tones
    parted by at least quiet_ms of quiet."""
    import numpy as np
    a = np.abs(x)
    if a.max() == 0:
        return [], 0.0
    level = float(np.percentile(a[a > 0.3 * a.max()], 50))
    hot = np.nonzero(a > 0.1 * level)[0]
    if len(hot) == 0:
        return [], level
    # A period of the tone has quiet samples near its zero crossings; 3 ms bridges them.
    bridge = int(0.003 * RATE)
    out, first, last = [], hot[0], hot[0]
    for i in hot[1:]:
        if i - last > bridge:
            if i - last > quiet_ms * RATE / 1000:
                out.append((first, last))
                first = i
        last = i
    out.append((first, last))
    return out, level


def holes(x, found, level, ramp_ms=10.0):
    """Stretches inside a tone, away from its ramps, where a window of 2.5 ms fell quiet:
    what a dropout leaves."""
    import numpy as np
    a = np.abs(x)
    count = 0
    edge = int(ramp_ms * RATE / 1000)
    window = int(0.0025 * RATE)  # longer than a period of the lowest pitch
    for first, last in found:
        s, e = first + edge, last - edge
        if e - s <= window:
            continue
        env = np.array([a[i:i + window].max() for i in range(s, e - window, window // 2)])
        low = env < 0.05 * level
        # each run of quiet windows is one hole
        count += int(np.sum(low[1:] & ~low[:-1]) + (1 if len(low) and low[0] else 0))
    return count


def run_once(session, name, app, data, app_args, title):
    import numpy as np
    dd = os.path.join(session.out, name + '-data')
    shutil.rmtree(dd, ignore_errors=True)
    shutil.copytree(data, dd)
    # A kept progress record with its method chosen (lesson 1, exercise 1, 60 Bpm, tone
    # position 23, spacing 3.0, the default attack of 4 ms, sound pictures): the start dialog
    # stays away.
    with open(os.path.join(dd, 'CWK.dat'), 'wb') as f:
        f.write(bytes([1, 1, 60, 23, 30, 4, 101]))
    env = dict(session.env, SDL_AUDIODRIVER=session.env.get('SDL_AUDIODRIVER', 'pulseaudio'))
    presses = []
    with Capture(session, os.path.join(session.out, name + '.wav')) as cap:
        p = session.spawn([app, '--data-dir', dd] + app_args, name + '.log', env=env)
        win = None
        for _ in range(150):
            ids = session.xdotool('search', '--onlyvisible', '--name', title).split()
            if ids:
                win = ids[-1]
                break
            time.sleep(0.1)
        if not win:
            session.end(p)
            raise RuntimeError('the sending window did not appear')
        session.xdotool('windowactivate', '--sync', win)
        session.xdotool('windowfocus', '--sync', win)
        time.sleep(1.5)
        order = [HELD_MS[i % len(HELD_MS)] for i in range(PRESSES * len(HELD_MS))]
        keys = Keys(session.display)
        spread = []
        for held in order:
            d0, d1 = keys.send('space', True)
            time.sleep(held / 1000)
            u0, u1 = keys.send('space', False)
            # The held length is known within half of each event's round trip.
            presses.append((held, (d0 + d1) / 2, (u0 + u1) / 2, (d1 - d0 + u1 - u0) / 2))
            spread.append(max(d1 - d0, u1 - u0) * 1000)
            time.sleep(0.6 + random.random() * 0.2)
        keys.close()
        session.end(p)
    found, level = tones(cap.x)
    res = {'presses': len(presses), 'tones': len(found),
           'key_stamp_max_ms': round(max(spread), 2) if spread else None}
    rows = []
    j = 0
    for held, down, up, unsure in presses:
        while j < len(found) and cap.time_of(found[j][1]) < down:
            j += 1
        if j == len(found):
            break
        start, end = cap.time_of(found[j][0]), cap.time_of(found[j][1])
        rows.append({'held_ms': round((up - down) * 1000, 2),
                     'down_ms': round((start - down) * 1000, 2),
                     'up_ms': round((end - up) * 1000, 2),
                     'heard_ms': round((end - start) * 1000, 2),
                     'stamp_unsure_ms': round(unsure * 1000, 2)})
        j += 1
    res['rows'] = rows
    if rows:
        down = [r['down_ms'] for r in rows]
        up = [r['up_ms'] for r in rows]
        err = [abs(r['heard_ms'] - r['held_ms']) for r in rows]
        res.update({'down_median_ms': round(float(np.median(down)), 2),
                    'down_max_ms': round(max(down), 2),
                    'up_median_ms': round(float(np.median(up)), 2),
                    'up_max_ms': round(max(up), 2),
                    'length_error_median_ms': round(float(np.median(err)), 2),
                    'length_error_p90_ms': round(float(np.percentile(err, 90)), 2),
                    'length_error_max_ms': round(max(err), 2),
                    'length_beyond_goal': int(sum(e > GOALS['length_error_ms'] for e in err)),
                    # less what the key's stamps leave open: the program's own part
                    'length_error_sure_max_ms': round(max(
                        max(0.0, e - r['stamp_unsure_ms']) for e, r in zip(err, rows)), 2)})
    res['dropouts'] = holes(cap.x, found, level)
    decoder = os.environ.get('VELU_TIMING_DECODER')
    if decoder:
        r = subprocess.run(['/usr/bin/python3', decoder, cap.path, '--json'],
                           capture_output=True, text=True)
        with open(cap.path[:-4] + '.decoded.json', 'w') as f:
            f.write(r.stdout)
        try:
            decoded = json.loads(r.stdout)
            res['decoded_marks'] = len(decoded.get('marks', []))
            res['decoded_dropouts'] = decoded.get('dropouts')
        except json.JSONDecodeError:
            res['decoded_error'] = r.stderr.strip()[:200]
    return res


def meets(res):
    return (res.get('down_median_ms', 1e9) <= GOALS['down_median_ms']
            and res.get('up_median_ms', 1e9) <= GOALS['up_median_ms']
            and res.get('length_error_max_ms', 1e9) <= GOALS['length_error_ms']
            and res['dropouts'] == 0 and res['tones'] == res['presses'])


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--app', required=True)
    ap.add_argument('--data', required=True)
    ap.add_argument('--out', required=True)
    ap.add_argument('--runs', type=int, default=3)
    ap.add_argument('--load', type=int, default=15, help='processes of yes in the loaded runs')
    ap.add_argument('--app-arg', action='append', default=None,
                    help='what opens the sending window (default: --send-window)')
    ap.add_argument('--title', default='Geben üben')
    a = ap.parse_args()
    for tool in ('pulseaudio', 'pactl', 'parec', 'Xvfb', 'xdotool'):
        if not shutil.which(tool):
            print('missing: ' + tool, file=sys.stderr)
            return 2
    try:
        import numpy  # noqa: F401
    except ImportError:
        print('missing: python3-numpy', file=sys.stderr)
        return 2
    out = os.path.abspath(a.out)
    os.makedirs(out, exist_ok=True)
    session = Session(out)
    summary, loaders, ok = {}, [], True
    try:
        session.start()
        for kind in ('idle', 'loaded') if a.load else ('idle',):
            if kind == 'loaded':
                loaders = [subprocess.Popen(['yes'], stdout=subprocess.DEVNULL)
                           for _ in range(a.load)]
                time.sleep(1)
            for n in range(a.runs):
                name = '%s-%d' % (kind, n + 1)
                res = run_once(session, name, os.path.abspath(a.app), os.path.abspath(a.data),
                               a.app_arg or ['--send-window'], a.title)
                res['load_average'] = os.getloadavg()[0]
                summary[name] = res
                ok = ok and meets(res)
                brief = {k: v for k, v in res.items() if k != 'rows'}
                print(name, json.dumps(brief), flush=True)
            for p in loaders:
                os.kill(p.pid, signal.SIGTERM)
                p.wait()
            loaders = []
    finally:
        for p in loaders:
            if p.poll() is None:
                os.kill(p.pid, signal.SIGTERM)
                p.wait()
        session.end_all()
        with open(os.path.join(out, 'summary.json'), 'w') as f:
            json.dump(summary, f, indent=1)
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
