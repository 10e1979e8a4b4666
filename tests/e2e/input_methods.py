"""Japanese input methods for the real-window tests: a private D-Bus
session bus, and IBus with Anthy or fcitx5 with Anthy, each started
headless (no panel, no settings service) by the case that needs it and
stopped after it.

A framework runs with a home folder of its own; `program_environment()`
gives what the program needs to reach it (the session bus, Qt's input
method module, IBus's address file). The engines start python3 (Anthy
under IBus) from PATH: the system's python3, which has the gi module, comes
first, as another python3 earlier on PATH makes the engine vanish without
a word.
"""

import os
import re
import shutil
import subprocess
import tempfile

from quorvin_e2e import WINDOW_TIMEOUT, check, stop_process, wait_until

# How long a framework may take to come up on a busy machine.
START_TIMEOUT = 30.0

SYSTEM_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"


class SessionBus:
    """A D-Bus session bus of the case's own (dbus-daemon --session)."""

    def __init__(self):
        self.address = None
        self._process = None

    def __enter__(self):
        self._process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        self.address = self._process.stdout.readline().decode().strip()
        check(self.address, "dbus-daemon did not report its address")
        return self

    def __exit__(self, *exc):
        stop_process(self._process)
        return False

    def environment(self):
        return {"DBUS_SESSION_BUS_ADDRESS": self.address}

    def has_owner(self, name):
        """Whether a program owns the name on the bus. Asking starts no
        service, where a call to the name itself would start it from its
        service file."""
        result = subprocess.run(
            ["dbus-send", f"--bus={self.address}", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=WINDOW_TIMEOUT)
        check(result.returncode == 0, f"the session bus did not answer: {result.stdout!r}")
        return b"boolean true" in result.stdout


class _Framework:
    """An input-method framework with a home of its own, its output kept
    in a log that a failed case shows."""

    def __init__(self, xserver, bus):
        self.xserver = xserver
        self.bus = bus
        self.home = tempfile.mkdtemp(prefix="quorvin-e2e-im-")
        self.log_path = os.path.join(self.home, "output.log")
        self._process = None

    def environment(self):
        env = self.xserver.environment()
        env.update(self.bus.environment())
        env.update(HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                   XDG_RUNTIME_DIR=self.home, PATH=SYSTEM_PATH + ":" + os.environ.get("PATH", ""),
                   NO_AT_BRIDGE="1")
        return env

    def _start(self, command, env):
        with open(self.log_path, "wb") as log:
            self._process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                             stdout=log, stderr=subprocess.STDOUT)

    def running(self):
        return self._process is not None and self._process.poll() is None

    def output(self):
        try:
            with open(self.log_path, "rb") as log:
                return log.read().decode(errors="replace")
        except FileNotFoundError:
            return ""

    def __exit__(self, *exc):
        if exc[0] is not None:
            print(f"--- output of {type(self).__name__}:\n{self.output()}")
        stop_process(self._process)
        shutil.rmtree(self.home, ignore_errors=True)
        return False


class IBus(_Framework):
    """ibus-daemon without panel or settings service. The Anthy engine
    starts in Latin input (its default), so Japanese appears only when the
    program puts it into hiragana input."""

    def __enter__(self):
        env = self.environment()
        # The engines' settings are their defaults, in memory.
        env.update(IBUS_ADDRESS_FILE=self.address_file, GSETTINGS_BACKEND="memory")
        self._start(["ibus-daemon", "--single", "--panel=disable", "--emoji-extension=disable",
                     "--config=disable", "--cache=none"], env)
        check(wait_until(lambda: self._answers(), START_TIMEOUT, interval=0.2),
              f"ibus-daemon did not come up:\n{self.output()}")
        return self

    @property
    def address_file(self):
        return os.path.join(self.home, "ibus-address")

    def address(self):
        try:
            with open(self.address_file) as file:
                for line in file:
                    if line.startswith("IBUS_ADDRESS="):
                        return line.split("=", 1)[1].strip()
        except FileNotFoundError:
            pass
        return None

    def _answers(self):
        check(self.running(), f"ibus-daemon ended:\n{self.output()}")
        return self.address() is not None and self._call(
            "org.freedesktop.DBus.Peer.Ping").returncode == 0

    def _call(self, method, *arguments):
        return subprocess.run(
            ["dbus-send", f"--bus={self.address()}", "--print-reply",
             "--dest=org.freedesktop.IBus", "/org/freedesktop/IBus", method, *arguments],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=WINDOW_TIMEOUT)

    def engine(self):
        """The name of the global engine, or None when there is none."""
        result = self._call("org.freedesktop.DBus.Properties.Get", "string:org.freedesktop.IBus",
                            "string:GlobalEngine")
        if result.returncode != 0:
            return None
        # variant variant struct { string "IBusEngineDesc" array [ ] string NAME ...
        texts = re.findall(r'string "([^"]*)"', result.stdout.decode())
        return texts[1] if len(texts) > 1 else None

    def set_engine(self, engine):
        """Switches the global engine, as the user's panel does."""
        result = self._call("org.freedesktop.IBus.SetGlobalEngine", f"string:{engine}")
        check(result.returncode == 0, f"IBus did not switch to {engine}: {result.stdout!r}")

    def program_environment(self):
        return {**self.bus.environment(), "QT_IM_MODULE": "ibus",
                "IBUS_ADDRESS_FILE": self.address_file}


FCITX_NAME = "org.fcitx.Fcitx5"

FCITX_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=anthy

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=anthy
Layout=

[GroupOrder]
0=Default
"""


class Fcitx5(_Framework):
    """fcitx5 with only its D-Bus front end, the US keyboard and Anthy, the
    input methods of its one group. An input context starts inactive
    (direct input)."""

    def __enter__(self):
        profile = os.path.join(self.home, ".config", "fcitx5", "profile")
        os.makedirs(os.path.dirname(profile))
        with open(profile, "w") as file:
            file.write(FCITX_PROFILE)
        self._start(["fcitx5", "--disable=all", "--enable=dbus,dbusfrontend,keyboard,anthy"],
                    self.environment())
        check(wait_until(self._answers, START_TIMEOUT, interval=0.2),
              f"fcitx5 did not come up:\n{self.output()}")
        return self

    def _answers(self):
        check(self.running(), f"fcitx5 ended:\n{self.output()}")
        return self.bus.has_owner(FCITX_NAME)

    def _controller(self, method):
        return subprocess.run(
            ["dbus-send", f"--bus={self.bus.address}", "--print-reply",
             f"--dest={FCITX_NAME}", "/controller", f"org.fcitx.Fcitx.Controller1.{method}"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=WINDOW_TIMEOUT)

    def deactivate(self):
        """Switches the input context that had the focus last off, as the
        user's key for it does."""
        result = self._controller("Deactivate")
        check(result.returncode == 0, f"fcitx5 did not switch off: {result.stdout!r}")

    def program_environment(self):
        return {**self.bus.environment(), "QT_IM_MODULE": "fcitx"}
