"""The main window's geometry on a desktop with a window manager: what one
run saves, the next run opens with and saves again, unchanged."""

from quorvin_e2e import (XServer, check, default_settings_lines, run_cases,
                         settings_bytes, settings_values, wait_until, with_values)

GEOMETRY_KEYS = ("Left", "Top", "Width", "Height", "State")
CYCLES = 3
MEGABYTE_LIMIT = 200


def saved_geometry(folder):
    values = settings_values(folder.read_settings())
    return {key: values[key] for key in GEOMETRY_KEYS}


def keeps_geometry(session, state, settings=None):
    """Starts and closes the program CYCLES times; each run saves exactly
    the geometry the one before saved."""
    folder = session.folder(settings=settings)
    viewable = state != "1"
    previous = None
    for cycle in range(1, CYCLES + 1):
        with session.start(folder) as program:
            status = program.close(viewable=viewable)
        check(status == 0, f"run {cycle} ended with status {status}")
        saved = saved_geometry(folder)
        check(saved["State"] == state, f"run {cycle} saved State={saved['State']}")
        if previous is not None:
            check(saved == previous, f"run {cycle} saved {saved}, the run before {previous}")
        previous = saved


def prepared(**values):
    return settings_bytes(with_values(default_settings_lines(version="1.4"), **values))


def first_start_keeps_geometry(session):
    keeps_geometry(session, "0")


def normal_keeps_geometry(session):
    keeps_geometry(session, "0", prepared(Left="100", Top="80", Width="600", Height="300"))


def maximised_keeps_geometry(session):
    keeps_geometry(session, "2",
                   prepared(Left="100", Top="80", Width="600", Height="300", State="2"))


def minimised_keeps_geometry(session):
    keeps_geometry(session, "1",
                   prepared(Left="100", Top="80", Width="600", Height="300", State="1"))


def maximised_restores_to_its_saved_frame(session):
    """A window that opens maximised and is restored by the user takes the
    outer frame it was saved with; maximised again and closed, it saves that
    frame once more."""
    saved = prepared(Left="100", Top="80", Width="600", Height="300", State="2")
    folder = session.folder(settings=saved)
    wanted = (100, 80, 600, 300)
    with session.start(folder) as program:
        window = program.find_window()
        window.set_maximised(False)
        check(wait_until(lambda: window.frame() == wanted, 5),
              f"restored to {window.frame()}, expected {wanted}")
        window.set_maximised(True)
        check(wait_until(lambda: window.frame() != wanted, 5), "the window was not maximised")
        window.request_close()
        status = program.wait_exit()
    check(status == 0, f"the program ended with status {status}")
    expected = {"Left": "100", "Top": "80", "Width": "600", "Height": "300", "State": "2"}
    check(saved_geometry(folder) == expected, f"saved {saved_geometry(folder)}")


def huge_size_fits_the_screen(session):
    """A saved size of 32767 x 32767 opens a window within the screen, at
    a modest memory cost, and saves a size the screen can hold."""
    folder = session.folder(settings=prepared(Left="40", Top="30", Width="32767",
                                              Height="32767"))
    screen_width, screen_height = XServer.SIZE
    with session.start(folder) as program:
        window = program.find_window()

        def placed():
            x, y, width, height = window.frame()
            inside = x >= 0 and y >= 0 and x + width <= screen_width \
                and y + height <= screen_height
            return inside and (x, y, width, height)

        check(wait_until(placed, 5), f"the window is not within the screen: {window.frame()}")
        megabytes = program.resident_megabytes()
        check(megabytes < MEGABYTE_LIMIT, f"the program takes {megabytes:.0f} MB")
        window.request_close()
        status = program.wait_exit()
    check(status == 0, f"the program ended with status {status}")
    saved = saved_geometry(folder)
    check(0 < int(saved["Width"]) <= screen_width and 0 < int(saved["Height"]) <= screen_height,
          f"the window was saved at {saved['Width']} x {saved['Height']}")


if __name__ == "__main__":
    run_cases({
        "first_start_keeps_geometry": first_start_keeps_geometry,
        "normal_keeps_geometry": normal_keeps_geometry,
        "maximised_keeps_geometry": maximised_keeps_geometry,
        "minimised_keeps_geometry": minimised_keeps_geometry,
        "maximised_restores_to_its_saved_frame": maximised_restores_to_its_saved_frame,
        "huge_size_fits_the_screen": huge_size_fits_the_screen,
    })
