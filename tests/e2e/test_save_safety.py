"""Saving in the real window: a file the user refused to overwrite is
never written afterwards."""

import os

from quorvin_e2e import check, read_file, run_cases

SAVE_AS_TITLE = "出力ﾌｧｲﾙの選択"


def choose_in_file_dialog(program, path):
    """Types the path into the open save dialog and confirms it."""
    dialog = program.find_window(SAVE_AS_TITLE)
    dialog.send_keys("ctrl+a")
    # In pieces of a few different characters: each needs a spare key.
    piece = ""
    for character in path:
        if len(set(piece + character)) > 12:
            dialog.type_text(piece)
            piece = ""
        piece += character
    dialog.type_text(piece)
    dialog.send_keys("Return")


def declined_save_as_then_save_keeps_the_file(session):
    """名前を付けて保存 onto an existing file, いいえ to the overwrite
    question, then 上書き保存: the file stays byte for byte as it was, and
    上書き保存 asks for a name again."""
    folder = session.folder()
    existing = os.path.join(folder.path, "keep.txt")
    original = b"\x82\xa0 keep me\r\n\xed\x40\xff"
    with open(existing, "wb") as file:
        file.write(original)

    with session.start(folder) as program:
        window = program.find_window("Quorvin")
        window.type_text("new")
        # The title now carries "*": the message boxes are the only
        # windows titled "Quorvin".
        program.find_window("Quorvin*")
        window.send_keys("alt+f", "a")                # 名前を付けて保存(&A)
        choose_in_file_dialog(program, existing)
        # The overwrite question: Escape answers with いいえ.
        program.find_window("Quorvin").send_keys("Escape")
        main = program.find_window("Quorvin*")
        main.send_keys("alt+f", "s")                  # 上書き保存(&S)
        # No name yet: the save dialog comes again. Cancelled, nothing is written.
        program.find_window(SAVE_AS_TITLE).send_keys("Escape")
        program.find_window("Quorvin*")
        check(read_file(existing) == original, "the declined file was written")

        # Closing with unsaved text asks; いいえ closes without saving.
        status = program.close_without_saving()
    check(status == 0, f"the program ended with status {status}")
    check(read_file(existing) == original, "the declined file was written at exit")
    check(os.listdir(folder.path).count("keep.txt") == 1, "the file is gone")


if __name__ == "__main__":
    run_cases({
        "declined_save_as_then_save_keeps_the_file": declined_save_as_then_save_keeps_the_file,
    })
