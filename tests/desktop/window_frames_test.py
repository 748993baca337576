#!/usr/bin/env python3
"""Every program's windows whole on a real desktop.

Starts each program of the built program folder on a virtual X screen
(Xvfb) under a real window manager (openbox), as a user of a fresh
installation starts them, and reads what the manager did from the X server:
the client window's place and the frame the manager put round it
(_NET_FRAME_EXTENTS), and the screen's free area (_NET_WORKAREA). Every
window the program shows, its main window and the dialogs of its start,
must lie whole (title bar and borders included) in the free area, once the
manager has framed it. Each program is also started while no manager runs,
the manager started only when its windows are up, and with settings files
that place the window off the screen.

    window_frames_test.py PROGRAM_FOLDER [WIDTHxHEIGHT]

The screen is 1280 x 800 unless given; the least the suite's windows are
laid out for is 1280 x 720.

Needs Xvfb, openbox, xdotool, xprop and xwininfo (scripts/install-deps).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM_DIR = None
SCREEN = (1280, 800)
# How long a program may take to show its windows, and the manager to frame
# them, under the sanitizers on a loaded machine.
SHOW_TIMEOUT = 60.0
FRAME_TIMEOUT = 20.0


def run(args, env):
    return subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout


class Display:
    """A virtual screen of its own, on a display number the server chose."""

    def __init__(self):
        read, write = os.pipe()
        # -noreset: the server otherwise resets whenever its last client
        # leaves (between two programs, once the manager is stopped), and
        # while it rebuilds its keymap on a loaded machine the next
        # program's connection is refused and the program ends.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.name = ":" + number.decode().strip()
        self.manager = None

    def env(self, home):
        env = dict(os.environ)
        env.update({"DISPLAY": self.name, "QT_QPA_PLATFORM": "xcb", "XDG_DATA_HOME": home})
        env.pop("QT_QPA_PLATFORMTHEME", None)
        return env

    def start_manager(self):
        self.manager = subprocess.Popen(["openbox"], env=self.env(tempfile.gettempdir()),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + FRAME_TIMEOUT
        while time.monotonic() < deadline:
            if "_NET_WORKAREA(CARDINAL)" in run(["xprop", "-root", "_NET_WORKAREA"], self.env("/")):
                return
            time.sleep(0.1)
        raise RuntimeError("openbox did not start")

    def stop_manager(self):
        if self.manager is not None:
            self.manager.terminate()
            self.manager.wait()
            self.manager = None
            # The root keeps the properties of the manager that ran.
            run(["xprop", "-root", "-remove", "_NET_WORKAREA"], self.env("/"))
            run(["xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK"], self.env("/"))

    def close(self):
        self.stop_manager()
        self.server.terminate()
        self.server.wait()


def numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


class Window:
    def __init__(self, display, wid):
        env = display.env("/")
        self.id = wid
        self.title = run(["xdotool", "getwindowname", wid], env).strip()
        info = run(["xwininfo", "-id", wid], env)
        found = [re.search(key + r":\s+(-?\d+)", info) for key in ("Absolute upper-left X", "Absolute upper-left Y",
                                                                     "Width", "Height")]
        # None when the window went between the search and the look.
        self.client = tuple(int(m.group(1)) for m in found) if all(found) else None
        extents = run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], env)
        # left, right, top, bottom; none while no manager framed the window.
        self.extents = numbers(extents.split("=", 1)[1]) if "=" in extents else None

    def frame(self):
        x, y, w, h = self.client
        left, right, top, bottom = self.extents
        return (x - left, y - top, w + left + right, h + top + bottom)

    def __repr__(self):
        return "%s %r client %r extents %r" % (self.id, self.title, self.client, self.extents)


def work_area(display):
    area = numbers(run(["xprop", "-root", "_NET_WORKAREA"], display.env("/")).split("=", 1)[1])
    return tuple(area[:4])


def inside(rect, area):
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


class Program:
    """One program started from the program folder, on the display."""

    def __init__(self, display, home, name, *args):
        self.display = display
        self.name = name
        self.process = subprocess.Popen([os.path.join(PROGRAM_DIR, name), *args], env=display.env(home),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True)

    def windows(self):
        out = run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid)], self.display.env("/"))
        shown = [Window(self.display, wid) for wid in out.split()]
        return [w for w in shown if w.client is not None]

    def wait_for(self, titles):
        """The program's shown windows once every title is among them."""
        deadline = time.monotonic() + SHOW_TIMEOUT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError("%s ended (%d) before it showed %r" % (self.name, self.process.returncode, titles))
            shown = self.windows()
            if all(any(t in w.title for w in shown) for t in titles):
                return shown
            time.sleep(0.2)
        raise AssertionError("%s did not show %r; shown: %r" % (self.name, titles, self.windows()))

    def whole_windows(self, titles):
        """Waits until the manager has framed every window shown and each
        lies whole in the free area; gives the last look at them."""
        self.wait_for(titles)
        deadline = time.monotonic() + FRAME_TIMEOUT
        while True:
            shown = self.windows()
            area = work_area(self.display)
            framed = [w for w in shown if w.extents is not None]
            if shown and len(framed) == len(shown) and all(inside(w.frame(), area) for w in shown):
                return shown, area
            if time.monotonic() > deadline:
                return shown, area
            time.sleep(0.2)

    def key(self, window, key):
        run(["xdotool", "windowactivate", "--sync", window.id, "key", "--clearmodifiers", key], self.display.env("/"))

    def end(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()


def work_folder(home):
    return os.path.join(home, "VORMIND_Series", "Zenk12")


def write_dos_lines(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


class WindowFramesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for tool in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo"):
            if shutil.which(tool) is None:
                raise RuntimeError(tool + " is missing: scripts/install-deps installs it")
        cls.display = Display()
        cls.home = tempfile.mkdtemp(prefix="window_frames_")

    @classmethod
    def tearDownClass(cls):
        cls.display.close()
        shutil.rmtree(cls.home, ignore_errors=True)

    def tearDown(self):
        self.display.stop_manager()

    def assert_whole(self, program, titles):
        shown, area = program.whole_windows(titles)
        self.assertTrue(shown, "%s shows no window" % program.name)
        for w in shown:
            self.assertIsNotNone(w.extents, "the manager did not frame %r" % w)
            self.assertTrue(inside(w.frame(), area), "%s: %r, frame %r, beyond the free area %r" %
                            (program.name, w, w.frame(), area))
        return shown

    def start(self, name, *args, home=None):
        program = Program(self.display, home or self.home, name, *args)
        self.addCleanup(program.end)
        return program

    # The launcher of a fresh installation: the update dialog of a first
    # start, then its window at the place of a first start (the screen's
    # top left corner); the launcher seeds the work folder the other
    # programs need. The first test by name, so that it runs first.
    def test_0_launcher_first_start(self):
        self.display.start_manager()
        launcher = self.start("ZenkMenu12")
        dialog = [w for w in self.assert_whole(launcher, ["ソフトウェアの更新"]) if "ソフトウェアの更新" in w.title]
        launcher.key(dialog[0], "Escape")
        shown = self.assert_whole(launcher, ["ゼンク12"])
        main = [w for w in shown if "ゼンク12" in w.title][0]
        # Where a first start places it: at the free area's top left.
        area = work_area(self.display)
        self.assertEqual(main.frame()[:2], area[:2], repr(main))

    # A manager that starts only after the windows are up frames them where
    # they stand; each program then brings its windows whole onto the
    # screen. The programs that open a data file start on their samples,
    # the vibration programs on the structure the frame program hands over.
    def test_programs_under_a_manager_that_starts_before_or_after_them(self):
        self.assertTrue(os.path.isdir(work_folder(self.home)), "the launcher's first start seeds the work folder")
        sample = os.path.join(PROGRAM_DIR, "Sample")
        shutil.copy(os.path.join(sample, "ZENK3DVIB_sample.TMP"), os.path.join(work_folder(self.home), "ZENK3DVIB.TMP"))
        programs = [
            ("ZenkMenu12", [], ["ゼンク12"]),
            ("Zenk3D12", [os.path.join(sample, "sample.ZS12")], ["ゼンク12"]),
            ("Zenk2D12", [os.path.join(sample, "sample.ZP12")], ["ゼンク12"]),
            ("Bolk12", [os.path.join(sample, "sample.ZB12")], ["はりの計算"]),
            ("Vesnor12", [os.path.join(sample, "sample_h.ZC12")], ["断面性能計算"]),
            ("QxMode12", [], ["振動モード解析"]),
            ("QxResp12", [], ["振動応答解析"]),
        ]
        for manager_first in (True, False):
            for name, args, titles in programs:
                with self.subTest(program=name, manager="before" if manager_first else "after"):
                    if manager_first:
                        self.display.start_manager()
                    program = self.start(name, *args)
                    try:
                        if not manager_first:
                            program.wait_for(titles)
                            self.display.start_manager()
                        self.assert_whole(program, titles)
                    finally:
                        program.end()
                        self.display.stop_manager()

    # Settings files of a larger screen place the window beyond this one's
    # right and bottom edges, or above its top.
    def test_a_saved_place_off_the_screen(self):
        width, height = SCREEN
        home = tempfile.mkdtemp(prefix="window_frames_saved_")
        self.addCleanup(shutil.rmtree, home, True)
        shutil.copytree(work_folder(self.home), work_folder(home))
        work = work_folder(home)
        cases = [
            ("ZenkMenu12", [], ["ゼンク12"], "ZENK.MNU",
             [" %d" % ((width - 60) * 15), " %d" % ((height - 40) * 15), " 0", " 1", " 0"]),
            ("Vesnor12", [os.path.join(PROGRAM_DIR, "Sample", "sample_h.ZC12")], ["断面性能計算"], "Vesnor12.MNU",
             ["%d" % ((width + 300) * 15), "%d" % (-400 * 15), "30000", "20000"]),
        ]
        for name, args, titles, settings, lines in cases:
            with self.subTest(program=name):
                write_dos_lines(os.path.join(work, settings), lines)
                self.display.start_manager()
                program = self.start(name, *args, home=home)
                try:
                    self.assert_whole(program, titles)
                finally:
                    program.end()
                    self.display.stop_manager()


if __name__ == "__main__":
    PROGRAM_DIR = os.path.abspath(sys.argv.pop(1))
    if len(sys.argv) > 1 and re.fullmatch(r"\d+x\d+", sys.argv[1]):
        SCREEN = tuple(int(n) for n in sys.argv.pop(1).split("x"))
    unittest.main(verbosity=2)
