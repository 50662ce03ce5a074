"""One tessaly run on its own X server, driven with xdotool the way a person would use it.

A Session starts Xvfb on a free display, starts tessaly in a fresh work folder and sends keys
to its window; dialogs are found by their titles. Every wait polls with a timeout, so a missing
window fails the test instead of hanging it.
"""
import os
import pwd
import resource
import re
import select
import shutil
import struct
import subprocess
import tempfile
import time

TIMEOUT = 15.0  # seconds for any one window to come or go (sanitizer builds are slow)
# Leaks inside the X and font libraries are theirs, not ours.
LEAKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lsan.supp')


class Failure(Exception):
    pass


class Session:
    def __init__(self, tessaly, closer, shots, name):
        self.tessaly = tessaly
        self.closer = closer
        self.shots = shots
        self.name = name
        self.root = tempfile.mkdtemp(prefix='tessaly-x11-')
        self.work = os.path.join(self.root, 'work')
        self.bin = os.path.join(self.root, 'bin')
        for d in (self.work, self.bin, os.path.join(self.root, 'home')):
            os.makedirs(d)
        self.proc = None
        self.helpers = []  # clipboard owners still running
        self.user = None  # (uid, gid) tessaly runs as, when not the tests' own
        self.file_size_limit = None  # bytes tessaly may write to one file, when limited
        self.main = None
        self.xvfb = None
        self.log = os.path.join(self.root, 'tessaly.log')
        self._start_x()

    # ---- X server and program ----------------------------------------------------------------

    def _start_x(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1024x768x24',
             '-nolisten', 'tcp', '-noreset'],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b''
        deadline = time.monotonic() + TIMEOUT
        while not number.endswith(b'\n'):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                raise Failure('Xvfb did not report a display')
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure('Xvfb ended before reporting a display')
            number += chunk
        os.close(read_end)
        self.env = dict(os.environ)
        self.env.update(DISPLAY=':' + number.decode().strip(),
                        HOME=os.path.join(self.root, 'home'),
                        PATH=self.bin + os.pathsep + os.environ.get('PATH', ''))
        self._leaks(LEAKS)

    def _leaks(self, supp):
        self.env['LSAN_OPTIONS'] = 'suppressions=' + supp + ':print_suppressions=0'

    def as_bound_user(self):
        """Makes tessaly run as a user whom file permissions bind: root passes every permission
        check, so a root test runs it as nobody, with the work folder and home that user's and
        copies of the program and the leak list it may read. Call before start."""
        if os.geteuid() != 0:
            return
        nobody = pwd.getpwnam('nobody')
        self.user = (nobody.pw_uid, nobody.pw_gid)
        os.chmod(self.root, 0o755)
        for d in (self.work, self.env['HOME']):
            os.chown(d, *self.user)
        self.tessaly = shutil.copy(self.tessaly, self.root)
        self._leaks(shutil.copy(LEAKS, self.root))

    def give(self, path):
        """Gives a file or folder to the user tessaly runs as."""
        if self.user is not None:
            os.chown(path, *self.user)

    def start(self):
        """Starts tessaly in the work folder and gives its window the keyboard."""
        user = {}
        if self.user is not None:
            user = dict(user=self.user[0], group=self.user[1], extra_groups=[])
        limit = self.file_size_limit
        if limit is not None:
            user['preexec_fn'] = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        with open(self.log, 'wb') as log:
            self.proc = subprocess.Popen([self.tessaly], cwd=self.work, env=self.env,
                                         stdin=subprocess.DEVNULL, stdout=log,
                                         stderr=subprocess.STDOUT, **user)
        self.main = self.wait_window(r'^MERVADON ')
        self.xdo('windowfocus', '--sync', self.main)
        return self

    def close(self):
        """Ends whatever still runs (the X server gently, so it removes its socket) and removes
        the folders."""
        for p in self.helpers + [self.proc, self.xvfb]:
            if p is not None and p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    def exit_status(self):
        """Waits for tessaly to end and gives its exit status."""
        try:
            return self.proc.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure('tessaly did not end')

    def settle(self, timeout=300.0):
        """Waits until tessaly has done its work: asleep, with no processor time taken for half a
        second (a line of tens of megabytes takes it seconds to measure, more on a busy
        machine)."""
        def spent():
            with open('/proc/%d/stat' % self.proc.pid) as f:
                fields = f.read().rsplit(')', 1)[1].split()
            return fields[0], int(fields[11]) + int(fields[12])
        deadline = time.monotonic() + timeout
        last, since = None, time.monotonic()
        while time.monotonic() < deadline and self.running():
            state, ticks = spent()
            if state != 'S' or ticks != last:
                last, since = ticks, time.monotonic()
            elif time.monotonic() - since >= 0.5:
                return
            time.sleep(0.05)
        raise Failure('tessaly did not settle' + self._state())

    def running(self):
        return self.proc.poll() is None

    def output(self):
        with open(self.log, 'rb') as f:
            return f.read().decode(errors='replace')

    # ---- Windows -----------------------------------------------------------------------------

    def xdo(self, *args):
        r = subprocess.run(['xdotool'] + [str(a) for a in args], env=self.env,
                           capture_output=True, text=True, timeout=TIMEOUT)
        return r.stdout

    def windows(self, pattern):
        """Ids of the shown windows whose title matches the pattern."""
        ids = self.xdo('search', '--onlyvisible', '--name', pattern).split()
        return [i for i in ids if re.search(pattern, self.title(i))]

    def title(self, window=None):
        return self.xdo('getwindowname', window or self.main).rstrip('\n')

    def wait(self, what, check, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            result = check()
            if result:
                return result
            if self.proc is not None and not self.running():
                break
            time.sleep(0.05)
        raise Failure('waited in vain for ' + what + self._state())

    def wait_window(self, pattern, timeout=TIMEOUT):
        """Waits until a window with a matching title is shown; gives its id."""
        return self.wait('a window ' + pattern,
                         lambda: (self.windows(pattern) or [None])[0], timeout)

    def size(self, window):
        """Width and height of a window."""
        shape = dict(line.split('=', 1) for line in
                     self.xdo('getwindowgeometry', '--shell', window).split())
        return int(shape['WIDTH']), int(shape['HEIGHT'])

    def wait_gone(self, window):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            if window not in self.xdo('search', '--onlyvisible', '--name', '.').split():
                return
            time.sleep(0.05)
        raise Failure('window ' + window + ' stayed' + self._state())

    def wait_title(self, title):
        self.wait('the title ' + repr(title), lambda: self.title() == title)

    def no_window(self, pattern, settle=0.3):
        """Checks that no such window comes up within a short while."""
        time.sleep(settle)
        if self.windows(pattern):
            raise Failure('unexpected window ' + pattern + self._state())

    def _state(self):
        shown = self.xdo('search', '--onlyvisible', '--name', '.').split()
        names = [self.title(i) for i in shown]
        alive = 'running' if self.proc is None or self.running() else 'ended'
        return ' (windows: %s; tessaly %s; output: %r)' % (names, alive, self.output()[-500:])

    # ---- Input -------------------------------------------------------------------------------

    def key(self, *keys):
        self.xdo('key', '--delay', '40', *keys)

    def type(self, text):
        # "--" ends the options: a text that begins with "-" is typed, not taken for one.
        self.xdo('type', '--delay', '20', '--', text)

    def type_lines(self, *lines):
        for i, line in enumerate(lines):
            if i:
                self.key('Return')
            self.type(line)

    def frame_close(self, window=None):
        """Closes a window (the main one by default) the way a window manager's close box does."""
        subprocess.run([self.closer, window or self.main], env=self.env, check=True,
                       timeout=TIMEOUT)

    def offer_clipboard(self, kind, data):
        """Makes a helper own the clipboard, offering the bytes only as the X type kind (STRING,
        UTF8_STRING); returns once it owns it. The last owner before it ends."""
        source = os.path.join(self.root, 'clip%d' % len(self.helpers))
        with open(source, 'wb') as f:
            f.write(data)
        helper = os.path.join(os.path.dirname(self.closer), 'offer_clipboard')
        p = subprocess.Popen([helper, kind, source], env=self.env, stdout=subprocess.PIPE)
        self.helpers.append(p)
        self._expect_line(p, b'ready\n', 'the clipboard helper did not start')

    def read_clipboard(self):
        """Pastes the clipboard into another program: gives the longest request the X server
        takes, in bytes, and the number of bytes that program got (None for nothing)."""
        helper = os.path.join(os.path.dirname(self.closer), 'read_clipboard')
        lines = subprocess.run([helper], env=self.env, capture_output=True, text=True, check=True,
                               timeout=TIMEOUT).stdout.split()
        return int(lines[0]), None if lines[1] == 'none' else int(lines[1])

    def wait_served(self):
        """Waits until the last clipboard helper has handed its bytes to a paste."""
        self._expect_line(self.helpers[-1], b'served\n', 'nothing was pasted' + self._state())

    def paste(self, text):
        """Enters text by a paste: a busy machine may read a typed key that the keyboard lacks
        after the typing tool has given its key back, and so lose it."""
        self.offer_clipboard('UTF8_STRING', text.encode())
        self.key('ctrl+v')
        self.wait_served()

    @staticmethod
    def _expect_line(p, line, failure):
        if not select.select([p.stdout], [], [], TIMEOUT)[0] or p.stdout.readline() != line:
            raise Failure(failure)

    # ---- Dialogs -----------------------------------------------------------------------------

    def answer_prompt(self, key, shot=None, caption='Save?'):
        """Answers a question, by default "Save?", with a key (y, n or Escape), or closes it from
        its frame (key None); shot names a screenshot of the question."""
        box = self.wait_window('^' + re.escape(caption) + '$')
        self._shot(shot)
        if key is None:
            self.frame_close(box)
        else:
            self.key(key)
        self.wait_gone(box)

    def choose(self, title, name, clear=False):
        """Types a name into the file dialog and confirms it (None cancels). The name field holds
        the dialog's folder, so a plain name is one of that folder; clear empties the field
        first."""
        dialog = self.wait_window('^' + re.escape(title) + '$')
        if name is None:
            self.key('Escape')
        else:
            if clear:
                self.key('ctrl+a', 'BackSpace')
            self.type(name)
            self.key('Return')
        self.wait_gone(dialog)

    def dismiss(self, caption, shot=None, timeout=TIMEOUT):
        """Closes a message box with the given caption; shot names a screenshot of it."""
        box = self.wait_window('^' + re.escape(caption) + '$', timeout)
        self._shot(shot)
        self.key('Return')
        self.wait_gone(box)

    def _shot(self, suffix):
        if suffix is not None:
            self.screenshot(suffix)

    # ---- Files and pictures ------------------------------------------------------------------

    def path(self, name):
        return os.path.join(self.work, name)

    def write(self, name, data):
        with open(self.path(name), 'wb') as f:
            f.write(data)
        return self.path(name)

    def read(self, name):
        with open(self.path(name), 'rb') as f:
            return f.read()

    def ink(self, x, y, w, h):
        """Number of dark pixels in a rectangle of the main window: text drawn there."""
        dump = subprocess.run(['xwd', '-id', self.main, '-silent'], env=self.env,
                              capture_output=True, timeout=TIMEOUT, check=True).stdout
        field = struct.unpack('>25I', dump[:100])
        header, bits, line, colors = field[0], field[11], field[12], field[19]
        if bits != 32:
            raise Failure('a window dump of %d bits a pixel' % bits)
        pixels = header + colors * 12
        dark = 0
        for row in range(y, y + h):
            start = pixels + row * line + x * 4
            for at in range(start, start + w * 4, 4):
                dark += sum(dump[at:at + 3]) < 200
        return dark

    def screenshot(self, suffix=''):
        if not shutil.which('xwd'):
            return
        time.sleep(0.3)  # a window is drawn a moment after it is shown
        os.makedirs(self.shots, exist_ok=True)
        base = os.path.join(self.shots, self.name + suffix)
        dump = subprocess.run(['xwd', '-root', '-silent'], env=self.env, capture_output=True,
                              timeout=TIMEOUT)
        if dump.returncode != 0:
            return
        # A PNG where a converter is at hand and works, else the dump as it came.
        if shutil.which('convert') and subprocess.run(
                ['convert', 'xwd:-', 'png:' + base + '.png'], input=dump.stdout,
                capture_output=True, timeout=TIMEOUT).returncode == 0:
            return
        with open(base + '.xwd', 'wb') as f:
            f.write(dump.stdout)
