"""Files in the encodings a Japanese user meets open right in the real
window without reopening (the title names the encoding), and a line edited
and saved leaves every other byte of the file as it was."""

import os

from quorvin_e2e import (check, clipboard_contents, default_settings_lines, read_file,
                         run_cases, saved_again, settings_bytes, wait_until, with_values)

# A wide window without word wrap: Down and End move by the file's lines.
SETTINGS = settings_bytes(with_values(default_settings_lines(version="1.4"), Left="40",
                                      Top="40", Width="1000", Height="400",
                                      AutoReturn="False"))

# An EUC-JP file: prose, a line of code page 932's NEC and IBM characters
# (① 髙) and a kanji of JIS X 0212 (丂).
EUC_JP_LINES = ["日本語の文章を EUC-JP で書きました。", "二行目です。", None, "丂"]
EUC_JP_VENDOR_LINE = bytes.fromhex("ADA1FCE2A4CEB9D4")  # ①髙の行

# A mail in ISO-2022-JP with CR LF line ends, as mailers write it; one line
# leaves JIS X 0208 on across its line end and the next relies on it.
ISO_2022_JP_MAIL = (
    "件名: 打ち合わせ\r\n\r\n".encode("iso2022_jp")
    + "明日の打ち合わせは十時からです。\r\n".encode("iso2022_jp")
    + b"\x1b$B4A\r\n;z\x1b(B\r\n"
    + "よろしくお願いします。\r\n".encode("iso2022_jp"))


# 日本 and then "abc" in JIS X 0201 Roman (ESC ( J), a set the next line
# relies on: its 5C is ¥, not a backslash.
ISO_2022_JP_ROMAN = bytes.fromhex("1B2442467C4B5C 1B284A 616263 0A 5C646566 1B2842 0A")


def euc_jp_file():
    lines = [EUC_JP_VENDOR_LINE if line is None else line.encode("euc_jp")
             for line in EUC_JP_LINES]
    return b"\n".join(lines) + b"\n"


def edit_line_and_save(session, name, data, line, typed, encoding):
    """Opens the file, types at the end of the line given (from 1), saves
    with 上書き保存 and returns the bytes saved."""
    folder = session.folder(SETTINGS)
    path = folder.write_file(name, data)
    before = os.stat(path)
    title = f"Quorvin － {name} ({encoding})"
    with session.start(folder, path) as program:
        window = program.find_window(title)
        window.send_keys("ctrl+Home", *(["Down"] * (line - 1)), "End")
        window.type_text(typed)
        window = program.find_window(title + "*")
        window.send_keys("alt+f", "s")                # 上書き保存(&S)
        check(saved_again(path, before), "the file was not saved")
        program.find_window(title)
        status = program.close(title)
    check(status == 0, f"the program ended with status {status}")
    return read_file(path)


def euc_jp_file_edited(session):
    """An EUC-JP file opens as EUC-JP; a line edited and saved, every other
    line keeps its bytes (the NEC and IBM codes and JIS X 0212 too)."""
    data = euc_jp_file()
    saved = edit_line_and_save(session, "euc.txt", data, 2, "追記", "EUC-JP")
    expected = data.replace("二行目です。".encode("euc_jp"),
                            "二行目です。追記".encode("euc_jp"))
    check(saved == expected, f"saved as {saved.hex(' ')}")


def iso_2022_jp_mail_edited(session):
    """A mail in ISO-2022-JP opens as ISO-2022-JP; a line edited and saved,
    every other line keeps its bytes and its escape sequences."""
    saved = edit_line_and_save(session, "mail.txt", ISO_2022_JP_MAIL, 3, "追記",
                               "ISO-2022-JP")
    expected = ISO_2022_JP_MAIL.replace(
        "明日の打ち合わせは十時からです。".encode("iso2022_jp"),
        "明日の打ち合わせは十時からです。追記".encode("iso2022_jp"))
    check(saved == expected, f"saved as {saved.hex(' ')}")


def iso_2022_jp_roman_set_kept(session):
    """An ISO-2022-JP file whose first line leaves JIS X 0201 Roman on: the
    second line shows ¥ where the file holds 5C, and "q" typed at the end
    of the first line and saved leaves the second line reading ¥def, as
    every decoder reads it."""
    folder = session.folder(SETTINGS)
    path = folder.write_file("roman.txt", ISO_2022_JP_ROMAN)
    title = "Quorvin － roman.txt (ISO-2022-JP)"
    with session.start(folder, path) as program:
        window = program.find_window(title)
        window.send_keys("ctrl+Home", "Down", "shift+End", "ctrl+c")
        copied = wait_until(lambda: clipboard_contents(session.xserver.display, "UTF8_STRING"),
                            5)
        check(copied == "¥def".encode("utf-8"), f"the program shows {copied!r}")
        status = program.close(title)
    check(status == 0, f"the program ended with status {status}")

    saved = edit_line_and_save(session, "roman.txt", ISO_2022_JP_ROMAN, 1, "q", "ISO-2022-JP")
    check(saved.decode("iso2022_jp") == "日本abcq\n¥def\n", f"saved as {saved.hex(' ')}")
    check(saved.endswith(bytes.fromhex("0A 5C646566 1B2842 0A")),
          f"the second line's bytes changed: {saved.hex(' ')}")


def cafe_in_utf8_opens_as_utf8(session):
    """"café résumé" in UTF-8 (two-byte sequences only) opens as UTF-8, and
    its text is what was written, as the program's own Copy shows."""
    folder = session.folder(SETTINGS)
    text = "café résumé"
    path = folder.write_file("cafe.txt", (text + "\n").encode("utf-8"))
    title = "Quorvin － cafe.txt (UTF-8)"
    with session.start(folder, path) as program:
        window = program.find_window(title)
        window.send_keys("ctrl+Home", "shift+End", "ctrl+c")
        copied = wait_until(lambda: clipboard_contents(session.xserver.display, "UTF8_STRING"),
                            5)
        check(copied == text.encode("utf-8"), f"the program shows {copied!r}")
        status = program.close(title)
    check(status == 0, f"the program ended with status {status}")


if __name__ == "__main__":
    run_cases({
        "euc_jp_file_edited": euc_jp_file_edited,
        "iso_2022_jp_mail_edited": iso_2022_jp_mail_edited,
        "iso_2022_jp_roman_set_kept": iso_2022_jp_roman_set_kept,
        "cafe_in_utf8_opens_as_utf8": cafe_in_utf8_opens_as_utf8,
    })
