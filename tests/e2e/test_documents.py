"""The file named on the command line, as the real program opens it."""

import os

from quorvin_e2e import check, read_file, run_cases, saved_again


def file_with_a_blank(session):
    """The arguments are joined by one blank into one path: a file whose
    name holds a blank opens even when the shell split it in two."""
    folder = session.folder()
    path = folder.write_file("my notes.txt", b"\x82\xa0\r\n")
    first, second = path.split(" ")
    with session.start(folder, first, second) as program:
        program.find_window("Quorvin － my notes.txt")
        status = program.close("Quorvin － my notes.txt")
    check(status == 0, f"the program ended with status {status}")
    check(read_file(path) == b"\x82\xa0\r\n", "the file changed")


def path_naming_nothing(session):
    """A path that names no file leaves the editor empty, titled "Quorvin"."""
    folder = session.folder()
    session.run_and_close(folder, os.path.join(folder.path, "missing.txt"))


def relative_path_saves_in_its_own_folder(session):
    """`quorvin sub/small.txt` from the parent folder, typing, 名前を付けて
    保存 and Enter on the name offered, はい to replacing it: the file in
    sub/ takes the text, and no copy appears in the working folder."""
    folder = session.folder()
    os.mkdir(os.path.join(folder.path, "sub"))
    path = os.path.join(folder.path, "sub", "small.txt")
    with open(path, "wb") as file:
        file.write(b"old\r\n")
    before = os.stat(path)
    with session.start(folder, "sub/small.txt") as program:
        window = program.find_window("Quorvin － small.txt")
        window.send_keys("ctrl+End")
        window.type_text("new")
        program.find_window("Quorvin － small.txt*")
        window.send_keys("alt+f", "a")                 # 名前を付けて保存(&A)
        program.find_window("出力ﾌｧｲﾙの選択").send_keys("Return")
        program.find_window("Quorvin").send_keys("alt+y")  # replace it: はい
        check(saved_again(path, before), "the file in sub/ was not written")
        program.find_window("Quorvin － small.txt")
        status = program.close("Quorvin － small.txt")
    check(status == 0, f"the program ended with status {status}")
    check(read_file(path) == b"old\r\nnew", f"sub/small.txt holds {read_file(path)!r}")
    check(not os.path.exists(os.path.join(folder.path, "small.txt")),
          "a copy was written to the working folder")


def shift_jis_name_opens_and_saves(session):
    """A file whose name is Shift-JIS (日本.txt, as a zip archive made on
    Windows unpacks it) opens from the command line by its bytes, is
    named readably in the title, and Ctrl+S writes it under the same name."""
    folder = session.folder()
    name = b"\x93\xfa\x96\x7b.txt"
    path = os.path.join(os.fsencode(folder.path), name)
    with open(path, "wb") as file:
        file.write(b"\x82\xa0\r\n")
    before = os.stat(path)
    with session.start(folder, name) as program:
        window = program.find_window("Quorvin － 日本.txt")
        window.send_keys("ctrl+End")
        window.type_text("x")
        program.find_window("Quorvin － 日本.txt*").send_keys("ctrl+s")
        check(saved_again(path, before), "the file was not written")
        status = program.close("Quorvin － 日本.txt")
    check(status == 0, f"the program ended with status {status}")
    with open(path, "rb") as file:
        saved = file.read()
    check(saved == b"\x82\xa0\r\nx", f"the file holds {saved!r}")
    check(os.listdir(os.fsencode(folder.path)).count(name) == 1, "the name changed")


if __name__ == "__main__":
    run_cases({
        "file_with_a_blank": file_with_a_blank,
        "path_naming_nothing": path_naming_nothing,
        "relative_path_saves_in_its_own_folder": relative_path_saves_in_its_own_folder,
        "shift_jis_name_opens_and_saves": shift_jis_name_opens_and_saves,
    })
