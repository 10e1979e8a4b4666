"""The character table in the real window: a Windows file holding 﨑 as
ED 95 (its NEC-selected code; code page 932 writes it anew as FA B1), its
first line selected, Ctrl+L: the table's copy (Ctrl+A, Ctrl+C) shows the
line's two characters, 﨑 with ED 95 in ファイル上のバイト. The window's place
is kept in the settings file, and a place that a hand-edited file puts off
the screen opens on it."""

from Xlib import X, error as xerror

from quorvin_e2e import (XServer, check, clipboard_contents, default_settings_lines, run_cases,
                         settings_bytes, settings_values, wait_until, with_values)

# 山﨑 (﨑 as ED 95), CR LF, あいう.
WINDOWS_FILE = bytes.fromhex("8E52ED95" "0D0A" "82A082A282A4")
TITLE = "Quorvin － yamazaki.txt"


def shown(window):
    """Whether the window is on the screen (Qt may destroy a closed one)."""
    try:
        return window.window.get_attributes().map_state == X.IsViewable
    except xerror.XError:
        return False


def table_shows_the_files_bytes(session):
    folder = session.folder()
    path = folder.write_file("yamazaki.txt", WINDOWS_FILE)
    display = session.xserver.display
    with session.start(folder, path) as program:
        window = program.find_window(TITLE)
        window.send_keys("ctrl+Home", "shift+End", "ctrl+l")
        table = program.find_window("文字一覧")
        table.send_keys("ctrl+a", "ctrl+c")
        copied = wait_until(lambda: clipboard_contents(display, "UTF8_STRING"), 5)
        check(copied is not None, "the table's copy put nothing on the clipboard")
        rows = [line.split("\t") for line in copied.decode().splitlines()]
        header = rows[0]
        check(header[:3] == ["文字", "Unicode", "Shift-JIS"] and "ファイル上のバイト" in header,
              f"the header is {header}")
        by_character = {row[0]: dict(zip(header, row)) for row in rows[1:]}
        check(sorted(by_character) == sorted(["山", "﨑"]),
              f"the table of the first line shows {sorted(by_character)}")
        saki = by_character["﨑"]
        check((saki["Unicode"], saki["Shift-JIS"], saki["ファイル上のバイト"])
              == ("U+FA11", "0xFAB1", "ED 95"),
              f"﨑 is shown as {saki}")
        check(by_character["山"]["ファイル上のバイト"] == "",
              f"山 is shown with file bytes {by_character['山']}")
        frame = table.frame()
        table.request_close()
        check(wait_until(lambda: not shown(table), 5), "the table's window did not close")
        status = program.close(TITLE)
    check(status == 0, f"the program ended with status {status}")
    values = settings_values(folder.read_settings())
    kept = tuple(int(values[key]) for key in ("ListLeft", "ListTop", "ListWidth", "ListHeight"))
    check(kept == tuple(frame), f"the settings keep the table's window at {kept}, not {frame}")


def table_kept_off_the_screen_opens_on_it(session):
    # ListLeft=32767: far right of every screen; the window is 640 × 360.
    settings = settings_bytes(with_values(
        default_settings_lines(version="1.4"), Left="100", Top="80", Width="600", Height="300",
        ListLeft="32767", ListTop="20", ListWidth="640", ListHeight="360"))
    folder = session.folder(settings)
    path = folder.write_file("yamazaki.txt", WINDOWS_FILE)
    with session.start(folder, path) as program:
        program.find_window(TITLE).send_keys("ctrl+l")
        table = program.find_window("文字一覧")
        screen_width, screen_height = XServer.SIZE

        def on_the_screen():
            left, top, width, height = table.frame()
            return left >= 0 and top >= 0 and left + width <= screen_width \
                and top + height <= screen_height

        check(wait_until(on_the_screen, 5),
              f"the table's window lies at {table.frame()}, beyond the {XServer.SIZE} screen")
        left, _, width, _ = table.frame()
        check(left + width == screen_width,
              f"the table's window at {table.frame()} was not moved only as far as needed")
        status = program.close(TITLE)
    check(status == 0, f"the program ended with status {status}")


if __name__ == "__main__":
    run_cases({
        "table_shows_the_files_bytes": table_shows_the_files_bytes,
        "table_kept_off_the_screen_opens_on_it": table_kept_off_the_screen_opens_on_it,
    })
