#!/usr/bin/env python3
"""Writes the encoding corpus: files shaped like the ones users open, and
snippets of real Japanese text in every encoding the program reads.

The files (tests/corpus/files/) are made here from texts this project
wrote (the Japanese prose about the program, a French text with accents, a
half-width katakana note), encoded with Python's own codecs, so they need
nothing from outside the repository.

The snippets (tests/corpus/snippets/) are cut from real Japanese text that
Debian ships: the Japanese manual pages (manpages-ja), the SKK kana-kanji
dictionary (skkdic), the CSV files of the IPA dictionary for MeCab
(mecab-ipadic) and the EDICT Japanese-English dictionary (edict). Each
snippet is 6, 16 or 64 characters of a line, a whole line, or a paragraph
of lines, chosen by a seeded generator, and written in Shift-JIS (code page
932), EUC-JP, ISO-2022-JP, UTF-8 and UTF-16 LE and BE by Python's codecs
(the marked forms are the same bytes after a byte-order mark, which the
readers put in front themselves). They hold only characters that the three
Japanese codecs all write and read back alike.

Both are committed, so the tests read them without Python or the Debian
packages; the test "corpus_reproducible" runs this script with --check,
which writes nothing and fails when a committed file differs from what the
script makes now (a new version of a source package changes the snippets:
run the script again and commit what it wrote).

    make_corpus.py            write the files and the snippets
    make_corpus.py --check    compare the committed ones, change nothing
"""

import argparse
import pathlib
import re
import sys
import unicodedata

import snippets

FILES_DIR = pathlib.Path(__file__).resolve().parent / "files"

# Japanese prose about the program: kanji, hiragana, katakana, Japanese
# punctuation, full-width letters, digits and signs, half-width ASCII, and
# a line of half-width katakana. Only characters that code page 932,
# EUC-JP and ISO-2022-JP write alike (no wave dash, minus sign or dashes,
# whose mappings differ between converters).
PROSE = """\
Quorvinについて

Quorvinは、日本語の文字を一つずつ調べるための小さなエディタです。カーソルのすぐ前にある文字について、Unicodeの番号、シフトJIS、JIS、EUC-JPの各コードと区点番号を、画面の下の帯に並べて表示します。

たとえば「漢」という字の後ろにカーソルを置くと、その字がそれぞれの符号化でどう表されるのかが一目で分かります。帯のコードをダブルクリックして番号を打ち込めば、その番号の文字が本文に入ります。拡大鏡の窓を開けば、字の形を大きく映して、点や払いの細かな違いまで確かめることができます。

ファイルを開くと、プログラムはその文字コードを自動で判定します。古いメールやウェブページから保存した文書、別のパソコンで作られたメモなども、文字化けせずに読めることを目指しています。保存するときには、手を加えていない行のバイトをそのまま書き戻すので、読めなかったバイトや機種に依存する文字も失われません。

全角の英数字（ＡＢＣ、１２３）や記号（＃、＆、＠、％）も、半角の英数字（ABC, 123）と同じように一文字ずつ調べられます。

半角カタカナの例：ｺﾝﾆﾁﾊ、ﾃﾞｰﾀ、ﾌｧｲﾙ、ﾊﾞｰｼﾞｮﾝ。

設定は実行ファイルと同じフォルダにある「Quorvin.ini」に書かれます。次に起動したときにも、前回の窓の位置や大きさ、文字の大きさ、五つのフォントの組み合わせがそのまま使われます。

形のよく似た文字でも、番号はそれぞれ違います。たとえば「斉」と「斎」、「己」と「巳」は別の文字で、コードも異なります。丸で囲んだ数字や、ローマ数字、単位の記号のように、特定の機種でしか使えない文字もあります。こうした文字を別のパソコンへ送るときは、相手の環境で正しく表示されるかどうかに気をつけてください。

行の終わりの形も、ファイルごとに残されます。改行がCR LFのファイルはCR LFのまま、LFだけのファイルはLFのまま保存されます。新しく作った文書は、CR LFで保存されます。

文書が大きすぎて一度に表示できないときは、先頭の一部だけを開き、何パーセントを表示したかを知らせます。その場合、上書き保存ではなく、名前を付けて保存を使って、元のファイルを残すようにしています。

使い方で困ったときは、ヘルプのメニューから説明書を開いてください。説明書には、メニューの一つ一つと、キーボードでの操作がまとめてあります。疑問や要望があれば、説明書の最後にある連絡先までお知らせください。
"""

# A French text whose accents are all in Latin-1: in UTF-8 every one is a
# two-byte sequence, and its bytes are also valid (if meaningless) code
# page 932 half-width katakana.
LATIN = """\
Le café résumé

Chaque matin, le café du coin affiche un résumé des nouvelles du quartier.
À côté, une crêperie sert des galettes garnies de fromage râpé et d'oeufs
brouillés ; le propriétaire, très fier de sa décoration, a peint lui-même
la façade en vert amande.

Les habitués arrivent tôt : un élève qui révise ses leçons de géographie,
une infirmière qui rentre de garde, deux retraités qui débattent du prix
du pain. Le serveur connaît la commande de chacun et ne se trompe jamais.

L'été, les tables débordent sur le trottoir et l'on y reste jusqu'à la
fermeture. L'hiver, la vitrine se couvre de buée et les conversations
deviennent plus lentes, mais le café ne désemplit pas.
"""

# A note in half-width katakana and ASCII alone, as old terminals and
# receipts wrote Japanese.
HALF_WIDTH_KANA = """\
ｺﾝﾆﾁﾊ｡ ｺﾉ ﾌｧｲﾙﾊ ﾊﾝｶｸ ｶﾀｶﾅﾀﾞｹﾃﾞ ｶｶﾚﾃｲﾏｽ｡
ﾑｶｼﾉ ﾀｰﾐﾅﾙﾔ ﾚｼｰﾄﾃﾞﾊ ｺﾉﾖｳﾅ ﾓｼﾞｶﾞ ﾖｸ ﾂｶﾜﾚﾏｼﾀ｡
ﾆｯｷ: 10ｶﾞﾂ 3ﾆﾁ ﾊﾚ｡ ｱｻ 7ｼﾞﾆ ｵｷﾃ ｺｰﾋｰｦ ﾉﾐﾏｼﾀ｡
ｺﾞｺﾞﾊ ﾄｼｮｶﾝﾃﾞ ﾎﾝｦ 3ｻﾂ ｶﾘﾏｼﾀ｡ ﾕｳｶﾞﾀ ｶｲﾓﾉｦ ｼﾃ ｶｴﾘﾏｼﾀ｡
"""

# The one-word files.
WORD_JAPANESE = "文字"
WORD_LATIN = "café"

# The Japanese word at the end of a long ASCII text.
TAIL_WORD = "日本語"
ASCII_LINE = "The quick brown fox jumps over the lazy dog; 0123456789.\n"
LONG_ASCII_BYTES = 100 * 1024

# A UTF-8 file that stays valid past the first 64 KiB and then holds a line
# in code page 932: it must not open as UTF-8.
UTF8_VALID_BYTES = 70 * 1024

CRLF = "\r\n"


def with_line_ends(text, line_end):
    return text.replace("\n", line_end)


def full_width_kana(text):
    """Mail in ISO-2022-JP cannot hold half-width katakana: a mailer turns
    them into full-width ones."""
    return re.sub("[\uff61-\uff9f]+",
                  lambda run: unicodedata.normalize("NFKC", run.group()), text)


def long_ascii(tail):
    lines = []
    size = 0
    while size < LONG_ASCII_BYTES:
        lines.append(ASCII_LINE)
        size += len(ASCII_LINE)
    return "".join(lines) + tail + "\n"


def valid_then_invalid():
    prose = with_line_ends(PROSE, CRLF).encode("utf-8")
    body = b""
    while len(body) < UTF8_VALID_BYTES:
        body += prose
    return body + "ここからシフトJIS".encode("cp932") + b"\r\n"


def corpus():
    """Every file of the corpus: its name and its bytes."""
    prose = with_line_ends(PROSE, CRLF)
    prose_lf = PROSE
    mail = with_line_ends(full_width_kana(PROSE), CRLF)
    latin = LATIN
    files = {
        "prose.sjis.txt": prose.encode("cp932"),
        "prose.eucjp.txt": prose_lf.encode("euc_jp"),
        "prose.iso2022jp.txt": mail.encode("iso2022_jp"),
        "prose.utf8.txt": prose_lf.encode("utf-8"),
        "prose.utf8bom.txt": b"\xef\xbb\xbf" + prose.encode("utf-8"),
        "prose.utf16le.txt": prose.encode("utf-16-le"),
        "prose.utf16lebom.txt": b"\xff\xfe" + prose.encode("utf-16-le"),
        "prose.utf16be.txt": prose.encode("utf-16-be"),
        "prose.utf16bebom.txt": b"\xfe\xff" + prose.encode("utf-16-be"),
        "latin.utf8.txt": latin.encode("utf-8"),
        "latin.latin1.txt": with_line_ends(latin, CRLF).encode("latin-1"),
        "kana.sjis.txt": with_line_ends(HALF_WIDTH_KANA, CRLF).encode("cp932"),
        "word.sjis.txt": WORD_JAPANESE.encode("cp932"),
        "word.eucjp.txt": WORD_JAPANESE.encode("euc_jp"),
        "word.iso2022jp.txt": WORD_JAPANESE.encode("iso2022_jp"),
        "word.utf8.txt": WORD_JAPANESE.encode("utf-8"),
        "word-latin.utf8.txt": WORD_LATIN.encode("utf-8"),
        "word-latin.latin1.txt": WORD_LATIN.encode("latin-1"),
        "ascii-tail.sjis.txt": long_ascii(TAIL_WORD).encode("cp932"),
        "ascii-tail.eucjp.txt": long_ascii(TAIL_WORD).encode("euc_jp"),
        "ascii-tail.utf8.txt": long_ascii(TAIL_WORD).encode("utf-8"),
        "utf8-invalid-tail.txt": valid_then_invalid(),
    }
    return files


def write(directory, files):
    directory.mkdir(exist_ok=True)
    for name, data in files.items():
        (directory / name).write_bytes(data)
    print(f"{len(files)} files written to {directory}")


def differences(directory, files):
    problems = []
    for name, data in files.items():
        path = directory / name
        if not path.is_file():
            problems.append(f"{name}: missing")
        elif path.read_bytes() != data:
            problems.append(f"{name}: differs from what the script makes")
    present = {p.name for p in directory.iterdir()} if directory.is_dir() else set()
    for name in sorted(present - files.keys()):
        problems.append(f"{name}: not made by the script")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[1])
    parser.add_argument("--check", action="store_true",
                        help="compare the committed files instead of writing them")
    args = parser.parse_args()
    try:
        cut = snippets.make()
    except snippets.SourceMissing as missing:
        print(f"the snippets' source is not installed: apt-get install {missing}",
              file=sys.stderr)
        return 1
    made = {
        FILES_DIR: corpus(),
        snippets.SNIPPETS_DIR: snippets.files_of(cut, snippets.source_versions()),
    }
    if not args.check:
        for directory, files in made.items():
            write(directory, files)
        return 0
    problems = [f"{directory.name}/{problem}" for directory, files in made.items()
                for problem in differences(directory, files)]
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print("run tests/corpus/make_corpus.py to write the corpus again", file=sys.stderr)
        return 1
    print(f"{sum(len(files) for files in made.values())} files as the script makes them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
