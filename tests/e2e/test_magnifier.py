"""The magnifier window as the real program opens and closes it."""

from quorvin_e2e import (check, clipboard_contents, default_settings_lines, run_cases,
                         settings_bytes, settings_values, wait_until, with_values)

MAGNIFIER = "拡大ウィンドウ"

WITH_MAGNIFIER = settings_bytes(with_values(default_settings_lines(version="1.4"),
                                            ViewBigFlg="True"))


def open_at_start_closed_by_its_close_box(session):
    """Started with the magnifier on, the magnifier opens; closed by its own
    close box, the settings written at the end say it is off."""
    folder = session.folder(settings=WITH_MAGNIFIER)
    with session.start(folder) as program:
        program.find_window("Quorvin")
        program.find_window(MAGNIFIER).request_close()
        status = program.close()
    check(status == 0, f"the program ended with status {status}")
    values = settings_values(folder.read_settings())
    check(values["ViewBigFlg"] == "False", f"ViewBigFlg={values['ViewBigFlg']}")


def open_at_close_stays_on(session):
    """Closing the main window while the magnifier is open keeps it on for
    the next start, with the magnifier's own geometry in the file."""
    folder = session.folder(settings=WITH_MAGNIFIER)
    with session.start(folder) as program:
        program.find_window(MAGNIFIER)
        status = program.close()
    check(status == 0, f"the program ended with status {status}")
    values = settings_values(folder.read_settings())
    check(values["ViewBigFlg"] == "True", f"ViewBigFlg={values['ViewBigFlg']}")
    check(int(values["BigWidth"]) > 0 and int(values["BigHeight"]) > 0,
          f"the magnifier was saved at {values['BigWidth']} x {values['BigHeight']}")


TEXT_TARGETS = {"UTF8_STRING", "STRING", "TEXT", "text/plain", "text/plain;charset=utf-8"}


def copy_in_magnifier_copies_the_picture(session):
    """Ctrl+C pressed while the magnifier is the active window puts its
    picture on the clipboard, and no text; the editor keeps its text."""
    folder = session.folder(settings=WITH_MAGNIFIER)
    path = folder.write_file("kanji.txt", "漢字".encode("cp932"))
    display = session.xserver.display
    with session.start(folder, path) as program:
        main = program.find_window("Quorvin － kanji.txt")
        main.send_keys("ctrl+a")
        program.find_window(MAGNIFIER).send_keys("ctrl+c")

        targets = wait_until(lambda: clipboard_contents(display, "TARGETS"), 5)
        check(targets, "the clipboard holds nothing")
        check(any(target.startswith("image/") for target in targets),
              f"the clipboard holds no picture: {targets}")
        check(not TEXT_TARGETS.intersection(targets), f"the clipboard holds text: {targets}")

        main.send_keys("ctrl+a", "ctrl+c")
        text = wait_until(lambda: clipboard_contents(display, "UTF8_STRING"), 5)
        check(text == "漢字".encode(), f"the editor holds {text!r}")
        status = program.close("Quorvin － kanji.txt")
    check(status == 0, f"the program ended with status {status}")


if __name__ == "__main__":
    run_cases({
        "open_at_start_closed_by_its_close_box": open_at_start_closed_by_its_close_box,
        "open_at_close_stays_on": open_at_close_stays_on,
        "copy_in_magnifier_copies_the_picture": copy_in_magnifier_copies_the_picture,
    })
