"""The harness itself, on a window of its own: keys sent through XTest and
close requests arrive as a user's and a window manager's would."""

import time

from Xlib import X, XK

from quorvin_e2e import (WINDOW_TIMEOUT, Window, check, clipboard_contents, run_cases,
                         wait_until)


def own_window(display):
    """A mapped window of the test's own that takes key events and speaks
    the WM_DELETE_WINDOW protocol."""
    screen = display.screen()
    window = screen.root.create_window(
        10, 10, 200, 100, 0, screen.root_depth,
        event_mask=X.KeyPressMask | X.StructureNotifyMask)
    window.set_wm_protocols([display.intern_atom("WM_DELETE_WINDOW")])
    window.map()
    display.sync()
    # A window manager maps the window in a frame of its own when it is ready;
    # the window is there once it is viewable.
    check(wait_until(lambda: window.get_attributes().map_state == X.IsViewable, WINDOW_TIMEOUT),
          "the window was not mapped")
    return window


def next_event(display, wanted, timeout=WINDOW_TIMEOUT):
    """The next event that satisfies wanted, or None when none comes."""
    def poll():
        while display.pending_events():
            event = display.next_event()
            if wanted(event):
                return event
        return None
    return wait_until(poll, timeout)


def keys_reach_window(session):
    display = session.xserver.display
    window = own_window(display)
    Window(display, window).send_keys("a", "A", "ctrl+1", "Escape")

    modifiers = {XK.XK_Shift_L, XK.XK_Control_L}
    received = []
    while len(received) < 4:
        event = next_event(display, lambda e: e.type == X.KeyPress, timeout=2)
        check(event is not None, f"only these keys arrived: {received}")
        shifted = 1 if event.state & X.ShiftMask else 0
        keysym = display.keycode_to_keysym(event.detail, shifted)
        if keysym not in modifiers:
            received.append((keysym, bool(event.state & X.ControlMask)))
    expected = [(XK.XK_a, False), (XK.XK_A, False), (XK.XK_1, True), (XK.XK_Escape, False)]
    check(received == expected, f"the keys arrived as {received}, expected {expected}")


def close_request_reaches_window(session):
    display = session.xserver.display
    window = own_window(display)
    started = time.monotonic()
    Window(display, window).request_close()
    event = next_event(display, lambda e: e.type == X.ClientMessage)
    check(event is not None, "no client message arrived")
    check(event.client_type == display.intern_atom("WM_PROTOCOLS"),
          f"the message is of type {display.get_atom_name(event.client_type)}")
    check(event.data[1][0] == display.intern_atom("WM_DELETE_WINDOW"),
          f"the message carries {display.get_atom_name(event.data[1][0])}")
    check(time.monotonic() - started < WINDOW_TIMEOUT, "the message came late")


def typed_text_reaches_program(session):
    """Japanese text typed through the keyboard arrives whole and in order,
    as the program's own Copy shows."""
    text = "漢字ｶﾞ漢"
    with session.start(session.folder()) as program:
        window = program.find_window()
        window.type_text(text)
        window.send_keys("ctrl+a", "ctrl+c")
        copied = wait_until(lambda: clipboard_contents(session.xserver.display, "UTF8_STRING"),
                            WINDOW_TIMEOUT)
        check(copied == text.encode(), f"the program got {copied!r}")
        status = program.close_without_saving()
    check(status == 0, f"the program ended with status {status}")


if __name__ == "__main__":
    run_cases({
        "keys_reach_window": keys_reach_window,
        "close_request_reaches_window": close_request_reaches_window,
        "typed_text_reaches_program": typed_text_reaches_program,
    })
