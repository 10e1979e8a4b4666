#!/usr/bin/env python3
"""scripts/checkLayers.py on small trees of its own: an include that runs
the wrong way, one between two features of a rank, a folder that is no
layer, a file built into the other library and a README whose table differs
from the layers must each fail the check, naming the place; a tree that
keeps the layers passes."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "checkLayers.py"


def run_check(root):
    result = subprocess.run([sys.executable, str(CHECK), "--root", str(root)],
                            capture_output=True, text=True, check=False)
    return result.returncode, result.stdout


class TreeCase(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        # A tree that keeps the layers: each file includes its own folder
        # or one below it.
        self.write("src/kanji/codes.h", '#pragma once\n')
        self.write("src/system/files.h", '#pragma once\n#include "kanji/codes.h"\n')
        self.write("src/editor/Editor.h", '#pragma once\n#include <QObject>\n#include "system/files.h"\n')
        self.write("src/editor/Editor.cpp", '#include "editor/Editor.h"\n')
        self.write("src/check/Check.cpp", '#include "editor/Editor.h"\n#include "kanji/codes.h"\n')
        self.write("src/main/window.cpp", '#include "check/Check.h"\n#include "editor/Editor.h"\n')

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def assertFailsNaming(self, *pieces):
        status, output = run_check(self.root)
        self.assertEqual(status, 1, output)
        for piece in pieces:
            self.assertIn(piece, output)

    def test_a_tree_that_keeps_the_layers_passes(self):
        self.assertEqual(run_check(self.root), (0, ""))

    def test_an_include_of_a_layer_above_fails(self):
        self.write("src/system/files.cpp", '#include "system/files.h"\n\n#include "editor/Editor.h"\n')
        self.assertFailsNaming("src/system/files.cpp:3", '"editor/', "a layer above system/")

    def test_features_of_one_rank_do_not_include_each_other(self):
        self.write("src/list/List.cpp", '#include "check/Check.h"\n')
        self.assertFailsNaming("src/list/List.cpp:1", '"check/', "a layer beside list/")

    def test_a_folder_that_is_no_layer_fails(self):
        self.write("src/extras/more.h", '#pragma once\n')
        self.assertFailsNaming("src/extras/", "no layer")

    def test_a_file_in_the_other_library_fails(self):
        self.write("cmake/QuorvinCore.cmake",
                   "target_sources(quorvin_core PRIVATE\n    ${quorvin_src}/editor/Editor.cpp)\n")
        self.assertFailsNaming("src/editor/Editor.cpp is built into quorvin_core")

    def test_a_readme_table_that_differs_fails(self):
        self.write("README.md", "## Layout\n\n| layer | folder |\n|---|---|\n| 1 | `src/kanji/` |\n"
                                "| 3 | `src/system/` |\n")
        self.assertFailsNaming("lacks layer 2 src/system/", "has layer 3 src/system/")


if __name__ == "__main__":
    unittest.main()
