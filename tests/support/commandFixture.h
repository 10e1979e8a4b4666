#pragma once

#include <QByteArray>
#include <QString>

// The folder the command-line tests check and convert, made by the test
// from texts of its own: the same Japanese text in every encoding the
// program reads (written by iconv), a nested folder with a file whose
// characters few encodings hold, a file whose name is Shift-JIS, and a
// binary file.
//
//   fixture/cp932.txt  euc-jp.txt  iso-2022-jp.txt  utf-8.txt
//           utf-8-bom.txt  utf-16le.txt (with its mark)  utf-16be.txt (without)
//   fixture/nested/deeper/lossy.txt   LossyText in UTF-8
//   fixture/nested/program.bin        zero bytes
//   fixture/nested/<93 FA>.txt        "日付" CR LF in Shift-JIS (日 is 93 FA)
namespace commandFixture {

// Two lines that every encoding holds, each ending in CR LF.
inline constexpr char Text[] = "日本語のテキストです。\r\nかなカナ漢字ABC\r\n";
// 𠮷野家の〜 / ①ｶﾞ髙: characters code page 932, EUC-JP or ISO-2022-JP lack.
inline constexpr char LossyText[] = "𠮷野家の〜\r\n①ｶﾞ髙\r\n";
// The Shift-JIS file's name: 日 in Shift-JIS, not UTF-8.
inline constexpr char ShiftJisName[] = "\x93\xFA.txt";

// The encodings of the text files, as the command line names them, with
// their file names and the iconv names of their encodings.
struct TextFile {
    const char* name;     // in fixture/
    const char* encoding; // the command line's name of its encoding
    const char* iconv;    // iconv's
    bool mark;            // it begins with a byte-order mark
};
inline constexpr TextFile TextFiles[] = {
    {"cp932.txt", "cp932", "CP932", false},
    {"euc-jp.txt", "euc-jp", "EUC-JP", false},
    {"iso-2022-jp.txt", "iso-2022-jp", "ISO-2022-JP", false},
    {"utf-16be.txt", "utf-16be", "UTF-16BE", false},
    {"utf-16le.txt", "utf-16le", "UTF-16LE", true},
    {"utf-8-bom.txt", "utf-8", "UTF-8", true},
    {"utf-8.txt", "utf-8", "UTF-8", false},
};

// The byte-order mark of an iconv encoding ("UTF-8", "UTF-16LE", …).
QByteArray markOf(const char* iconv);

// Makes the folder `fixture` in `root`.
void make(const QString& root);

} // namespace commandFixture
