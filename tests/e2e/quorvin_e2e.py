"""Real-window end-to-end tests of the built program.

Each test runs the real `quorvin` binary in a real X window: an Xvfb of
its own (on a free display) with the openbox window manager framing the
windows as on a user's desktop (a case that needs no frame may opt out,
see run_cases), a fresh temporary folder holding a copy of the
program (and, if the test wants one, a prepared Quorvin.ini), the program
started there, its top-level window found by title, keys sent through XTest,
and the window closed by a WM_DELETE_WINDOW client message, exactly as a
window manager asks a window to close. Afterwards the test looks at the
folder.

A test script defines its cases as functions taking a `Session` and ends
with `run_cases({...})`; CTest runs it as
    /usr/bin/python3 script.py --quorvin /path/to/quorvin CASE
(see tests/e2e/CMakeLists.txt). Run with the system python, which has
python3-xlib.
"""

import argparse
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

from Xlib import X, XK, Xatom, display as xdisplay, error as xerror
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

# How long a program may take to show its window or to end.
WINDOW_TIMEOUT = 10.0
EXIT_TIMEOUT = 10.0

# A session bus address that names nothing.
NO_SESSION_BUS = "unix:path=/nonexistent/quorvin-e2e-session-bus"

# The unprivileged user and group that permission cases run the program as
# when the tests run as root (as CI does), for whom permission bits stop
# nothing.
NOBODY = 65534

SETTINGS_FILE = "Quorvin.ini"


class E2EFailure(AssertionError):
    """A check of an end-to-end case failed."""


def check(condition, message):
    if not condition:
        raise E2EFailure(message)


def wait_until(predicate, timeout, interval=0.05):
    """Polls predicate until it returns something true; returns that, or
    None when the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


def read_file(path):
    with open(path, "rb") as file:
        return file.read()


def saved_again(path, before):
    """True once the file at the path is another file than `before` (an
    os.stat result): a save replaces it by a new one."""
    def replaced():
        now = os.stat(path)
        return (now.st_ino, now.st_mtime_ns) != (before.st_ino, before.st_mtime_ns)
    return wait_until(replaced, 10)


def stop_process(process):
    """Ends a helper process the case started (None: none), killing it when
    it does not end within five seconds of being asked."""
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XServer:
    """An Xvfb of our own, on the first free display (-displayfd), at 96
    dots per inch so that 15 twips make one pixel. With window_manager=True
    openbox runs on it too and frames the windows; without one, windows are
    placed exactly where the program asks."""

    SIZE = (1280, 1024)

    def __init__(self, window_manager=True, screen="1280x1024x24"):
        self._window_manager = window_manager
        self._screen = screen
        self._xvfb = None
        self._wm = None
        self.name = None
        self.display = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        try:
            self._xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self._screen,
                 "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            write_end = None
            self.name = ":" + self._read_display_number(read_end)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = xdisplay.Display(self.name)
        if self._window_manager:
            self._wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.environment(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            check(wait_until(self._wm_running, WINDOW_TIMEOUT), "openbox did not start")
            check(wait_until(self._wm_maps_windows, WINDOW_TIMEOUT, interval=0),
                  "openbox does not map windows")
        return self

    def __exit__(self, *exc):
        if self.display is not None:
            self.display.close()
        for process in (self._wm, self._xvfb):
            stop_process(process)
        return False

    def _read_display_number(self, fd):
        text = b""
        deadline = time.monotonic() + WINDOW_TIMEOUT
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            check(remaining > 0 and select.select([fd], [], [], remaining)[0],
                  "Xvfb did not report its display")
            chunk = os.read(fd, 64)
            check(chunk, "Xvfb ended before reporting its display")
            text += chunk
        return text.decode().strip()

    def _wm_running(self):
        root = self.display.screen().root
        atom = self.display.intern_atom("_NET_SUPPORTING_WM_CHECK")
        return root.get_full_property(atom, X.AnyPropertyType) is not None

    def _wm_maps_windows(self):
        """Whether the window manager has begun to manage windows: it
        announces itself a moment before it does, and a window mapped in
        that moment stays unmapped. A probe window is mapped and looked at
        for a while."""
        screen = self.display.screen()
        probe = screen.root.create_window(0, 0, 10, 10, 0, screen.root_depth)
        try:
            probe.map()
            self.display.sync()
            return wait_until(lambda: probe.get_attributes().map_state == X.IsViewable, 0.5)
        finally:
            probe.destroy()
            self.display.sync()

    def environment(self):
        """The environment for a program on this display. It has no D-Bus
        session bus (a case that wants one starts its own): a bus address
        that names nothing keeps Qt from launching one on the display
        through dbus-launch."""
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "WAYLAND_"))}
        env.update(DISPLAY=self.name, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                   DBUS_SESSION_BUS_ADDRESS=NO_SESSION_BUS)
        return env


class ProgramFolder:
    """A fresh temporary folder holding a copy of the program, and
    optionally a prepared settings file. Readable by every user, so that
    the program can run as nobody."""

    def __init__(self, quorvin, settings=None, name="quorvin"):
        self.path = tempfile.mkdtemp(prefix="quorvin-e2e-")
        os.chmod(self.path, 0o755)
        self.executable = os.path.join(self.path, name)
        shutil.copyfile(quorvin, self.executable)
        os.chmod(self.executable, 0o755)
        if settings is not None:
            self.write_settings(settings)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.remove()
        return False

    def write_file(self, name, data):
        """Writes a document of the given bytes into the folder; its path."""
        path = os.path.join(self.path, name)
        with open(path, "wb") as file:
            file.write(data)
        return path

    @property
    def settings_path(self):
        return os.path.join(self.path, SETTINGS_FILE)

    def write_settings(self, data, mode=0o644):
        with open(self.settings_path, "wb") as file:
            file.write(data)
        os.chmod(self.settings_path, mode)

    def read_settings(self):
        """The settings file's bytes, or None when there is none."""
        try:
            with open(self.settings_path, "rb") as file:
                return file.read()
        except FileNotFoundError:
            return None

    def entries(self):
        return sorted(os.listdir(self.path))

    def make_read_only(self):
        os.chmod(self.path, 0o555)

    def remove(self):
        if os.path.isdir(self.path):
            os.chmod(self.path, 0o755)
            shutil.rmtree(self.path, ignore_errors=True)


class Window:
    """A top-level window of a client, driven as a user and a window
    manager drive it."""

    def __init__(self, display, window):
        self.display = display
        self.window = window

    def title(self):
        return window_title(self.display, self.window)

    def focus(self):
        self.window.configure(stack_mode=X.Above)
        self.window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()

    def send_keys(self, *keys):
        """Presses and releases each key through XTest, with the window
        focused. A key is a keysym name ("a", "A", "Escape", "F1",
        "Return"), or modifiers joined to it with "+" ("ctrl+1",
        "ctrl+shift+c"). Upper-case letters add Shift by themselves."""
        self.focus()
        for key in keys:
            self._press_chord(key)
        self.display.sync()

    def _press_chord(self, chord):
        *modifiers, name = chord.split("+")
        keysym = XK.string_to_keysym(name)
        check(keysym != X.NoSymbol, f"unknown key {name!r}")
        keycode = self.display.keysym_to_keycode(keysym)
        check(keycode != 0, f"no key for {name!r} on this keyboard")
        if self.display.keycode_to_keysym(keycode, 0) != keysym:
            modifiers.append("shift")
        held = [self.display.keysym_to_keycode(XK.string_to_keysym(MODIFIER_KEYS[m.lower()]))
                for m in modifiers]
        for code in held + [keycode]:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(held + [keycode]):
            xtest.fake_input(self.display, X.KeyRelease, code)

    def send_keysym(self, name, *modifiers):
        """Presses the key symbol ("KP_1") with the modifiers given
        ("ctrl") held, on a spare key that carries that symbol alone: for a
        symbol the keyboard gives only in a state of its own, as it gives the
        keypad's digits only while Num Lock is on."""
        self.focus()
        keysym = XK.string_to_keysym(name)
        check(keysym != X.NoSymbol, f"unknown key {name!r}")
        code = self._spare_keycodes(1)[0]
        original = self.display.get_keyboard_mapping(code, 1)
        held = [self.display.keysym_to_keycode(XK.string_to_keysym(MODIFIER_KEYS[m.lower()]))
                for m in modifiers]
        try:
            self.display.change_keyboard_mapping(code, [(keysym, keysym)])
            self.display.sync()
            time.sleep(0.2)  # the client reads the new keyboard map
            for pressed in held + [code]:
                xtest.fake_input(self.display, X.KeyPress, pressed)
            for pressed in reversed(held + [code]):
                xtest.fake_input(self.display, X.KeyRelease, pressed)
            self.display.sync()
            time.sleep(0.5)
        finally:
            self.display.change_keyboard_mapping(code, original)
            self.display.sync()

    def click(self, x, y, button=1):
        """Moves the pointer to (x, y) of the window's client area and
        clicks the button there (1 left, 3 right) through XTest."""
        origin = self.window.translate_coords(self.display.screen().root, 0, 0)
        xtest.fake_input(self.display, X.MotionNotify, x=x - origin.x, y=y - origin.y)
        self.display.sync()
        time.sleep(0.1)
        xtest.fake_input(self.display, X.ButtonPress, button)
        xtest.fake_input(self.display, X.ButtonRelease, button)
        self.display.sync()

    def size(self):
        """The client area's width and height."""
        geometry = self.window.get_geometry()
        return geometry.width, geometry.height

    def type_text(self, text):
        """Types each character as a key that produces it: every character
        of the text is put on a spare key of its own for the moment, so
        Japanese text arrives as a keyboard with those keys would send it.
        A program reads the keyboard map when it handles a key, which may be
        later than the key was pressed, so the keys keep their characters
        until the program has had time to handle them all."""
        self.focus()
        characters = sorted(set(text))
        spares = self._spare_keycodes(len(characters))
        originals = [self.display.get_keyboard_mapping(code, 1) for code in spares]
        try:
            keys = {}
            for character, code in zip(characters, spares):
                point = ord(character)
                keysym = point if point < 0x100 else 0x01000000 + point
                self.display.change_keyboard_mapping(code, [(keysym, keysym)])
                keys[character] = code
            self.display.sync()
            time.sleep(0.2)  # the client reads the new keyboard map
            for character in text:
                xtest.fake_input(self.display, X.KeyPress, keys[character])
                xtest.fake_input(self.display, X.KeyRelease, keys[character])
                self.display.sync()
                time.sleep(0.05)
            time.sleep(0.5)
        finally:
            for code, original in zip(spares, originals):
                self.display.change_keyboard_mapping(code, original)
            self.display.sync()

    def _spare_keycodes(self, count):
        """Keycodes that carry no key symbol, from the top of the range."""
        info = self.display.display.info
        first, last = info.min_keycode, info.max_keycode
        mapping = self.display.get_keyboard_mapping(first, last - first + 1)
        spare = [first + index for index, syms in reversed(list(enumerate(mapping)))
                 if not any(syms)]
        check(len(spare) >= count, f"the keyboard has {len(spare)} spare keys, {count} needed")
        return spare[:count]

    def frame(self):
        """The outer frame on the screen: see frame_geometry."""
        return frame_geometry(self.display, self.window)

    def set_maximised(self, maximised):
        """Asks the window manager to maximise or restore the window, as its
        maximise button does (a _NET_WM_STATE message to the root)."""
        state = self.display.intern_atom("_NET_WM_STATE")
        vertical = self.display.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT")
        horizontal = self.display.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ")
        message = xevent.ClientMessage(
            window=self.window, client_type=state,
            data=(32, [1 if maximised else 0, vertical, horizontal, 1, 0]))
        self.display.screen().root.send_event(
            message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.sync()

    def request_close(self):
        """Asks the window to close exactly as a window manager does: a
        WM_PROTOCOLS client message carrying WM_DELETE_WINDOW."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        message = xevent.ClientMessage(window=self.window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(message, event_mask=X.NoEventMask)
        self.display.sync()


MODIFIER_KEYS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}


def window_title(display, window):
    """The window's title (_NET_WM_NAME, else WM_NAME), or None."""
    try:
        net_name = window.get_full_text_property(display.intern_atom("_NET_WM_NAME"),
                                                 display.intern_atom("UTF8_STRING"))
        if net_name:
            return net_name
        return window.get_wm_name()
    except xerror.XError:
        return None


def window_pid(display, window):
    try:
        prop = window.get_full_property(display.intern_atom("_NET_WM_PID"), Xatom.CARDINAL)
    except xerror.XError:
        return None
    return prop.value[0] if prop and len(prop.value) else None


def is_managed(display, window):
    """Whether the window has a WM_STATE of normal or iconic, as a window
    manager gives the windows it manages (minimised ones included)."""
    atom = display.intern_atom("WM_STATE")
    try:
        prop = window.get_full_property(atom, atom)
    except xerror.XError:
        return False
    return bool(prop and len(prop.value) and prop.value[0] in (1, 3))


def frame_geometry(display, window):
    """The window's outer frame on the screen as (x, y, width, height): its
    client area widened by the _NET_FRAME_EXTENTS the window manager gives."""
    geometry = window.get_geometry()
    origin = window.translate_coords(display.screen().root, 0, 0)
    left = right = top = bottom = 0
    try:
        prop = window.get_full_property(display.intern_atom("_NET_FRAME_EXTENTS"),
                                        Xatom.CARDINAL)
        if prop and len(prop.value) == 4:
            left, right, top, bottom = prop.value
    except xerror.XError:
        pass
    return (-origin.x - left, -origin.y - top,
            geometry.width + left + right, geometry.height + top + bottom)


def clipboard_contents(display, target, timeout=WINDOW_TIMEOUT):
    """Asks the clipboard's owner for its contents as target (an atom name,
    e.g. "UTF8_STRING", "image/png" or "TARGETS") as a pasting program does.
    Returns the bytes, a list of atom names for "TARGETS", or None when the
    clipboard holds nothing of that kind."""
    screen = display.screen()
    requestor = screen.root.create_window(0, 0, 1, 1, 0, screen.root_depth)
    selection = display.intern_atom("CLIPBOARD")
    wanted = display.intern_atom(target)
    into = display.intern_atom("QUORVIN_E2E_CLIPBOARD")
    try:
        requestor.convert_selection(selection, wanted, into, X.CurrentTime)
        display.sync()

        def answer():
            while display.pending_events():
                event = display.next_event()
                if event.type == X.SelectionNotify and event.requestor == requestor:
                    return [event]
            return None

        answered = wait_until(answer, timeout)
        check(answered is not None, f"the clipboard did not answer for {target}")
        if answered[0].property == X.NONE:
            return None
        prop = requestor.get_full_property(into, X.AnyPropertyType, sizehint=1 << 24)
        if prop is None:
            return None
        if target == "TARGETS":
            return [display.get_atom_name(atom) for atom in prop.value]
        value = prop.value
        return value if isinstance(value, bytes) else bytes(value)
    finally:
        requestor.destroy()
        display.sync()


def top_level_windows(display):
    """The client windows under the root, looking one level below the
    frames that a window manager puts around them."""
    found = []
    for child in display.screen().root.query_tree().children:
        found.append(child)
        try:
            found.extend(child.query_tree().children)
        except xerror.XError:
            pass
    return found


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


# Where the Unicode label sits: the first row of the strip at the bottom of
# the client area, just right of the narrow character label.
UNICODE_LABEL_X = 80
STRIP_ROW_FROM_BOTTOM = 8


def unicode_caption(program, window):
    """What the strip's Unicode label says ("UniCode:0xFF76"), as its popup
    menu's Copy puts it on the clipboard; fails when the label has no popup
    (the strip describes no character)."""
    display = window.display
    before = clipboard_contents(display, "UTF8_STRING")
    _, height = settled_size(window)
    window.click(UNICODE_LABEL_X, height - STRIP_ROW_FROM_BOTTOM, button=3)
    menu = wait_until(lambda: find_popup(program), WINDOW_TIMEOUT)
    check(menu, "the label's popup menu did not open: the strip describes no character")
    window.send_keys("c")

    def copied():
        contents = clipboard_contents(display, "UTF8_STRING")
        return contents if contents and contents != before else None

    caption = wait_until(copied, WINDOW_TIMEOUT)
    check(caption, "the popup menu's Copy put nothing new on the clipboard")
    return caption.decode()


class Program:
    """One run of the program copied into a ProgramFolder, on an XServer.
    stdout and stderr go to a log outside the folder, shown when a case
    fails. With unprivileged=True the program runs as nobody when the tests
    run as root; an ordinary user already is unprivileged."""

    def __init__(self, xserver, folder, args=(), unprivileged=False, environment=None):
        self.xserver = xserver
        self.folder = folder
        self._private = tempfile.mkdtemp(prefix="quorvin-e2e-run-")
        runtime = os.path.join(self._private, "runtime")
        os.mkdir(runtime, 0o700)
        env = xserver.environment()
        env.update(XDG_RUNTIME_DIR=runtime, HOME=runtime)
        env.update(environment or {})
        identity = {}
        if unprivileged and os.geteuid() == 0:
            os.chmod(self._private, 0o755)
            os.chown(runtime, NOBODY, NOBODY)
            identity = dict(user=NOBODY, group=NOBODY, extra_groups=[])
        self.log_path = os.path.join(self._private, "output.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([folder.executable, *args], cwd=folder.path, env=env,
                                            stdin=subprocess.DEVNULL, stdout=log,
                                            stderr=subprocess.STDOUT, **identity)
        self.returncode = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        return False

    def output(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")

    def find_window(self, title="Quorvin", timeout=WINDOW_TIMEOUT, viewable=True):
        """The program's viewable top-level window with that title (with
        viewable=False also one that is mapped minimised, which is not
        viewable); fails when it does not appear in time or the program ends
        first."""
        display = self.xserver.display

        def look():
            check(self.process.poll() is None,
                  f"the program ended with status {self.process.returncode} "
                  f"before showing a window titled {title!r}")
            for window in top_level_windows(display):
                if window_pid(display, window) != self.process.pid:
                    continue
                try:
                    shown = window.get_attributes().map_state == X.IsViewable
                except xerror.XError:
                    continue
                if (shown or not viewable and is_managed(display, window)) \
                        and window_title(display, window) == title:
                    return window
            return None

        window = wait_until(look, timeout)
        check(window is not None, f"no window titled {title!r} within {timeout} s")
        return Window(display, window)

    def wait_exit(self, timeout=EXIT_TIMEOUT):
        """The exit status; a program still running after the timeout is
        killed and the case fails."""
        try:
            self.returncode = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise E2EFailure(f"the program did not end within {timeout} s and was killed")
        return self.returncode

    def close(self, title="Quorvin", viewable=True):
        """Finds the window, asks it to close as a window manager does and
        returns the exit status."""
        self.find_window(title, viewable=viewable).request_close()
        return self.wait_exit()

    def close_without_saving(self, title="Quorvin*"):
        """Closes a window that holds unsaved text ("*" in its title): asks
        it to close, answers the question "変更を保存しますか？" (a box
        titled "Quorvin") with いいえ, and returns the exit status."""
        self.find_window(title).request_close()
        question = self.find_window("Quorvin")
        # A key pressed the moment the box appears may still go to the main
        # window (an input method hands keys back later): press it again
        # while the program runs on.
        deadline = time.monotonic() + EXIT_TIMEOUT
        while True:
            try:
                question.send_keys("alt+n")
            except xerror.XError:
                pass  # the box has just gone: the program is ending
            try:
                self.returncode = self.process.wait(1.0)
                return self.returncode
            except subprocess.TimeoutExpired:
                if time.monotonic() >= deadline:
                    return self.wait_exit()

    def wait_for_output(self, text, count=1, timeout=WINDOW_TIMEOUT):
        """Waits until the program has written the line `text` count times
        in all (its debug traces, say); fails when it has not in time."""
        def written():
            check(self.process.poll() is None,
                  f"the program ended with status {self.process.returncode}")
            return self.output().count(text) >= count
        check(wait_until(written, timeout, interval=0.1),
              f"the program did not write {text!r} {count} times within {timeout} s")

    def resident_megabytes(self):
        """The program's resident memory now, in megabytes."""
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        raise E2EFailure("the program's resident memory is not known")

    def remove(self):
        shutil.rmtree(self._private, ignore_errors=True)


class Session:
    """What a case gets: the program to copy, the X server, and helpers
    that create folders and runs which are cleaned up after the case."""

    def __init__(self, quorvin, xserver):
        self.quorvin = quorvin
        self.xserver = xserver
        self._folders = []
        self._programs = []

    def folder(self, settings=None):
        folder = ProgramFolder(self.quorvin, settings)
        self._folders.append(folder)
        return folder

    def start(self, folder, *args, unprivileged=False, environment=None):
        """Starts the program in the folder with the arguments given; with
        unprivileged=True as a user for whom permission bits count; with
        environment, those variables set on top of the display's."""
        program = Program(self.xserver, folder, args, unprivileged, environment)
        self._programs.append(program)
        return program

    def run_and_close(self, folder, *args, unprivileged=False):
        """Starts the program, closes its window as a window manager does
        and checks that it ends with status 0."""
        with self.start(folder, *args, unprivileged=unprivileged) as program:
            status = program.close()
        check(status == 0, f"the program ended with status {status}")
        return program

    def report(self):
        """Prints the output of every program run, for a failed case."""
        for program in self._programs:
            print(f"--- output of {program.folder.executable} "
                  f"(status {program.process.returncode}):\n{program.output()}", file=sys.stderr)

    def cleanup(self):
        for program in self._programs:
            program.__exit__()
            program.remove()
        for folder in self._folders:
            folder.remove()


# Settings files -------------------------------------------------------------

# Stands for any decimal integer in an expected line, e.g. for window
# geometry, which depends on the screen.
ANY_INT = "<int>"


def default_settings_lines(version="", presets=()):
    """The lines the defaults write, with window geometry left open; the
    lines of any preset slots given, then the character check's two keys,
    which come last."""
    return [
        "[Settings]",
        f"Version={version}",
        "FontName=ＭＳ 明朝",
        "FontSize=120",
        "StFontSize=10",
        "ShortCutFlg=False",
        "ImeFlg=True",
        "EscFlg=False",
        "AutoReturn=True",
        "ViewCodeFlg=True",
        "ViewFontFlg=False",
        "ViewBigFlg=False",
        "ViewFrontFlg=False",
        "FileName=",
        f"Left={ANY_INT}",
        f"Top={ANY_INT}",
        f"Width={ANY_INT}",
        f"Height={ANY_INT}",
        "State=0",
        # The magnifier records its geometry whenever it is closed, which
        # shutdown always does.
        f"BigLeft={ANY_INT}",
        f"BigTop={ANY_INT}",
        f"BigWidth={ANY_INT}",
        f"BigHeight={ANY_INT}",
        *presets,
        "CheckFlg=False",
        "CheckTarget=cp932",
        # The character table's window, never opened.
        "ListLeft=-1",
        "ListTop=-1",
        "ListWidth=-1",
        "ListHeight=-1",
    ]


def with_values(lines, **values):
    """The lines with the values of the keys given replaced."""
    result = []
    for line in lines:
        key = line.split("=", 1)[0]
        result.append(f"{key}={values.pop(key)}" if key in values and "=" in line else line)
    check(not values, f"keys not in the lines: {sorted(values)}")
    return result


def settings_bytes(lines):
    """A settings file as the program writes it: code page 932, every line
    ended by CR LF."""
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def check_settings_file(data, expected_lines):
    """Compares a settings file byte for byte with the expected lines, where
    ANY_INT stands for any integer."""
    check(data is not None, "there is no settings file")
    check(data.endswith(b"\r\n"), f"the settings file does not end with CR LF: {data[-40:]!r}")
    actual = data[:-2].split(b"\r\n")
    expected = [line.encode("cp932") for line in expected_lines]
    for number, (got, want) in enumerate(zip(actual, expected), start=1):
        pattern = re.escape(want).replace(re.escape(ANY_INT.encode()), rb"-?[0-9]+")
        check(re.fullmatch(pattern, got),
              f"line {number} of the settings file is {got!r}, expected {want!r}")
    check(len(actual) == len(expected),
          f"the settings file has {len(actual)} lines, expected {len(expected)}: {data!r}")


def settings_values(data):
    """The key=value lines of a settings file as a dict of texts."""
    check(data is not None, "there is no settings file")
    lines = data.decode("cp932").split("\r\n")
    return dict(line.split("=", 1) for line in lines if "=" in line)


# Running cases --------------------------------------------------------------

def run_cases(cases, without_window_manager=()):
    """The command line of a case script: --quorvin PATH CASE. Runs the case
    on an X server of its own, with a window manager (openbox) as a user's
    desktop has one, unless the case is named in without_window_manager
    (a case that needs no frame); exits 0 when it passes."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorvin", required=True, help="the built program")
    parser.add_argument("case", choices=sorted(cases))
    options = parser.parse_args()
    check(os.access(options.quorvin, os.X_OK), f"no program at {options.quorvin}")

    started = time.monotonic()
    try:
        window_manager = options.case not in without_window_manager
        with XServer(window_manager=window_manager) as xserver:
            session = Session(options.quorvin, xserver)
            try:
                cases[options.case](session)
            except Exception:
                session.report()
                raise
            finally:
                session.cleanup()
    except Exception:  # any failure, the harness's own included, fails the case
        traceback.print_exc()
        print(f"FAIL: {options.case}")
        sys.exit(1)
    print(f"PASS: {options.case} ({time.monotonic() - started:.1f} s)")
