"""The skip check of the test command, on small result files in gtest's format and on
the results of a real test program.

Usage: check_skips_test.py CHECK_SCRIPT TEST_PROGRAM_WITH_AN_ALLOWED_SKIP
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

if len(sys.argv) != 3:
    sys.exit(__doc__)
CHECK, ASSETS_PROGRAM = sys.argv[1:3]


def case(classname, name, status="run", result="completed"):
    return (f'    <testcase name="{name}" file="x.cpp" line="1" status="{status}" result="{result}" '
            f'time="0" timestamp="2026-01-01T00:00:00" classname="{classname}" />\n')


def results(*cases):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<testsuites name="AllTests">\n'
            '  <testsuite name="S">\n' + "".join(cases) + "  </testsuite>\n</testsuites>\n")


def check(folder, tests):
    """Runs the check on ctest's selection of these tests: (name, command)."""
    selection = {"kind": "ctestInfo", "tests": [{"name": n, "command": c} for n, c in tests]}
    return subprocess.run([sys.executable, CHECK, str(folder)], input=json.dumps(selection),
                          capture_output=True, text=True)


class SkipCheck(unittest.TestCase):
    def test_what_did_not_run_fails_unless_allowed(self):
        siren = case("EveryGameSound/SoundFile", "StartsAndEndsNearSilence/siren", result="skipped")
        cases = [
            ("every test ran", [case("A", "Runs")], True),
            ("an allowed skip", [case("A", "Runs"), siren], True),
            ("an unknown skip", [siren, case("Maze", "Draws", result="skipped")], False),
            ("a disabled test", [case("Maze", "DISABLED_Draws", status="notrun", result="suppressed")], False),
            ("an allowed name in another suite", [case("SoundFile", "StartsAndEndsNearSilence/siren",
                                                        result="skipped")], False),
        ]
        for label, testcases, passes in cases:
            with self.subTest(label), tempfile.TemporaryDirectory() as folder:
                pathlib.Path(folder, "test_maze.xml").write_text(results(*testcases))
                done = check(folder, [("maze", ["/b/tests/test_maze"])])
                self.assertEqual(done.returncode == 0, passes, done.stderr)
                if not passes:
                    self.assertIn("did not run (test_maze)", done.stderr)

    def test_every_selected_test_program_must_write_its_results(self):
        with tempfile.TemporaryDirectory() as folder:
            pathlib.Path(folder, "test_maze.xml").write_text(results(case("A", "Runs")))
            maze = ("maze", ["/b/tests/test_maze"])
            # Scripts write no results, even those that start a test program themselves.
            others = [("e2e_menu_quit", ["/usr/bin/bash", "/src/tests/e2e/menu_quit.sh", "/b/run"]),
                      ("skip_check", ["/usr/bin/python3", "/src/check_skips_test.py", "/b/tests/test_ghosts"])]
            self.assertEqual(check(folder, [maze] + others).returncode, 0)
            # A program under an emulator, named with its Windows suffix.
            done = check(folder, [maze, ("ghosts", ["/usr/bin/wine", "Z:\\b\\tests\\test_ghosts.exe"])])
            self.assertNotEqual(done.returncode, 0)
            self.assertIn("test_ghosts wrote no results", done.stderr)

    def test_the_results_of_a_real_test_program_are_read(self):
        with tempfile.TemporaryDirectory() as folder:
            env = dict(os.environ, GTEST_OUTPUT=f"xml:{folder}/")
            subprocess.run([ASSETS_PROGRAM, "--gtest_filter=*StartsAndEndsNearSilence/*"], env=env,
                           check=True, capture_output=True)
            done = check(folder, [("assets", [ASSETS_PROGRAM])])
            self.assertEqual(done.returncode, 0, done.stderr)
            # The siren's skip was read as a skip, and allowed.
            self.assertIn("1 allowed skips", done.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
