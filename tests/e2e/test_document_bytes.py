"""Saving in the real window keeps the bytes of every line the user did not
touch: a line the text box shows as two, and a line of the same text as
the one deleted above it."""

import os

from quorvin_e2e import check, read_file, run_cases, saved_again


def separator_file_saved_untouched(session):
    """A UTF-8 file holding U+2029 PARAGRAPH SEPARATOR, which the text box
    shows as a line break: saved untouched, it is byte for byte the file."""
    folder = session.folder()
    data = bytes.fromhex("E38182 E280A9 41 0A 42 0A 43")
    path = folder.write_file("a.txt", data)
    before = os.stat(path)
    with session.start(folder, path) as program:
        window = program.find_window("Quorvin － a.txt (UTF-8)")
        window.send_keys("alt+f", "s")                # 上書き保存(&S)
        check(saved_again(path, before), "the file was not saved")
        status = program.close("Quorvin － a.txt (UTF-8)")
    check(status == 0, f"the program ended with status {status}")
    check(read_file(path) == data, f"the file changed: {read_file(path).hex(' ')}")


def twin_line_deleted_above(session):
    """A Shift-JIS file whose first two lines hold 纊, once as ED40 and once
    as FA5C: the first line deleted and saved, the second keeps FA5C."""
    folder = session.folder()
    path = folder.write_file("twins.txt", bytes.fromhex("ED40 0D0A FA5C 0D0A 41"))
    with session.start(folder, path) as program:
        window = program.find_window("Quorvin － twins.txt")
        window.send_keys("ctrl+Home", "shift+Down", "Delete")
        window = program.find_window("Quorvin － twins.txt*")
        window.send_keys("alt+f", "s")                # 上書き保存(&S)
        program.find_window("Quorvin － twins.txt")
        status = program.close("Quorvin － twins.txt")
    check(status == 0, f"the program ended with status {status}")
    saved = read_file(path)
    check(saved == bytes.fromhex("FA5C 0D0A 41"), f"saved as {saved.hex(' ')}")


if __name__ == "__main__":
    run_cases({
        "separator_file_saved_untouched": separator_file_saved_untouched,
        "twin_line_deleted_above": twin_line_deleted_above,
    })
