"""The caret in the real window: every code point can stand before it and
be described by the status strip."""

import os
import time

from Xlib import X, error as xerror

from quorvin_e2e import (check, clipboard_contents, run_cases, top_level_windows, wait_until,
                         window_pid)

# Where the Unicode label sits: the first row of the strip at the bottom of
# the client area, just right of the narrow character label.
UNICODE_LABEL_X = 80
STRIP_ROW_FROM_BOTTOM = 8


def left_from_the_end_of_ga_describes_ka(session):
    """In ｶﾞ (two half-width characters, shaped as one), Left from the end
    puts the caret between ｶ and ﾞ: the strip says UniCode:0xFF76, as its
    popup Copy shows."""
    folder = session.folder()
    path = os.path.join(folder.path, "ga.txt")
    with open(path, "wb") as file:
        file.write("ｶﾞ".encode("cp932"))
    title = "Quorvin － ga.txt"
    display = session.xserver.display
    with session.start(folder, path) as program:
        window = program.find_window(title)
        window.send_keys("ctrl+End", "Left")
        _, height = settled_size(window)
        window.click(UNICODE_LABEL_X, height - STRIP_ROW_FROM_BOTTOM, button=3)
        menu = wait_until(lambda: find_popup(program), 5)
        check(menu, "the label's popup menu did not open: the strip describes no character")
        window.send_keys("c")
        caption = wait_until(lambda: clipboard_contents(display, "UTF8_STRING"), 5)
        check(caption == "UniCode:0xFF76".encode(), f"the strip says {caption!r}")
        status = program.close(title)
    check(status == 0, f"the program ended with status {status}")


def settled_size(window, timeout=5.0, quiet=0.6):
    """The window's size once it has stopped changing: the program fits its
    client area to the window manager's frame for a moment after it
    appears, so a size read at once may be gone by the time of a click."""
    deadline = time.monotonic() + timeout
    size = window.size()
    while time.monotonic() < deadline:
        time.sleep(quiet)
        now = window.size()
        if now == size:
            return size
        size = now
    return size


def find_popup(program):
    """Whether a popup menu of the program is open (an override-redirect
    window of its own that is viewable)."""
    display = program.xserver.display
    for window in top_level_windows(display):
        try:
            attributes = window.get_attributes()
        except xerror.XError:
            continue
        if attributes.override_redirect and attributes.map_state == X.IsViewable \
                and window_pid(display, window) == program.process.pid:
            return True
    return False


if __name__ == "__main__":
    run_cases({
        "left_from_the_end_of_ga_describes_ka": left_from_the_end_of_ga_describes_ka,
    })
