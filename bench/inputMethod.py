#!/usr/bin/python3
"""Runs build/bench/bench_inputmethod in a real X window (Xvfb, openbox)
three times: without any input-method framework (a session bus with
nothing on it), with IBus + Anthy, and with fcitx5 + Anthy, each started
headless for the run as the end-to-end tests start them
(tests/e2e/input_methods.py). Prints Google Benchmark's report of each.

Usage: bench/inputMethod.py [path of bench_inputmethod] [benchmark options]
Needs what the end-to-end tests need (scripts/setup.sh installs it)."""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from input_methods import IBus, Fcitx5, SessionBus  # noqa: E402
from quorvin_e2e import XServer  # noqa: E402


def run(binary, options, xserver, environment):
    with tempfile.TemporaryDirectory(prefix="quorvin-bench-") as home:
        env = xserver.environment()
        env.update(HOME=home, XDG_RUNTIME_DIR=home)
        env.update(environment)
        subprocess.run([binary, *options], env=env, check=True)


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bench",
                                                                 "bench_inputmethod")
    options = sys.argv[2:]
    with XServer() as xserver:
        print("== no framework", flush=True)
        with SessionBus() as bus:
            run(binary, options, xserver, bus.environment())
        for framework in (IBus, Fcitx5):
            print(f"== {framework.__name__}", flush=True)
            with SessionBus() as bus, framework(xserver, bus) as running:
                run(binary, options, xserver, running.program_environment())


if __name__ == "__main__":
    main()
