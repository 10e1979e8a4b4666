#pragma once

#include "command/commandFiles.h"
#include "document/textSource.h"

#include <QString>

// What the command line tells the user on standard error, in Japanese:
// one line per message, the command's name first
// ("quorvin --check: \"a.txt\" が見つかりません。").
namespace commandMessages {

// A message line: "quorvin --check: " + the text + a line feed.
QString line(const char* command, const QString& text);

// A path as people read it in a message: in double quotes, a Shift-JIS
// name in its characters, control codes escaped ("\"a\\nb.txt\"").
QString shownName(const QString& path);

// Why a file's text could not be had; empty for Problem::None.
QString problemText(const QString& path, textSource::Problem problem, int error);

// What became of an entry that is not read (missing, unreadable, skipped).
QString entryText(const commandFiles::Entry& entry);

// "… はバイナリファイルなので飛ばしました。"
QString skippedBinaryText(const QString& path);

// A file of the conversion could not be written ("… を書き込めません（…）。").
QString unwritableText(const QString& path, int error);

// The report could not be written ("出力を書き込めません（…）。").
QString outputFailedText(const QString& reason);

} // namespace commandMessages
