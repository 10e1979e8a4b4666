"""The magnifier window as the real program opens and closes it."""

from quorvin_e2e import (check, default_settings_lines, run_cases, settings_bytes,
                         settings_values, with_values)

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


if __name__ == "__main__":
    run_cases({
        "open_at_start_closed_by_its_close_box": open_at_start_closed_by_its_close_box,
        "open_at_close_stays_on": open_at_close_stays_on,
    })
