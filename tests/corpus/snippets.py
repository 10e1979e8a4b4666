"""The snippets of the encoding corpus: real Japanese text that Debian
ships, cut into pieces of several sizes and written in every encoding the
program reads. make_corpus.py makes and checks them, compare_detectors.py
measures detectors on them, tst_encodingDetection reads them.

On disk (tests/corpus/snippets/):
    index.tsv    one snippet a line: its size group, its source, its length
                 in bytes in each encoding, and its text (UTF-8, with \\\\,
                 \\n, \\r and \\t escaped); lines that begin with "#" say what
                 the snippets were made from
    <enc>.bin    the snippets in that encoding, one after another, in the
                 order of the index
"""

import dataclasses
import gzip
import pathlib
import random
import re
import subprocess

SNIPPETS_DIR = pathlib.Path(__file__).resolve().parent / "snippets"
INDEX = "index.tsv"

# The encodings the snippets are stored in: the name of the file and
# Python's codec.
STORED = [
    ("sjis", "cp932"),
    ("eucjp", "euc_jp"),
    ("iso2022jp", "iso2022_jp"),
    ("utf8", "utf-8"),
    ("utf16le", "utf-16-le"),
    ("utf16be", "utf-16-be"),
]

# Every encoding a snippet is measured in: the stored ones, and the marked
# forms, which are a stored one after its byte-order mark.
MARKS = {
    "utf8bom": ("utf8", b"\xef\xbb\xbf"),
    "utf16lebom": ("utf16le", b"\xff\xfe"),
    "utf16bebom": ("utf16be", b"\xfe\xff"),
}
ENCODINGS = ["sjis", "eucjp", "iso2022jp", "utf8", "utf8bom",
             "utf16le", "utf16lebom", "utf16be", "utf16bebom"]

# The size groups and how many snippets each source gives to each: windows
# of 6, 16 and 64 characters of a line, whole lines, and paragraphs.
GROUPS = {"6": 100, "16": 75, "64": 40, "line": 40, "paragraph": 12}
WINDOWS = {"6": 6, "16": 16, "64": 64}

# A line longer than this is not taken whole (EDICT's longest entries run
# to several hundred characters).
MAX_LINE = 200
# Dictionaries have no paragraphs: this many entries in a row stand for one.
ENTRIES_PER_PARAGRAPH = 6
# A manual page's paragraph is taken when it has this many lines.
PARAGRAPH_LINES = range(3, 11)

MANPAGES_DIR = pathlib.Path("/usr/share/man/ja")
SKK_JISYO = pathlib.Path("/usr/share/skk/SKK-JISYO.L")
IPADIC_DIR = pathlib.Path("/usr/share/mecab/dic/ipadic")
EDICT = pathlib.Path("/usr/share/edict/edict")


@dataclasses.dataclass
class Snippet:
    group: str
    source: str
    text: str
    data: dict  # encoding name (ENCODINGS) -> bytes


def encoded(text):
    """The text in each stored encoding."""
    return {name: text.encode(codec) for name, codec in STORED}


def with_marks(data):
    """The stored encodings of a snippet and the marked forms."""
    out = dict(data)
    for name, (plain, mark) in MARKS.items():
        out[name] = mark + data[plain]
    return out


# Reading the sources -------------------------------------------------------

ROFF_DROPPED = re.compile(r"\\(f(\[[^\]]*\]|\(..|.)|s[-+]?\d|[,/&|^%])")
ROFF_REPLACED = {"\\-": "-", "\\ ": " ", "\\e": "\\", "\\~": " "}


def roff_text(line):
    """The text of a line of a manual page's source, or None for a request
    or a line with an escape that draws a special character."""
    if line.startswith((".", "'")):
        return None
    line = ROFF_DROPPED.sub("", line)
    for escape, text in ROFF_REPLACED.items():
        line = line.replace(escape, text)
    return None if "\\" in line else line


def manpage_paragraphs():
    """The paragraphs of the Japanese manual pages: runs of text lines
    between requests."""
    if not MANPAGES_DIR.is_dir():
        raise SourceMissing("manpages-ja")
    paragraphs = []
    for path in sorted(MANPAGES_DIR.glob("man*/*.gz")):
        try:
            source = gzip.decompress(path.read_bytes()).decode("utf-8")
        except (OSError, UnicodeDecodeError):
            continue
        current = []
        for raw in source.splitlines():
            text = roff_text(raw)
            if text is None or not text.strip():
                if current:
                    paragraphs.append(current)
                current = []
            else:
                current.append(text)
        if current:
            paragraphs.append(current)
    return paragraphs


def dictionary_lines(paths, package, comment=None):
    lines = []
    for path in paths:
        if not path.is_file():
            raise SourceMissing(package)
        for raw in path.read_bytes().splitlines():
            try:
                line = raw.decode("euc_jp")
            except UnicodeDecodeError:
                continue
            if not (comment and line.startswith(comment)):
                lines.append(line)
    return lines


def as_paragraphs(lines):
    """A dictionary's entries, a few in a row at a time."""
    step = ENTRIES_PER_PARAGRAPH
    return [lines[i:i + step] for i in range(0, len(lines) - step + 1, step)]


SOURCES = {
    "manpages-ja": manpage_paragraphs,
    "skkdic": lambda: as_paragraphs(dictionary_lines([SKK_JISYO], "skkdic", ";")),
    "mecab-ipadic": lambda: as_paragraphs(
        dictionary_lines(sorted(IPADIC_DIR.glob("*.csv")), "mecab-ipadic")),
    "edict": lambda: as_paragraphs(dictionary_lines([EDICT], "edict")[1:]),
}


class SourceMissing(Exception):
    pass


def source_versions():
    """The installed version of each source package."""
    versions = {}
    for package in SOURCES:
        result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                                capture_output=True, text=True, check=False)
        versions[package] = result.stdout.strip() if result.returncode == 0 else "?"
    return versions


# Choosing the snippets -----------------------------------------------------

def is_japanese(character):
    code = ord(character)
    return 0x3041 <= code <= 0x30FF or 0x3400 <= code <= 0x9FFF


def writable(text):
    """Whether the three Japanese codecs all write the text and read it
    back as itself, and it holds no control character but tab and line
    ends."""
    if any(ord(c) < 0x20 and c not in "\t\r\n" for c in text):
        return False
    for codec in ("cp932", "euc_jp", "iso2022_jp"):
        try:
            if text.encode(codec).decode(codec) != text:
                return False
        except UnicodeError:
            return False
    return True


def acceptable(text, group):
    if not writable(text) or not any(is_japanese(c) for c in text):
        return False
    if group in WINDOWS and WINDOWS[group] <= 16:
        # Short windows are mostly Japanese, as a short file of it is.
        return 2 * sum(not c.isascii() for c in text) >= len(text)
    return group == "paragraph" or len(text) <= MAX_LINE


def candidate(paragraphs, group, rng, index):
    paragraph = rng.choice(paragraphs)
    if group == "paragraph":
        if len(paragraph) not in PARAGRAPH_LINES:
            return None
        # Half the paragraphs end their lines with CR LF, half with LF.
        return ("\r\n" if index % 2 else "\n").join(paragraph)
    line = rng.choice(paragraph)
    if group == "line":
        return line
    size = WINDOWS[group]
    if len(line) < size:
        return None
    start = rng.randrange(len(line) - size + 1)
    return line[start:start + size]


def choose(source, paragraphs, group, count):
    rng = random.Random(f"{source}/{group}")
    chosen = []
    seen = set()
    for _ in range(count * 2000):
        if len(chosen) == count:
            break
        text = candidate(paragraphs, group, rng, len(chosen))
        if text is not None and text not in seen and acceptable(text, group):
            seen.add(text)
            chosen.append(text)
    return chosen


def make():
    """Every snippet, cut from the installed sources."""
    snippets = []
    for source, read in SOURCES.items():
        paragraphs = read()
        for group, count in GROUPS.items():
            for text in choose(source, paragraphs, group, count):
                snippets.append(Snippet(group, source, text, encoded(text)))
    return snippets


# Storing them ---------------------------------------------------------------

ESCAPES = {"\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t"}
UNESCAPES = {value: key for key, value in ESCAPES.items()}


def escape(text):
    return "".join(ESCAPES.get(c, c) for c in text)


def unescape(text):
    return re.sub(r"\\.", lambda m: UNESCAPES[m.group()], text)


def files_of(snippets, versions):
    """The files that hold the snippets: name -> bytes."""
    names = [name for name, _ in STORED]
    made_from = ", ".join(f"{package} {version}" for package, version in versions.items())
    lines = [
        "# Snippets of Japanese text, written by make_corpus.py; do not edit.\n",
        f"# Made from {made_from}.\n",
        "\t".join(["# group", "source"] + names + ["text"]) + "\n",
    ]
    blobs = {name: bytearray() for name in names}
    for snippet in snippets:
        sizes = [str(len(snippet.data[name])) for name in names]
        lines.append("\t".join([snippet.group, snippet.source] + sizes + [escape(snippet.text)]) + "\n")
        for name in names:
            blobs[name] += snippet.data[name]
    files = {INDEX: "".join(lines).encode("utf-8")}
    files.update({f"{name}.bin": bytes(blob) for name, blob in blobs.items()})
    return files


def read(directory=SNIPPETS_DIR):
    """The committed snippets, every encoding (ENCODINGS) of each."""
    names = [name for name, _ in STORED]
    blobs = {name: (directory / f"{name}.bin").read_bytes() for name in names}
    offsets = dict.fromkeys(names, 0)
    snippets = []
    for line in (directory / INDEX).read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        group, source, sizes, text = fields[0], fields[1], fields[2:-1], fields[-1]
        data = {}
        for name, size in zip(names, sizes):
            data[name] = blobs[name][offsets[name]:offsets[name] + int(size)]
            offsets[name] += int(size)
        snippets.append(Snippet(group, source, unescape(text), with_marks(data)))
    return snippets
