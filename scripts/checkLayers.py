#!/usr/bin/env python3
"""Checks that the folders of src/ are layers.

Each folder of src/ is one layer, and LAYERS below lists them from the
bottom up; folders on one line share a rank. A source file may include
headers of its own folder and of folders of a lower rank, never of a higher
rank and never of another folder of its own rank: the features above the
editor do not know each other, the wiring in main/ ties them together.
Every folder belongs wholly to one library: the Core layers to quorvin_core
(cmake/QuorvinCore.cmake), the others to quorvin_app (CMakeLists.txt). The
README's layout table lists the same folders with the same ranks.

Prints every include that runs the wrong way (file, line, what it includes)
and exits with 1 when there is one, 0 otherwise.

    scripts/checkLayers.py [--root FOLDER]

FOLDER is the project's root (the default: the folder above scripts/); it
holds src/, README.md, CMakeLists.txt and cmake/QuorvinCore.cmake.
"""

import argparse
import pathlib
import re
import sys

CORE = "quorvin_core"
APP = "quorvin_app"

# The layers from the bottom up: (rank, library, folders of that rank).
LAYERS = [
    (1, CORE, ["kanji"]),
    (2, CORE, ["system"]),
    (3, CORE, ["inspector"]),
    (4, CORE, ["document"]),
    (5, CORE, ["settings"]),
    (6, CORE, ["rules"]),
    (7, CORE, ["command"]),
    (8, APP, ["platform"]),
    (9, APP, ["editor"]),
    (10, APP, ["status", "check", "list", "view", "fontset", "help"]),
    (11, APP, ["main"]),
    (12, "quorvin", ["app"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"')
README_ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`src/([A-Za-z0-9_]+)/`")
CMAKE_SOURCE = re.compile(r"(?:quorvin_src\}|\bsrc)/([A-Za-z0-9_]+)/([^\s)]+)")


def ranks():
    return {folder: rank for rank, _, folders in LAYERS for folder in folders}


def libraries():
    return {folder: library for _, library, folders in LAYERS for folder in folders}


def include_problems(src):
    """Every include of src/ that runs the wrong way, as text."""
    rank_of = ranks()
    problems = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        if folder.name not in rank_of:
            problems.append(f"src/{folder.name}/: a folder that is no layer (add it to LAYERS)")
            continue
        for source in sorted(folder.rglob("*")):
            if not source.is_file() or source.suffix not in (".h", ".cpp", ".in"):
                continue
            lines = source.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                place = f"{source.relative_to(src.parent)}:{number}: includes \"{target}/…\""
                if target == folder.name:
                    continue
                if target not in rank_of:
                    problems.append(f"{place}, a folder that is no layer")
                elif rank_of[target] > rank_of[folder.name]:
                    problems.append(f"{place}, a layer above {folder.name}/")
                elif rank_of[target] == rank_of[folder.name]:
                    problems.append(f"{place}, a layer beside {folder.name}/")
    return problems


def library_problems(root):
    """Folders whose sources are listed in the library of another layer."""
    library_of = libraries()
    listed = {
        CORE: root / "cmake" / "QuorvinCore.cmake",
        APP: root / "CMakeLists.txt",
    }
    problems = []
    for library, path in listed.items():
        if not path.is_file():
            continue
        for match in CMAKE_SOURCE.finditer(path.read_text(encoding="utf-8")):
            folder = match.group(1)
            if folder in library_of and library_of[folder] != library and folder != "app":
                problems.append(
                    f"{path.relative_to(root)}: src/{folder}/{match.group(2)} is built into {library}, "
                    f"but src/{folder}/ belongs to {library_of[folder]}")
    return problems


def readme_problems(readme):
    """Differences between LAYERS and the README's layout table."""
    if not readme.is_file():
        return []
    table = [(int(m.group(1)), m.group(2))
             for m in map(README_ROW.match, readme.read_text(encoding="utf-8").splitlines()) if m]
    expected = [(rank, folder) for rank, _, folders in LAYERS for folder in folders]
    if sorted(table) == sorted(expected):
        return []
    missing = sorted(set(expected) - set(table))
    extra = sorted(set(table) - set(expected))
    return [f"README.md: the layout table lacks layer {rank} src/{folder}/" for rank, folder in missing] + \
           [f"README.md: the layout table has layer {rank} src/{folder}/, which LAYERS lacks"
            for rank, folder in extra]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    root = parser.parse_args().root
    src = root / "src"
    if not src.is_dir():
        print(f"{src}: no such folder", file=sys.stderr)
        return 2
    problems = include_problems(src) + library_problems(root) + readme_problems(root / "README.md")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
