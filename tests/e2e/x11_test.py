#!/usr/bin/env python3
"""The real executable in a real X server (Xvfb), with and without a window
manager (openbox).

    tests/e2e/x11_test.py [--load] BUILD_DIR

Logo: while the logo stands (its first 101 frames), a screenshot of the
whole screen must equal the headless runner's frame of the logo scaled to fit
the screen with its aspect kept: nearest neighbour, black bars. Without a
window manager the game's window is then resized under it, and its picture
must follow the new size the same way. The game is stopped (SIGSTOP) while
a screenshot is taken and compared, so a slow machine cannot miss the logo.

Colours are compared as RGB565, the game's own pixels. No pixel may differ;
the scaled picture may follow either convention of nearest neighbour as a
whole: each screen pixel takes the source pixel under its left/top edge (the
game's own stretch) or under its centre (as GL renderers sample). The two
pick source pixels at most one apart and agree at whole-number scales.

Message box: with the logo picture missing, the game's box must show the
text "イメージのロードエラー" drawn exactly as the host's text call draws it
(halvorick-text-picture), close on Enter, leave the text on standard error in
UTF-8, and the game must then end with status 1.

The box must open on the display connection the game had: on a bare X
server a new connection may be refused while the server resets after its
last client left. So the box is checked on a server that ends instead of
resetting (-terminate), and again on a bare server with a busy loop on every
core, several times, and must open every time; --load runs the whole test
under that load.
Each busy loop also ends by its own timeout, so none outlives the test.

Prints SKIPPED and exits 0 when no X server can be started here.
"""

import contextlib
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
from fractions import Fraction

SCREEN_W, SCREEN_H = 640, 480
LOAD_ERROR = "イメージのロードエラー"
CAPTION = "プロトタイプ"
LOGO_FILE = "An01.bmp"

# Each run: (window manager, screen size). 1600x900 scales by 1.875 with bars
# left and right; 1280x1024 scales by 2 with bars above and below.
RUNS = [(False, 1600, 900), (True, 1280, 1024)]
# Without a window manager the game's window is also resized to this, which
# scales by 1.25 with bars above and below.
RESIZED = (800, 640)
# The box on a bare X server under load, this many times over.
BOX_UNDER_LOAD_RUNS = 5
BUSY_LOOP_SECONDS = 600


class Failure(Exception):
    pass


class Skip(Exception):
    pass


# ---------------------------------------------------------------------------
# Pictures: rows of three channel strings (blue, green, red), each byte cut to
# what RGB565 keeps, so a whole row compares in one go.

KEEP5 = bytes(v & 0xF8 for v in range(256))
KEEP6 = bytes(v & 0xFC for v in range(256))


class Picture:
    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def is_black(self):
        return all(channel.count(0) == self.width for row in self.rows for channel in row)

    def ink(self):
        """How many pixels are black."""
        return sum(1 for b, g, r in self.rows for i in range(self.width)
                   if b[i] == 0 and g[i] == 0 and r[i] == 0)


def cut(b, g, r):
    return (b.translate(KEEP5), g.translate(KEEP6), r.translate(KEEP5))


def read_bmp(path):
    """A 24-bit BMP as hostSaveBitmap writes it."""
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise Failure(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        raise Failure(f"{path}: {bits} bits per pixel, expected 24")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source_row = height - 1 - y if height > 0 else y
        line = data[offset + source_row * stride: offset + source_row * stride + width * 3]
        rows.append(cut(line[0::3], line[1::3], line[2::3]))
    return Picture(width, abs(height), rows)


def read_xwd(data, crop=None):
    """A true-colour ZPixmap as xwd and Xvfb write it; `crop` keeps only the
    top-left (width, height)."""
    header = struct.unpack_from(">25I", data, 0)
    header_size, _, pixmap_format, _, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    masks, colours = header[14:17], header[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise Failure(f"screenshot: format {pixmap_format}, {bits_per_pixel} bits per pixel")
    size = bits_per_pixel // 8
    pixels = data[header_size + colours * 12:]

    def channel_byte(mask):
        shift = {0xFF: 0, 0xFF00: 1, 0xFF0000: 2, 0xFF000000: 3}.get(mask)
        if shift is None:
            raise Failure(f"screenshot: colour mask {mask:#x}")
        return shift if byte_order == 0 else size - 1 - shift

    red, green, blue = (channel_byte(mask) for mask in masks)
    if crop is not None:
        width, height = min(width, crop[0]), min(height, crop[1])
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line: y * bytes_per_line + width * size]
        rows.append(cut(line[blue::size], line[green::size], line[red::size]))
    return Picture(width, height, rows)


# ---------------------------------------------------------------------------
# The logo, scaled as the window must show it.


def fit(width, height):
    """The picture's place on a width x height screen: left, top, w, h."""
    scale = min(Fraction(width, SCREEN_W), Fraction(height, SCREEN_H))
    w, h = int(SCREEN_W * scale), int(SCREEN_H * scale)
    return (width - w) // 2, (height - h) // 2, w, h


def source(k, n, m, centre):
    """The source offset that screen offset k of n takes from m, sampled at
    the screen pixel's edge or at its centre."""
    return (2 * k + 1) * m // (2 * n) if centre else k * m // n


def differing_pixels(shot, frame, centre, limit):
    """Screen pixels that differ from the frame scaled to fit the screen,
    counted up to `limit`."""
    left, top, w, h = fit(shot.width, shot.height)
    columns = [source(x, w, SCREEN_W, centre) for x in range(w)]
    bars = bytes(left), bytes(shot.width - left - w)
    black = bytes(shot.width)
    count = 0
    for y in range(shot.height):
        if top <= y < top + h:
            line = frame.rows[source(y - top, h, SCREEN_H, centre)]
            expected = tuple(bars[0] + bytes(map(channel.__getitem__, columns)) + bars[1]
                             for channel in line)
        else:
            expected = (black, black, black)
        row = shot.rows[y]
        if row != expected:
            count += sum(1 for x in range(shot.width)
                         if any(row[c][x] != expected[c][x] for c in range(3)))
            if count >= limit:
                return count
    return count


def compare_scaled(shot, frame, limit=1):
    """The fewest differing pixels under either nearest-neighbour convention,
    counted up to `limit`."""
    fewest = None
    for centre in (True, False):
        count = differing_pixels(shot, frame, centre, limit)
        if count == 0:
            return 0
        fewest = count if fewest is None else min(fewest, count)
    return fewest


# ---------------------------------------------------------------------------
# Processes


class Session:
    """An X server with an optional window manager; everything it starts is
    stopped again by stop()."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.processes = []
        self.env = None

    def open(self, width, height, window_manager, server_options=()):
        # The screen is also a file that Xvfb keeps up to date: watching it
        # costs no process.
        self.screen_file = os.path.join(tempfile.mkdtemp(dir=self.workdir), "Xvfb_screen0")
        read_end, write_end = os.pipe()
        try:
            self.processes.append(subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                 "-fbdir", os.path.dirname(self.screen_file), "-nolisten", "tcp", "-br",
                 *server_options],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Skip("Xvfb did not start")
        self.env = dict(os.environ)
        self.env.update({"DISPLAY": ":" + number.decode(), "SDL_VIDEODRIVER": "x11",
                         "SDL_AUDIODRIVER": "dummy"})
        if window_manager:
            self.start(["openbox"], stderr=subprocess.DEVNULL)
            wait_for(lambda: b"window id" in self.output(["xprop", "-root",
                                                          "_NET_SUPPORTING_WM_CHECK"]),
                     10, "openbox to take the screen")

    def start(self, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def output(self, command):
        return subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=20).stdout

    def screen_changed(self):
        """Whether anything but black is on the screen, read from the file."""
        with open(self.screen_file, "rb") as screen:
            return not read_xwd(screen.read()).is_black()

    def shot(self, window="root", crop=None):
        """The screen or a window's inside, without the pointer (which the
        file shows); None when the window has gone."""
        target = ["-root"] if window == "root" else ["-id", window]
        done = subprocess.run(["xwd", "-silent"] + target, env=self.env, capture_output=True,
                              timeout=20)
        return read_xwd(done.stdout, crop) if done.returncode == 0 else None

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class BusyLoops:
    """One busy loop per core while in the `with` block; each in a session of
    its own, so it goes whole, and each ends by its own timeout anyway."""

    def __enter__(self):
        self.loops = [subprocess.Popen(["timeout", str(BUSY_LOOP_SECONDS), "sh", "-c",
                                        "while :; do :; done"], start_new_session=True)
                      for _ in range(os.cpu_count() or 1)]
        return self

    def __exit__(self, *exc):
        for loop in self.loops:
            try:
                os.killpg(loop.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            loop.wait()


def wait_for(test, seconds, what):
    deadline = time.monotonic() + seconds
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def run_tool(command, **kwargs):
    done = subprocess.run(command, capture_output=True, timeout=60, **kwargs)
    if done.returncode != 0:
        raise Failure(f"{' '.join(map(str, command))} failed: {done.stderr.decode(errors='replace')}")
    return done


# ---------------------------------------------------------------------------
# The checks


def named_window(session, game):
    """The game's visible window with the game's caption, or None. SDL may
    make a window anew for its renderer, so a window found may go away."""
    for window in reversed(session.output(["xdotool", "search", "--onlyvisible", "--pid",
                                           str(game.pid)]).split()):
        name = session.output(["xdotool", "getwindowname", window]).decode("utf-8", "replace")
        if name.strip() == CAPTION:
            return window.decode()
    return None


def check_logo(session, build, content, frame, resize=None):
    """The logo fills the screen; with `resize`, the game's window (at the
    screen's top left, as no window manager moves it) is made that size once
    it shows the logo, and the logo must fill the new size."""
    game = session.start([os.path.join(build, "halvorick")], cwd=content,
                         stderr=subprocess.DEVNULL)
    try:
        # The first frame is the logo, and it stands for about 1.7 s. The game
        # is stopped for each look, so a slow look costs none of that time.
        wait_for(session.screen_changed, 15, "the first frame")
        if resize is not None:
            game.send_signal(signal.SIGSTOP)
            window = wait_for(lambda: named_window(session, game), 15, "the game's window")
            session.output(["xdotool", "windowsize", window, str(resize[0]), str(resize[1])])
            game.send_signal(signal.SIGCONT)
        # A look may catch a frame half presented, or the window before it
        # took its new size: the next look then follows a few frames later.
        deadline = time.monotonic() + 5
        while True:
            game.send_signal(signal.SIGSTOP)
            shot = session.shot(crop=resize)
            if shot is None:
                raise Failure("xwd could not take the screen")
            mismatches = compare_scaled(shot, frame)
            game.send_signal(signal.SIGCONT)
            if not mismatches:
                return
            if time.monotonic() > deadline:
                mismatches = compare_scaled(shot, frame, shot.width * shot.height)
                raise Failure(f"{mismatches} of {shot.width}x{shot.height} pixels differ from the "
                              "scaled logo")
            time.sleep(0.05)
    finally:
        game.send_signal(signal.SIGCONT)
        game.send_signal(signal.SIGTERM)
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()


def find(picture, part):
    """Whether `part` appears whole somewhere in `picture`."""
    first = part.rows[0]
    for y in range(picture.height - part.height + 1):
        for x in range(picture.width - part.width + 1):
            if all(picture.rows[y][c][x:x + part.width] == first[c] for c in range(3)) and all(
                    picture.rows[y + j][c][x:x + part.width] == part.rows[j][c]
                    for j in range(1, part.height) for c in range(3)):
                return True
    return False


def check_message_box(session, build, content, text):
    errors = os.path.join(session.workdir, "stderr.txt")
    with open(errors, "wb") as err:
        game = session.start([os.path.join(build, "halvorick")], cwd=content, stderr=err)
    try:
        # The text reaches standard error as the box opens.
        wait_for(lambda: LOAD_ERROR.encode() in open(errors, "rb").read(), 15,
                 "the error on standard error")
        def box_shows_text():
            window = named_window(session, game)
            shot = session.shot(window) if window is not None else None
            return shot is not None and find(shot, text)
        # Drawn a moment after it maps.
        wait_for(box_shows_text, 15,
                 f"a window of the game's own, named {CAPTION}, showing the text as the host draws it")
        session.output(["xdotool", "key", "Return"])
        try:
            code = game.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("Enter did not close the box")
        if code != 1:
            raise Failure(f"the game ended with status {code}, not the failed start's 1")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    printed = open(errors, "rb").read().decode("utf-8")
    if f"{CAPTION}: {LOAD_ERROR}\n" not in printed:
        raise Failure(f"standard error holds {printed!r}")


def run_checks(workdir, label, window_manager, width, height, checks, server_options=()):
    """Runs `checks(session)` in a new X server; 1 when it failed."""
    started = time.monotonic()
    session = Session(workdir)
    try:
        session.open(width, height, window_manager, server_options)
        checks(session)
        print(f"x11 end-to-end, {label}: passed ({time.monotonic() - started:.1f} s)")
    except Skip as skip:
        print(f"x11 end-to-end, {label}: SKIPPED, {skip}")
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        print(f"x11 end-to-end, {label}: FAILED, {failure}")
        return 1
    finally:
        session.stop()
    return 0


def main():
    arguments = sys.argv[1:]
    load = "--load" in arguments
    arguments = [a for a in arguments if a != "--load"]
    if len(arguments) != 1:
        print("usage: tests/e2e/x11_test.py [--load] BUILD_DIR", file=sys.stderr)
        return 2
    build = os.path.abspath(arguments[0])
    for tool in ("Xvfb", "xwd", "xdotool", "xprop", "openbox"):
        if shutil.which(tool) is None:
            print(f"x11 end-to-end: SKIPPED, {tool} is not installed")
            return 0

    workdir = tempfile.mkdtemp(prefix="halvorick-x11-")
    failures = 0
    try:
        content = os.path.join(workdir, "content")
        run_tool([os.path.join(build, "halvorick-content"), content])
        shots = os.path.join(workdir, "shots")
        os.mkdir(shots)
        run_tool([os.path.join(build, "halvorick-headless"), "--content", content, "--frames", "2",
                  "--shots", shots, "--shot", "1"])
        frame = read_bmp(os.path.join(shots, "frame-00001.bmp"))

        broken = os.path.join(workdir, "broken")
        shutil.copytree(content, broken)
        os.remove(os.path.join(broken, LOGO_FILE))
        headless = subprocess.run([os.path.join(build, "halvorick-headless"), "--content", broken,
                                   "--frames", "2"], capture_output=True, timeout=60)
        if f"message box: {LOAD_ERROR}\n" not in headless.stderr.decode("utf-8"):
            raise Failure(f"the headless runner printed {headless.stderr!r}")
        text_file = os.path.join(workdir, "text.bmp")
        run_tool([os.path.join(build, "halvorick-text-picture"), text_file,
                  LOAD_ERROR.encode("cp932")])
        text = read_bmp(text_file)
        if text.ink() < 50:
            raise Failure("the host's text call drew no glyphs")

        def whole_run(window_manager):
            def checks(session):
                check_logo(session, build, content, frame)
                if not window_manager:
                    # Resized under it, the window's picture follows its new size.
                    check_logo(session, build, content, frame, RESIZED)
                check_message_box(session, build, broken, text)
            return checks

        def box_only(session):
            check_message_box(session, build, broken, text)

        loaded = " under load" if load else ""
        with BusyLoops() if load else contextlib.nullcontext():
            for window_manager, width, height in RUNS:
                label = f"{width}x{height}, {'openbox' if window_manager else 'no window manager'}"
                failures += run_checks(workdir, label + loaded, window_manager, width, height,
                                       whole_run(window_manager))
        # A bare X server resets itself when its last client leaves (and
        # refuses connections meanwhile, for long on a busy machine); this one
        # ends instead, so a box that does not keep the game's connection
        # cannot open at all.
        width, height = RUNS[0][1:]
        failures += run_checks(workdir, f"{width}x{height}, no window manager, the box on a server "
                               "that ends with its last client", False, width, height, box_only,
                               ["-terminate"])
        with BusyLoops():
            for run in range(1, BOX_UNDER_LOAD_RUNS + 1):
                label = (f"{width}x{height}, no window manager, the box under load "
                         f"({run} of {BOX_UNDER_LOAD_RUNS})")
                failures += run_checks(workdir, label, False, width, height, box_only)
    except Failure as failure:
        print(f"x11 end-to-end: FAILED, {failure}")
        failures += 1
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
