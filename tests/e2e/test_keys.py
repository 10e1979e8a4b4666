"""Keys in the real window: the desktop's usual keys on the menu entries,
and a key that runs a command types nothing."""

from quorvin_e2e import (check, default_settings_lines, read_file, run_cases, settings_bytes,
                         with_values)

TITLE = "Quorvin － a.txt"


def saved_after(session, original, edit, settings=None):
    """Opens a.txt holding the original bytes, types "x" before them, makes
    the edit in the window, which ends with the file saved (its title loses
    its "*"), and closes the window. Returns the bytes of the file then and
    the program's folder."""
    folder = session.folder(settings)
    path = folder.write_file("a.txt", original)
    with session.start(folder, path) as program:
        window = program.find_window(TITLE)
        window.type_text("x")
        program.find_window(TITLE + "*")
        edit(window)
        program.find_window(TITLE)
        status = program.close(TITLE)
    check(status == 0, f"the program ended with status {status}")
    return read_file(path), folder


def ctrl_s_saves(session):
    """Ctrl+S writes the document over its file, as 上書き保存 does."""
    saved, _ = saved_after(session, b"\x82\xa0\r\n", lambda window: window.send_keys("ctrl+s"))
    check(saved == b"x\x82\xa0\r\n", f"the file holds {saved!r}")


def ctrl_y_redoes(session):
    """Ctrl+Z takes the typing back and Ctrl+Y puts it back again, as in
    other desktops' editors; Ctrl+S then saves it."""
    saved, _ = saved_after(session, b"\x82\xa0",
                           lambda window: window.send_keys("ctrl+z", "ctrl+y", "ctrl+s"))
    check(saved == b"x\x82\xa0", f"the file holds {saved!r}")


def ctrl_keypad_1_types_nothing(session):
    """Ctrl with the keypad's 1 applies the first preset and types no "1"."""
    lines = with_values(default_settings_lines(version="1.4"), ShortCutFlg="True",
                        Left="40", Top="40", Width="600", Height="300")
    lines += ["FontName_F1=IPAGothic", "FontSize_F1=24", "StFontSize_F1=12"]

    def preset_then_save(window):
        window.send_keysym("KP_1", "ctrl")
        window.send_keys("ctrl+s")

    saved, folder = saved_after(session, b"\x82\xa0", preset_then_save, settings_bytes(lines))
    check(saved == b"x\x82\xa0", f"the file holds {saved!r}")
    settings = folder.read_settings().decode("cp932").split("\r\n")
    check("FontName=IPAGothic" in settings and "FontSize=24" in settings,
          f"the preset was not applied: {settings[:6]}")


if __name__ == "__main__":
    run_cases({
        "ctrl_s_saves": ctrl_s_saves,
        "ctrl_y_redoes": ctrl_y_redoes,
        "ctrl_keypad_1_types_nothing": ctrl_keypad_1_types_nothing,
    })
