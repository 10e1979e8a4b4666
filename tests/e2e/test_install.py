"""The installed program: started through its command in <prefix>/bin, it
opens its window and, on F1, hands its read-me to the desktop."""

import os
import shutil
import subprocess
import tempfile

from quorvin_e2e import check, run_cases, wait_until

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


if __name__ == "__main__":
    run_cases({"help_opens_the_installed_readme": help_opens_the_installed_readme})
