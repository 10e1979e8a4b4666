"""Keys in the real window: the desktop's usual keys on the menu entries,
and a key that runs a command types nothing."""

import os

from quorvin_e2e import (check, default_settings_lines, run_cases, settings_bytes,
                         with_values)

TITLE = "Quorvin － a.txt"


def file_in(folder, content):
    path = os.path.join(folder.path, "a.txt")
    with open(path, "wb") as file:
        file.write(content)
    return path


def content_of(path):
    with open(path, "rb") as file:
        return file.read()


def ctrl_s_saves(session):
    """Ctrl+S writes the document over its file, as 上書き保存 does."""
    folder = session.folder()
    path = file_in(folder, b"\x82\xa0\r\n")
    with session.start(folder, path) as program:
        window = program.find_window(TITLE)
        window.type_text("x")
        program.find_window(TITLE + "*")
        window.send_keys("ctrl+s")
        program.find_window(TITLE)  # saved: no "*" any more
        check(content_of(path) == b"x\x82\xa0\r\n", f"the file holds {content_of(path)!r}")
        status = program.close(TITLE)
    check(status == 0, f"the program ended with status {status}")


def ctrl_y_redoes(session):
    """Ctrl+Z takes typing back and Ctrl+Y puts it back again, as on other
    desktops' editors; Ctrl+S then saves it."""
    folder = session.folder()
    path = file_in(folder, b"\x82\xa0")
    with session.start(folder, path) as program:
        window = program.find_window(TITLE)
        window.type_text("xy")
        program.find_window(TITLE + "*")
        window.send_keys("ctrl+z", "ctrl+y", "ctrl+s")
        program.find_window(TITLE)
        check(content_of(path) == b"xy\x82\xa0", f"the file holds {content_of(path)!r}")
        status = program.close(TITLE)
    check(status == 0, f"the program ended with status {status}")


def ctrl_keypad_1_types_nothing(session):
    """Ctrl with the keypad's 1 applies the first preset and types no "1"."""
    lines = with_values(default_settings_lines(version="1.4"), ShortCutFlg="True",
                        Left="40", Top="40", Width="600", Height="300")
    lines += ["FontName_F1=IPAGothic", "FontSize_F1=24", "StFontSize_F1=12"]
    folder = session.folder(settings_bytes(lines))
    path = file_in(folder, b"\x82\xa0")
    with session.start(folder, path) as program:
        window = program.find_window(TITLE)
        window.type_text("x")
        program.find_window(TITLE + "*")
        window.send_keysym("KP_1", "ctrl")
        window.send_keys("ctrl+s")
        program.find_window(TITLE)
        check(content_of(path) == b"x\x82\xa0", f"the file holds {content_of(path)!r}")
        status = program.close(TITLE)
    check(status == 0, f"the program ended with status {status}")
    settings = folder.read_settings().decode("cp932").split("\r\n")
    check("FontName=IPAGothic" in settings and "FontSize=24" in settings,
          f"the preset was not applied: {settings[:6]}")


if __name__ == "__main__":
    run_cases({
        "ctrl_s_saves": ctrl_s_saves,
        "ctrl_y_redoes": ctrl_y_redoes,
        "ctrl_keypad_1_types_nothing": ctrl_keypad_1_types_nothing,
    })
