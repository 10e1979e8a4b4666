#!/usr/bin/python3
"""Takes docs/main-window.png: the real main window under Xvfb (with the
openbox window manager for its frame), あ typed before the caret.

Usage: scripts/screenshot.py [path of the built quorvin] [output png]
Needs Xvfb, openbox, python3-xlib and ImageMagick's import (Debian
packages xvfb, openbox, python3-xlib, imagemagick)."""

import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from quorvin_e2e import (ProgramFolder, Program, XServer, check, default_settings_lines,  # noqa: E402
                         settings_bytes, with_values)

# A window wide enough for the whole strip on one row, font labels shown.
SETTINGS = settings_bytes(with_values(default_settings_lines(version="1.4"),
                                      Left="40", Top="40", Width="900", Height="330",
                                      ViewFontFlg="True"))


def frame_of(display, window):
    """The outer frame of a window that a window manager has reparented."""
    root = display.screen().root
    while True:
        parent = window.query_tree().parent
        if parent == root:
            return window
        window = parent


def main():
    quorvin = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "quorvin")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs", "main-window.png")
    with XServer(window_manager=True, screen="1024x480x24") as xserver, \
            ProgramFolder(quorvin, SETTINGS) as folder:
        program = Program(xserver, folder)
        try:
            window = program.find_window("Quorvin")
            window.type_text("あ")
            time.sleep(0.5)
            frame = frame_of(xserver.display, window.window)
            geometry = frame.get_geometry()
            crop = f"{geometry.width}x{geometry.height}+{geometry.x}+{geometry.y}"
            subprocess.run(["import", "-display", xserver.name, "-window", "root", "-crop", crop,
                            "+repage", output], check=True)
            status = program.close()
            check(status == 0, f"the program ended with status {status}")
        finally:
            program.__exit__()
            program.remove()
    print(f"wrote {output}")


if __name__ == "__main__":
    main()
