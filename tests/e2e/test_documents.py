"""The file named on the command line, as the real program opens it."""

import os

from quorvin_e2e import check, read_file, run_cases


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


if __name__ == "__main__":
    run_cases({
        "file_with_a_blank": file_with_a_blank,
        "path_naming_nothing": path_naming_nothing,
    })
