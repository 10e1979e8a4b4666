#!/usr/bin/python3
"""Compares charset detectors on the corpus and prints Markdown tables for
the README. Run by hand, with Debian's Python (the Python detectors are
Debian packages):

    compare_detectors.py [--program TEST] [--write-peers]

The detectors: ICU's (ucsdet_*, the library Quorvin links) and uchardet,
loaded through ctypes from their run-time libraries (Debian libicu72 and
libuchardet0); `nkf --guess` (Debian nkf); Python's chardet and
charset-normalizer (Debian python3-chardet and python3-charset-normalizer).
A detector that is not installed is left out.

Each detector sees a whole file or snippet and names one charset. The
answer is right when it reads the bytes as their own encoding does
(Latin-2 reads "café" as Latin-1 does, so it is right there); an answer
Python cannot decode with, or no answer, is wrong. The file that is UTF-8
for 70 KiB and then not is read right by any answer but UTF-8.

--program names the built tst_encodingDetection: its snippet test prints
how many snippets of each group the program recognised, which becomes the
tables' last column. --write-peers writes the other detectors' figures on
the snippets to peers.tsv, which that test reads: in every group the
program must recognise at least as many snippets as the best of them.
"""

import argparse
import ctypes
import ctypes.util
import pathlib
import re
import subprocess
import sys

import snippets

CORPUS_DIR = pathlib.Path(__file__).resolve().parent
FILES_DIR = CORPUS_DIR / "files"
PEERS = CORPUS_DIR / "peers.tsv"

# Each corpus file and the encoding make_corpus.py wrote it in; None for
# the file that is valid in no single encoding.
TRUTH = {
    "prose.sjis.txt": "cp932",
    "prose.eucjp.txt": "euc_jp",
    "prose.iso2022jp.txt": "iso2022_jp",
    "prose.utf8.txt": "utf-8",
    "prose.utf8bom.txt": "utf-8",
    "prose.utf16le.txt": "utf-16-le",
    "prose.utf16lebom.txt": "utf-16-le",
    "prose.utf16be.txt": "utf-16-be",
    "prose.utf16bebom.txt": "utf-16-be",
    "latin.utf8.txt": "utf-8",
    "latin.latin1.txt": "latin-1",
    "kana.sjis.txt": "cp932",
    "word.sjis.txt": "cp932",
    "word.eucjp.txt": "euc_jp",
    "word.iso2022jp.txt": "iso2022_jp",
    "word.utf8.txt": "utf-8",
    "word-latin.utf8.txt": "utf-8",
    "word-latin.latin1.txt": "latin-1",
    "ascii-tail.sjis.txt": "cp932",
    "ascii-tail.eucjp.txt": "euc_jp",
    "ascii-tail.utf8.txt": "utf-8",
    "utf8-invalid-tail.txt": None,
}

# The codec each encoding of the snippets is read with.
SNIPPET_CODECS = {
    "sjis": "cp932", "eucjp": "euc_jp", "iso2022jp": "iso2022_jp",
    "utf8": "utf-8", "utf8bom": "utf-8",
    "utf16le": "utf-16-le", "utf16lebom": "utf-16-le",
    "utf16be": "utf-16-be", "utf16bebom": "utf-16-be",
}

# Names that detectors give and Python's codecs do not know, and the codec
# that reads as they mean.
CODEC_OF_NAME = {
    "CP51932": "euc_jp",
    "EUCJP-MS": "euc_jp",
    "EUCJP-WIN": "euc_jp",
    "EUC-JISX0213": "euc_jis_2004",
    "SHIFT_JISX0213": "shift_jis_2004",
}

PROGRAM = "Quorvin"


def text_of(data, codec):
    """The text of the bytes in the codec, without a leading mark; None
    when the codec is unknown or the bytes are not in it."""
    codec = CODEC_OF_NAME.get(codec.upper(), codec)
    try:
        return data.decode(codec).lstrip("\ufeff")
    except (LookupError, UnicodeDecodeError):
        return None


def is_right(data, truth, answer):
    if not answer:
        return False
    if truth is None:
        return answer.replace("-", "").upper() != "UTF8"
    text = text_of(data, answer)
    return text is not None and text == text_of(data, truth)


def load_icu():
    path = ctypes.util.find_library("icui18n")
    if not path:
        return None
    lib = ctypes.CDLL(path)
    # ICU's symbols carry its major version: ucsdet_open_72.
    for version in range(99, 49, -1):
        if hasattr(lib, f"ucsdet_open_{version}"):
            suffix = f"_{version}"
            break
    else:
        suffix = ""

    def fn(name, restype, *argtypes):
        f = getattr(lib, name + suffix)
        f.restype = restype
        f.argtypes = argtypes
        return f

    err = ctypes.POINTER(ctypes.c_int)
    open_ = fn("ucsdet_open", ctypes.c_void_p, err)
    set_text = fn("ucsdet_setText", None, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int32, err)
    detect = fn("ucsdet_detect", ctypes.c_void_p, ctypes.c_void_p, err)
    get_name = fn("ucsdet_getName", ctypes.c_char_p, ctypes.c_void_p, err)
    get_confidence = fn("ucsdet_getConfidence", ctypes.c_int32, ctypes.c_void_p, err)
    close = fn("ucsdet_close", None, ctypes.c_void_p)

    def run(data):
        status = ctypes.c_int(0)
        detector = open_(ctypes.byref(status))
        buffer = ctypes.create_string_buffer(data, len(data))
        set_text(detector, buffer, len(data), ctypes.byref(status))
        match = detect(detector, ctypes.byref(status))
        answer = ""
        if match and status.value <= 0:
            name = get_name(match, ctypes.byref(status)).decode()
            answer = f"{name} ({get_confidence(match, ctypes.byref(status))})"
        close(detector)
        return answer

    return run


def load_uchardet():
    path = ctypes.util.find_library("uchardet")
    if not path:
        return None
    lib = ctypes.CDLL(path)
    lib.uchardet_new.restype = ctypes.c_void_p
    lib.uchardet_handle_data.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
    lib.uchardet_data_end.argtypes = [ctypes.c_void_p]
    lib.uchardet_get_charset.restype = ctypes.c_char_p
    lib.uchardet_get_charset.argtypes = [ctypes.c_void_p]
    lib.uchardet_delete.argtypes = [ctypes.c_void_p]

    def run(data):
        detector = lib.uchardet_new()
        lib.uchardet_handle_data(detector, data, len(data))
        lib.uchardet_data_end(detector)
        answer = lib.uchardet_get_charset(detector).decode()
        lib.uchardet_delete(detector)
        return answer

    return run


def load_nkf():
    try:
        subprocess.run(["nkf", "--version"], capture_output=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None

    def run(data):
        result = subprocess.run(["nkf", "--guess"], input=data, capture_output=True, check=False)
        # "EUC-JP (LF)": the charset, then the line ends found.
        return result.stdout.decode("ascii", "replace").strip().split(" (")[0]

    return run


def load_chardet():
    try:
        import chardet
    except ImportError:
        return None
    return lambda data: chardet.detect(data)["encoding"] or ""


def load_charset_normalizer():
    try:
        import charset_normalizer
    except ImportError:
        return None

    def run(data):
        best = charset_normalizer.from_bytes(data).best()
        return best.encoding if best else ""

    return run


DETECTORS = (
    ("nkf", load_nkf),
    ("uchardet", load_uchardet),
    ("chardet", load_chardet),
    ("charset-normalizer", load_charset_normalizer),
    ("ICU", load_icu),
)


def charset_of(answer):
    return answer.split(" (")[0]


def compare_files(detectors):
    print("| file | " + " | ".join(name for name, _ in detectors) + " |")
    print("|---" * (len(detectors) + 1) + "|")
    totals = [0] * len(detectors)
    for file, truth in TRUTH.items():
        data = (FILES_DIR / file).read_bytes()
        cells = []
        for i, (_, run) in enumerate(detectors):
            answer = run(data)
            right = is_right(data, truth, charset_of(answer))
            totals[i] += right
            cells.append(f"{answer or '(none)'} {'✓' if right else '✗'}")
        print(f"| `{file}` | " + " | ".join(cells) + " |")
    print("| **right** | " + " | ".join(f"**{t} of {len(TRUTH)}**" for t in totals) + " |")


def program_figures(test):
    """(group, encoding) -> snippets right, as the program's test prints
    them."""
    result = subprocess.run([test, "snippetsOpenAs"], capture_output=True, text=True, check=False)
    found = re.findall(r"snippets\t(\S+)\t(\S+)\t(\d+)\t(\d+)", result.stdout + result.stderr)
    return {(group, encoding): int(right) for group, encoding, right, _ in found}


def snippet_figures(detectors, cut):
    """(group, encoding) -> (total, {detector: right})."""
    figures = {}
    for group in snippets.GROUPS:
        members = [s for s in cut if s.group == group]
        for encoding in snippets.ENCODINGS:
            codec = SNIPPET_CODECS[encoding]
            right = {name: sum(is_right(s.data[encoding], codec, charset_of(run(s.data[encoding])))
                               for s in members)
                     for name, run in detectors}
            figures[(group, encoding)] = (len(members), right)
    return figures


def percent(right, total):
    value = 100 * right / total
    return f"{value:.0f}" if right in (0, total) else f"{value:.1f}"


def print_snippet_table(names, figures, program):
    columns = names + ([PROGRAM] if program else [])
    print("| size | encoding | snippets | " + " | ".join(columns) + " |")
    print("|---" * (len(columns) + 3) + "|")
    for (group, encoding), (total, right) in figures.items():
        cells = [percent(right[name], total) for name in names]
        if program:
            mine = program.get((group, encoding))
            cells.append("?" if mine is None else f"**{percent(mine, total)}**")
        print(f"| {group} | {encoding} | {total} | " + " | ".join(cells) + " |")


def write_peers(figures):
    lines = ["# The other detectors' figures on the snippets, written by compare_detectors.py.\n",
             "# group\tencoding\tdetector\tright\ttotal\n"]
    for (group, encoding), (total, right) in figures.items():
        for name, count in right.items():
            lines.append(f"{group}\t{encoding}\t{name}\t{count}\t{total}\n")
    PEERS.write_text("".join(lines), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", help="the built tst_encodingDetection")
    parser.add_argument("--write-peers", action="store_true",
                        help="write the other detectors' figures to peers.tsv")
    args = parser.parse_args()
    detectors = [(name, run) for name, load in DETECTORS if (run := load())]
    if not detectors:
        print("no detector found", file=sys.stderr)
        return 1
    compare_files(detectors)
    print()
    figures = snippet_figures(detectors, snippets.read())
    program = program_figures(args.program) if args.program else None
    print_snippet_table([name for name, _ in detectors], figures, program)
    if args.write_peers:
        write_peers(figures)
    return 0


if __name__ == "__main__":
    sys.exit(main())
