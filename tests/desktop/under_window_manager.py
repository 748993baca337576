#!/usr/bin/env python3
"""A test program run on a real desktop.

Starts a virtual X screen of 1280 x 720 (Xvfb) with a real window manager
(openbox) on it and runs the command given there, as an application of the
X server (QT_QPA_PLATFORM=xcb): the windows it shows are framed by the
manager as they are on a user's desktop. Its exit code is the command's.

    under_window_manager.py COMMAND [ARGUMENT ...]

Needs Xvfb and openbox (scripts/install-deps).
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_frames_test  # noqa: E402

window_frames_test.SCREEN = (1280, 720)


def main(command):
    display = window_frames_test.Display()
    try:
        display.start_manager()
        env = display.env(os.environ.get("TMPDIR", "/tmp"))
        return subprocess.run(command, env=env).returncode
    finally:
        display.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
