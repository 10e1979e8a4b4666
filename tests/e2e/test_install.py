"""The installed program: started through its command in <prefix>/bin, it
opens its window and, on F1, hands its read-me to the desktop; installed
for everyone, it keeps each user's settings in that user's own folder."""

import os
import shutil
import subprocess
import tempfile

from quorvin_e2e import NOBODY, SETTINGS_FILE, check, run_cases, settings_values, wait_until

# Stands in for the desktop's opener: records what it was asked to open.
FAKE_OPENER = """#!/bin/sh
printf '%s\\n' "$@" > "$QUORVIN_E2E_OPENED"
"""


class InstalledProgram:
    """cmake --install of the build folder into a fresh prefix."""

    def __init__(self, build_dir):
        self.prefix = tempfile.mkdtemp(prefix="quorvin-e2e-prefix-")
        os.chmod(self.prefix, 0o755)
        subprocess.run(["cmake", "--install", build_dir, "--prefix", self.prefix], check=True,
                       stdout=subprocess.DEVNULL)
        self.path = os.path.join(self.prefix, "lib", "quorvin")
        self.executable = os.path.join(self.prefix, "bin", "quorvin")

    def remove(self):
        shutil.rmtree(self.prefix, ignore_errors=True)


def help_opens_the_installed_readme(session):
    build_dir = os.path.dirname(os.path.abspath(session.quorvin))
    installed = InstalledProgram(build_dir)
    session._folders.append(installed)
    tools = tempfile.mkdtemp(prefix="quorvin-e2e-tools-")
    try:
        opener = os.path.join(tools, "xdg-open")
        with open(opener, "w") as file:
            file.write(FAKE_OPENER)
        os.chmod(opener, 0o755)
        opened = os.path.join(tools, "opened")
        environment = {"PATH": tools + os.pathsep + os.environ.get("PATH", ""),
                       "QUORVIN_E2E_OPENED": opened}
        with session.start(installed, environment=environment) as program:
            program.find_window("Quorvin").send_keys("F1")
            check(wait_until(lambda: os.path.exists(opened), 10),
                  "F1 opened nothing (or a message box asked to read the manual)")
            status = program.close()
        check(status == 0, f"the program ended with status {status}")
        with open(opened) as file:
            target = file.read().strip()
        readme = os.path.join(installed.path, "Quorvin.txt")
        check(target in (readme, "file://" + readme), f"F1 opened {target!r}, not {readme!r}")
    finally:
        shutil.rmtree(tools, ignore_errors=True)


def font_size_after_zooming_once(session, installed, environment):
    """Starts the installed program as an unprivileged user, zooms once
    (Ctrl+U), closes it and returns the FontSize it saved."""
    with session.start(installed, unprivileged=True, environment=environment) as program:
        program.find_window("Quorvin").send_keys("ctrl+u")
        status = program.close()
    check(status == 0, f"the program ended with status {status}")
    settings = os.path.join(environment["XDG_CONFIG_HOME"], "quorvin", SETTINGS_FILE)
    check(os.path.isfile(settings), f"no settings file at {settings}")
    with open(settings, "rb") as file:
        return int(settings_values(file.read())["FontSize"])


def installed_for_everyone_keeps_each_users_settings(session):
    """Installed by root under a prefix only root may write, the program run
    by another user keeps that user's settings in the user's configuration
    folder: the second start comes up at the size the first one zoomed to,
    and nothing is written beside the program."""
    build_dir = os.path.dirname(os.path.abspath(session.quorvin))
    installed = InstalledProgram(build_dir)
    session._folders.append(installed)
    home = tempfile.mkdtemp(prefix="quorvin-e2e-home-")
    try:
        if os.geteuid() == 0:
            # Installed by root; the program runs as nobody, in nobody's home.
            os.chown(home, NOBODY, NOBODY)
        else:
            # Not root: the program folder is made one the user may not write.
            os.chmod(installed.path, 0o555)
        environment = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config")}
        first = font_size_after_zooming_once(session, installed, environment)
        check(first > 120, f"the first run saved FontSize={first}, not a zoomed size")
        # Started at the zoomed size, one more zoom goes one step further.
        second = font_size_after_zooming_once(session, installed, environment)
        check(second > first, f"the second run started at 120 again (saved {second})")
        entries = sorted(os.listdir(installed.path))
        check(entries == ["Quorvin.txt", "quorvin"], f"the program folder holds {entries}")
    finally:
        os.chmod(installed.path, 0o755)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run_cases({
        "help_opens_the_installed_readme": help_opens_the_installed_readme,
        "installed_for_everyone_keeps_each_users_settings":
            installed_for_everyone_keeps_each_users_settings,
    })
