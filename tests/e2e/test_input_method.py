"""IMEを自動でON with the real input-method frameworks: IBus with Anthy and
fcitx5 with Anthy, each on a session bus of the case's own. Checked, the
program switches Japanese input on whenever its text box gets the focus,
so romaji typed into it become Japanese; unchecked, it leaves the input
method alone. Without any framework, start-up and focus changes go on as
without the switch.

The program writes a debug trace when it has switched (QT_LOGGING_RULES
below); the cases wait for it before they type, as a user waits for the
input method's mode to show."""

import contextlib

from input_methods import IBus, Fcitx5, SessionBus
from quorvin_e2e import (NO_SESSION_BUS, WINDOW_TIMEOUT, check, clipboard_contents,
                         default_settings_lines, run_cases, settings_bytes, unicode_caption,
                         wait_until, with_values)

# The engine may be started by the first switch, which takes a while on a
# busy machine.
SWITCH_TIMEOUT = 45.0

LOG_RULES = {"QT_LOGGING_RULES": "quorvin.inputmethod.debug=true"}
FAILURE_LOGGED = "Japanese input was not switched on"

MAGNIFIER = "拡大ウィンドウ"


def settings(**values):
    return settings_bytes(with_values(default_settings_lines(version="1.4"), **values))


def document_text(window):
    """The whole text of the editor, as its own Select All and Copy put it
    on the clipboard."""
    before = clipboard_contents(window.display, "UTF8_STRING")
    window.send_keys("ctrl+a", "ctrl+c")

    def copied():
        contents = clipboard_contents(window.display, "UTF8_STRING")
        return contents if contents is not None and contents != before else None

    text = wait_until(copied, WINDOW_TIMEOUT)
    check(text is not None, "Copy put nothing new on the clipboard")
    return text.decode()


class _IBusCase:
    framework = IBus
    # Written once the engine is in hiragana input.
    switched = "IBus: hiragana input on"

    @staticmethod
    def switch_off(framework):
        framework.set_engine("xkb:us::eng")


class _Fcitx5Case:
    framework = Fcitx5
    switched = "fcitx5: State 2"

    @staticmethod
    def switch_off(framework):
        framework.deactivate()


def types_japanese_when_checked(kind):
    def case(session):
        """Checked (the default), the box gets the focus at start-up and
        the input method is on: nihongo and Return give にほんご, and the
        strip describes ご."""
        with SessionBus() as bus, kind.framework(session.xserver, bus) as framework:
            folder = session.folder()
            environment = {**framework.program_environment(), **LOG_RULES}
            with session.start(folder, environment=environment) as program:
                window = program.find_window(timeout=SWITCH_TIMEOUT)
                program.wait_for_output(kind.switched, 1, SWITCH_TIMEOUT)
                # Switching the input method on is no edit: no "*" in the title.
                check(window.title() == "Quorvin", f"the title is {window.title()!r}")
                window.send_keys(*"nihongo", "Return")
                caption = unicode_caption(program, window)
                check(caption == "UniCode:0x3054", f"the strip says {caption!r}")
                text = document_text(window)
                check(text == "にほんご", f"the editor holds {text!r}")
                check(FAILURE_LOGGED not in program.output(), "a failure was logged")
                status = program.close_without_saving()
        check(status == 0, f"the program ended with status {status}")
    return case


def leaves_the_input_method_alone_when_unchecked(kind):
    def case(session):
        """Unchecked, the program asks nothing of the input method, which is
        off: a stays a."""
        with SessionBus() as bus, kind.framework(session.xserver, bus) as framework:
            folder = session.folder(settings=settings(ImeFlg="False"))
            environment = {**framework.program_environment(), **LOG_RULES}
            with session.start(folder, environment=environment) as program:
                window = program.find_window(timeout=SWITCH_TIMEOUT)
                window.send_keys("a")
                text = document_text(window)
                check(text == "a", f"the editor holds {text!r}")
                output = program.output()
                check("quorvin.inputmethod" not in output,
                      f"the program talked to the input method:\n{output}")
                status = program.close_without_saving()
        check(status == 0, f"the program ended with status {status}")
    return case


def switches_on_again_after_the_magnifier(kind):
    def case(session):
        """The user switches the input method off and clicks into the
        magnifier; clicking back into the editor switches Japanese input on
        again."""
        with SessionBus() as bus, kind.framework(session.xserver, bus) as framework:
            folder = session.folder(settings=settings(ViewBigFlg="True"))
            environment = {**framework.program_environment(), **LOG_RULES}
            with session.start(folder, environment=environment) as program:
                program.wait_for_output(kind.switched, 1, SWITCH_TIMEOUT)
                window = program.find_window(timeout=SWITCH_TIMEOUT)
                magnifier = program.find_window(MAGNIFIER)

                kind.switch_off(framework)
                window.send_keys("x")
                check(document_text(window) == "x", "the input method did not switch off")
                window.send_keys("BackSpace")
                switched = program.output().count(kind.switched)

                width, height = magnifier.size()
                magnifier.click(width // 2, height // 2)
                window.click(120, 80)  # into the text
                program.wait_for_output(kind.switched, switched + 1, SWITCH_TIMEOUT)
                window.send_keys(*"nihongo", "Return")
                text = document_text(window)
                check(text == "にほんご", f"the editor holds {text!r}")
                status = program.close_without_saving()
        check(status == 0, f"the program ended with status {status}")
    return case


def focus_changes_without_a_framework(environment, session_bus=False):
    def case(session):
        """With IMEを自動でON checked but no framework to switch (no bus, Qt's
        IBus module without its daemon, Qt's fcitx5 module without fcitx5),
        typing, the magnifier and coming back work as ever, without a
        message or a logged failure; a framework that the session bus could
        start from its service file stays unstarted."""
        with contextlib.ExitStack() as stack:
            bus = stack.enter_context(SessionBus()) if session_bus else None
            bus_environment = bus.environment() if bus else {}
            folder = session.folder(settings=settings(ViewBigFlg="True"))
            program = stack.enter_context(session.start(
                folder, environment={**environment, **bus_environment, **LOG_RULES}))
            window = program.find_window(timeout=SWITCH_TIMEOUT)
            magnifier = program.find_window(MAGNIFIER)
            window.send_keys("a")
            width, height = magnifier.size()
            magnifier.click(width // 2, height // 2)
            window.click(120, 80)
            window.send_keys("End", "b")
            text = document_text(window)
            check(text == "ab", f"the editor holds {text!r}")
            output = program.output()
            check(FAILURE_LOGGED not in output, f"a failure was logged:\n{output}")
            if bus:
                program.wait_for_output("fcitx5: not running")
                check(not bus.has_owner("org.fcitx.Fcitx5"), "the switch started fcitx5")
            status = program.close_without_saving()
        check(status == 0, f"the program ended with status {status}")
    return case


def ibus_without_qt_module_switches_the_engine(session):
    """Without an input-method module (as on a Wayland desktop, where the
    compositor hands the keys to the input method) the program reaches IBus
    through the address file IBus writes, on a connection of its own: it
    switches IBus's engine to Anthy. (Hiragana input it cannot set: IBus
    takes that only from the connection that made the input context.)"""
    with SessionBus() as bus, IBus(session.xserver, bus) as framework:
        check(framework.engine() is None, f"IBus starts with {framework.engine()}")
        environment = {**bus.environment(), "IBUS_ADDRESS_FILE": framework.address_file,
                       **LOG_RULES}
        with session.start(session.folder(), environment=environment) as program:
            program.find_window(timeout=SWITCH_TIMEOUT)
            check(wait_until(lambda: framework.engine() == "anthy", SWITCH_TIMEOUT, 0.2),
                  f"IBus's engine is {framework.engine()}:\n{program.output()}")
            check(FAILURE_LOGGED not in program.output(), "a failure was logged")
            status = program.close()
        check(status == 0, f"the program ended with status {status}")


NO_BUS = {"DBUS_SESSION_BUS_ADDRESS": NO_SESSION_BUS}

if __name__ == "__main__":
    run_cases({
        "ibus_types_japanese_when_checked": types_japanese_when_checked(_IBusCase),
        "ibus_leaves_the_input_method_alone_when_unchecked":
            leaves_the_input_method_alone_when_unchecked(_IBusCase),
        "ibus_switches_on_again_after_the_magnifier":
            switches_on_again_after_the_magnifier(_IBusCase),
        "fcitx5_types_japanese_when_checked": types_japanese_when_checked(_Fcitx5Case),
        "fcitx5_leaves_the_input_method_alone_when_unchecked":
            leaves_the_input_method_alone_when_unchecked(_Fcitx5Case),
        "fcitx5_switches_on_again_after_the_magnifier":
            switches_on_again_after_the_magnifier(_Fcitx5Case),
        "ibus_without_qt_module_switches_the_engine": ibus_without_qt_module_switches_the_engine,
        "no_framework_focus_changes_as_before": focus_changes_without_a_framework(NO_BUS),
        "ibus_module_without_its_daemon": focus_changes_without_a_framework(
            {**NO_BUS, "QT_IM_MODULE": "ibus",
             "IBUS_ADDRESS_FILE": "/nonexistent/quorvin-e2e-ibus-address"}),
        "fcitx5_module_without_fcitx5": focus_changes_without_a_framework(
            {"QT_IM_MODULE": "fcitx"}, session_bus=True),
    })
