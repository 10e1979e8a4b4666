"""F1 on a desktop that cannot open the manual: the program shows it in a
window of its own."""

import os
import shutil
import tempfile

from quorvin_e2e import check, run_cases

# Stands in for a desktop's opener that finds no program for text files,
# as xdg-open does without a desktop environment.
FAILING_OPENER = """#!/bin/sh
echo "xdg-open: no method available for opening '$1'" >&2
exit 3
"""


def help_without_a_desktop_shows_its_own_window(session):
    folder = session.folder()
    readme = os.path.join(os.path.dirname(os.path.abspath(session.quorvin)), "Quorvin.txt")
    shutil.copyfile(readme, os.path.join(folder.path, "Quorvin.txt"))
    tools = tempfile.mkdtemp(prefix="quorvin-e2e-tools-")
    try:
        opener = os.path.join(tools, "xdg-open")
        with open(opener, "w") as file:
            file.write(FAILING_OPENER)
        os.chmod(opener, 0o755)
        environment = {"PATH": tools + os.pathsep + os.environ.get("PATH", "")}
        with session.start(folder, environment=environment) as program:
            program.find_window("Quorvin").send_keys("F1")
            viewer = program.find_window("Quorvinのヘルプ")
            # Esc closes the manual's window; the main window stays.
            viewer.send_keys("Escape")
            status = program.close()
        check(status == 0, f"the program ended with status {status}")
    finally:
        shutil.rmtree(tools, ignore_errors=True)


if __name__ == "__main__":
    run_cases({"help_without_a_desktop_shows_its_own_window":
               help_without_a_desktop_shows_its_own_window})
