"""The character check in the real window: with the check on for mail,
a half-width katakana typed is reached by F8, and the status strip
describes it."""

from quorvin_e2e import (check, clipboard_contents, default_settings_lines, run_cases,
                         settings_bytes, settings_values, wait_until, with_values)
from test_caret import STRIP_ROW_FROM_BOTTOM, UNICODE_LABEL_X, find_popup, settled_size

CHECK_FOR_MAIL = settings_bytes(with_values(default_settings_lines(version="1.4"),
                                            CheckFlg="True", CheckTarget="mail"))


def f8_reaches_half_width_katakana(session):
    """Typed あいｶう, Ctrl+Home, then F8: the caret stands after ｶ, the one
    character ISO-2022-JP cannot carry, and the strip says UniCode:0xFF76,
    as its popup Copy shows."""
    folder = session.folder(settings=CHECK_FOR_MAIL)
    display = session.xserver.display
    with session.start(folder) as program:
        window = program.find_window("Quorvin")
        window.type_text("あいｶう")
        window.send_keys("ctrl+Home", "F8")
        _, height = settled_size(window)
        window.click(UNICODE_LABEL_X, height - STRIP_ROW_FROM_BOTTOM, button=3)
        check(wait_until(lambda: find_popup(program), 5),
              "the label's popup menu did not open: the strip describes no character")
        window.send_keys("c")
        caption = wait_until(lambda: clipboard_contents(display, "UTF8_STRING"), 5)
        check(caption == "UniCode:0xFF76".encode(), f"the strip says {caption!r}")
        status = program.close_without_saving()
    check(status == 0, f"the program ended with status {status}")
    values = settings_values(folder.read_settings())
    check((values["CheckFlg"], values["CheckTarget"]) == ("True", "mail"),
          f"the settings keep {values['CheckFlg']} / {values['CheckTarget']}")


if __name__ == "__main__":
    run_cases({
        "f8_reaches_half_width_katakana": f8_reaches_half_width_katakana,
    })
