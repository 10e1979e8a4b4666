#!/usr/bin/python3
"""Takes the pictures of docs/: the real windows under Xvfb (with the
openbox window manager for their frames), Qt's own texts in Japanese:

  docs/main-window.png     the main window, あ typed before the caret
  docs/save-as-dialog.png  ファイル → 名前を付けて保存
  docs/font-dialog.png     編集 → フォントの設定
  docs/character-list.png  ツール → 文字一覧 on a Windows file's first lines

Usage: scripts/screenshot.py [path of the built quorvin] [output folder]
Needs Xvfb, openbox and python3-xlib (Debian packages xvfb, openbox,
python3-xlib); the pictures are read from the X server and written as PNG
here."""

import os
import struct
import sys
import time
import zlib

from Xlib import X

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from quorvin_e2e import (ProgramFolder, Program, XServer, check, default_settings_lines,  # noqa: E402
                         settings_bytes, with_values)

# A window wide enough for the whole strip on one row, font labels shown;
# presets on, two of them stored (the second too long for its row).
SETTINGS = settings_bytes(with_values(default_settings_lines(version="1.4"),
                                      Left="40", Top="40", Width="900", Height="330",
                                      ViewFontFlg="True", ShortCutFlg="True") + [
    "FontName_F1=IPAmj明朝", "FontSize_F1=48", "StFontSize_F1=10",
    "FontName_F2=IPAPGothic Extra Long Name", "FontSize_F2=120", "StFontSize_F2=12",
])

# Text files for the Save As dialog to list.
DOCUMENTS = ["メモ.txt", "住所録.txt", "𠮷野家の献立.txt"]


def frame_of(display, window):
    """The outer frame of a window that a window manager has reparented."""
    root = display.screen().root
    while True:
        parent = window.query_tree().parent
        if parent == root:
            return window
        window = parent


def write_png(path, width, height, bgrx):
    """Writes 32-bit BGRX pixels (the X server's 24-bit ZPixmap) as an RGB
    PNG."""
    rows = bytearray()
    for y in range(height):
        row = bgrx[y * width * 4:(y + 1) * width * 4]
        rows.append(0)  # no filter
        for x in range(0, len(row), 4):
            rows += bytes((row[x + 2], row[x + 1], row[x]))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        file.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        file.write(chunk(b"IEND", b""))


def take(xserver, window, output):
    """Saves the window, with its frame, as a PNG."""
    time.sleep(0.7)
    display = xserver.display
    frame = frame_of(display, window.window)
    geometry = frame.get_geometry()
    image = display.screen().root.get_image(geometry.x, geometry.y, geometry.width,
                                            geometry.height, X.ZPixmap, 0xFFFFFFFF)
    check(image.depth == 24, f"the screen has depth {image.depth}, not 24")
    write_png(output, geometry.width, geometry.height, image.data)
    print(f"wrote {output}")


def take_dialog(xserver, program, main, menu_keys, title, output):
    """Opens a dialog through the main window's menu, saves it and closes
    it with Escape."""
    main.send_keys(*menu_keys)
    dialog = program.find_window(title)
    take(xserver, dialog, output)
    dialog.send_keys("Escape")
    time.sleep(0.3)


# A Windows file: 﨑 stored as ED 95, the NEC-selected code that code page
# 932 reads as 﨑 and writes anew as FA B1.
LETTER = ("山{saki}様\r\n"
          "①の件、ｶﾞｲﾄﾞを髙橋より送ります。\r\n"
          "〜よろしくお願いします〜\r\n")


def letter_bytes():
    head, tail = LETTER.split("{saki}")
    return head.encode("cp932") + bytes.fromhex("ED95") + tail.encode("cp932")


def take_character_list(xserver, quorvin, output):
    """Opens a Windows file, selects its first two lines and opens the
    character table with Ctrl+L, sorted by Shift-JIS."""
    with ProgramFolder(quorvin, SETTINGS) as folder:
        path = os.path.join(folder.path, "letter.txt")
        with open(path, "wb") as file:
            file.write(letter_bytes())
        program = Program(xserver, folder, args=(path,))
        try:
            window = program.find_window("Quorvin － letter.txt")
            time.sleep(1)
            window.send_keys("ctrl+Home", "shift+Down", "shift+Down", "ctrl+l")
            table = program.find_window("文字一覧")
            take(xserver, table, output)
            table.send_keys("Escape")
            status = program.close("Quorvin － letter.txt")
            check(status == 0, f"the program ended with status {status}")
        finally:
            program.__exit__()
            program.remove()


def main():
    quorvin = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "quorvin")
    docs = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs")
    with XServer(window_manager=True, screen="1024x600x24") as xserver, \
            ProgramFolder(quorvin, SETTINGS) as folder:
        for name in DOCUMENTS:
            with open(os.path.join(folder.path, name), "w", encoding="utf-8"):
                pass
        program = Program(xserver, folder)
        try:
            window = program.find_window("Quorvin")
            # The window takes keys once it has settled and been given the
            # keyboard focus by a first key.
            time.sleep(1)
            window.send_keys("End")
            time.sleep(0.5)
            window.type_text("あ")
            take(xserver, window, os.path.join(docs, "main-window.png"))
            take_dialog(xserver, program, window, ["alt+f", "a"], "出力ﾌｧｲﾙの選択",
                        os.path.join(docs, "save-as-dialog.png"))
            take_dialog(xserver, program, window, ["alt+e", "f"], "表示フォントの設定",
                        os.path.join(docs, "font-dialog.png"))
            # The typed あ is unsaved text: closing asks, and いいえ drops it.
            status = program.close_without_saving()
            check(status == 0, f"the program ended with status {status}")
        finally:
            program.__exit__()
            program.remove()
        take_character_list(xserver, quorvin, os.path.join(docs, "character-list.png"))


if __name__ == "__main__":
    main()
