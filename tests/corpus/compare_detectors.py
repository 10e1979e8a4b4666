#!/usr/bin/env python3
"""Compares two charset detectors on the corpus: ICU's (ucsdet_*, the
library Quorvin links) and uchardet. Run by hand; it prints a Markdown
table for the README.

Each detector sees a whole file and names one charset. The answer is right
when it reads the file as the file's own encoding does (Latin-2 reads
"café" as Latin-1 does, so it is right there); an answer Python cannot
decode with, or no answer, is wrong. The file that is UTF-8 for 70 KiB and
then not is read right by any answer but UTF-8.

Needs the run-time libraries alone (Debian libicu72 and libuchardet0),
loaded through ctypes; a detector whose library is missing is left out.
"""

import ctypes
import ctypes.util
import pathlib
import sys

FILES_DIR = pathlib.Path(__file__).resolve().parent / "files"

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


def text_of(data, codec):
    """The text of the bytes in the codec, without a leading mark; None
    when the codec is unknown or the bytes are not in it."""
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


def charset_of(answer):
    return answer.split(" (")[0]


def main():
    detectors = [(name, load()) for name, load in
                 (("ICU", load_icu), ("uchardet", load_uchardet))]
    detectors = [(name, run) for name, run in detectors if run]
    if not detectors:
        print("neither ICU's i18n library nor uchardet found", file=sys.stderr)
        return 1
    header = "| file | " + " | ".join(name for name, _ in detectors) + " |"
    print(header)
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
    return 0


if __name__ == "__main__":
    sys.exit(main())
