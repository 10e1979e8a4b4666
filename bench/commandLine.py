#!/usr/bin/env python3
"""`quorvin --check` and `quorvin --convert` side by side with iconv and nkf.

Writes a folder of 10 000 small Shift-JIS files and one Shift-JIS file of
100 MB (10^8 bytes), then runs, in turns, each command over them:

  quorvin --check                           (the character check, Windows target)
  quorvin --convert --to=utf-8              (the encoding told by all the bytes)
  quorvin --convert --from=cp932 --to=utf-8 (the encoding given, as iconv and nkf are)
  iconv -f CP932 -t UTF-8                   (one process per file for the folder)
  nkf -S -w                                 (the same)

and prints a table of the medians: wall time, CPU time (user + system of
the command and its children), throughput of the input and the largest
resident memory, and each command's wall time over iconv's. The files are
read from the page cache (each command reads them once before the rounds).

Run by hand after a build:
  bench/commandLine.py [build/quorvin] [--rounds N] [--loop-rounds N]
(the per-file loops of iconv and nkf take a minute a round: by default
they run once).
iconv comes with the C library; nkf is the Debian package nkf.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FOLDER_FILES = 10_000
BIG_BYTES = 100 * 1000 * 1000

# A line of a mail draft: kanji, kana, ASCII and a few characters that
# only code page 932 holds (①, half-width katakana, 髙, ～).
LINE = "件名：打ち合わせの件、ASCII text and 漢字かな交じり文。①ｶﾞｲﾄﾞ髙橋～\r\n"


def make_inputs(root):
    folder = os.path.join(root, "folder")
    line = LINE.encode("cp932")
    for i in range(FOLDER_FILES):
        sub = os.path.join(folder, "%02d" % (i % 100))
        os.makedirs(sub, exist_ok=True)
        # 5 to 40 lines: about 0.5 to 4 KB.
        with open(os.path.join(sub, "f%05d.txt" % i), "wb") as f:
            f.write(line * (5 + i % 36))
    big = os.path.join(root, "big.txt")
    block = line * 10000
    with open(big, "wb") as f:
        written = 0
        while written < BIG_BYTES:
            piece = block[:BIG_BYTES - written]
            f.write(piece)
            written += len(piece)
    return folder, big


def folder_bytes(folder):
    return sum(os.path.getsize(os.path.join(d, n)) for d, _, names in os.walk(folder) for n in names)


def per_file_script(tool, folder, out):
    """The tool run once per file in a shell loop, as people convert a folder
    with it. The output folders are made first, outside the measure."""
    return ('cd "%s" && find . -type f | sort | while IFS= read -r f; do '
            '%s "$f" > "%s/$f" || exit 1; done' % (folder, tool, out))


def make_output_folders(folder, out):
    for directory, _, _ in os.walk(folder):
        os.makedirs(os.path.join(out, os.path.relpath(directory, folder)), exist_ok=True)


def read_through(paths):
    """Reads the inputs once, so that every command finds them in the page cache."""
    for path in paths:
        for directory, _, names in os.walk(path) if os.path.isdir(path) else [("", [], [path])]:
            for name in names:
                with open(os.path.join(directory, name), "rb") as f:
                    while f.read(1 << 20):
                        pass


def measure(command, shell=False):
    """Wall time, CPU time and largest resident memory of the command and
    what it ran, the memory as GNU time reports it."""
    with tempfile.NamedTemporaryFile("r") as report:
        timed = ["/usr/bin/time", "-f", "%M", "-o", report.name]
        timed += ["/bin/sh", "-c", command] if shell else command
        start = time.perf_counter()
        process = subprocess.Popen(timed, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.perf_counter() - start
        rss = int(report.read().split()[-1])
    return wall, usage.ru_utime + usage.ru_stime, rss, os.waitstatus_to_exitcode(status)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(
        os.path.dirname(__file__), "..", "build", "quorvin"))
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--loop-rounds", type=int, default=1,
                        help="rounds of the per-file loops of iconv and nkf, a minute each")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    for tool in ("iconv", "nkf"):
        if not shutil.which(tool):
            sys.exit("%s is missing (Debian: apt-get install %s)" % (tool, "libc-bin" if tool == "iconv" else tool))

    with tempfile.TemporaryDirectory(prefix="quorvin-bench-") as root:
        folder, big = make_inputs(root)
        out = os.path.join(root, "out")
        cases = []
        for name, source, size in (("10 000 files", folder, folder_bytes(folder)),
                                   ("one 100 MB file", big, BIG_BYTES)):
            cases += [
                (name, size, "quorvin --check", [program, "--check", source], False),
                (name, size, "quorvin --convert --to=utf-8",
                 [program, "--convert", "--to=utf-8", "--out=" + out, source], False),
                (name, size, "quorvin --convert --from=cp932 --to=utf-8",
                 [program, "--convert", "--from=cp932", "--to=utf-8", "--out=" + out, source], False),
            ]
            for tool in ("iconv -f CP932 -t UTF-8", "nkf -S -w"):
                if source == folder:
                    cases.append((name, size, tool, per_file_script(tool, folder, out), True))
                else:
                    cases.append((name, size, tool, "%s %s > %s/big.txt" % (tool, big, out), True))

        read_through([folder, big])
        results = {case[:3]: [] for case in cases}
        for round_ in range(args.rounds):
            for case in cases:
                if case[4] and case[0] == "10 000 files" and round_ >= args.loop_rounds:
                    continue
                shutil.rmtree(out, ignore_errors=True)
                make_output_folders(folder, out)
                results[case[:3]].append(measure(case[3], case[4]))

    print("| input | command | wall | CPU | throughput | max RSS | wall / iconv's |")
    print("|---|---|---|---|---|---|---|")
    for name in ("10 000 files", "one 100 MB file"):
        rows = [(key, runs) for key, runs in results.items() if key[0] == name]
        iconv_wall = statistics.median(r[0] for key, runs in rows if key[2] == "iconv -f CP932 -t UTF-8" for r in runs)
        for (case_name, size, command), runs in rows:
            wall = statistics.median(r[0] for r in runs)
            cpu = statistics.median(r[1] for r in runs)
            rss = max(r[2] for r in runs) / 1024  # KiB to MiB
            status = {r[3] for r in runs}
            note = "" if status <= {0, 1} else " (exit %s)" % sorted(status)
            print("| %s | `%s`%s | %.2f s | %.2f s | %.0f MB/s | %.0f MB | %.2f |"
                  % (case_name, command, note, wall, cpu, size / wall / 1e6, rss, wall / iconv_wall))


if __name__ == "__main__":
    main()
