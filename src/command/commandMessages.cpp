/*
 * Builds the Japanese texts that the command line writes to standard error, each naming its path
 * as shownName gives it. The texts for files that cannot be read or written add the system's
 * wording of errno in full-width parentheses only when an errno is known, and they end with the
 * Japanese full stop. line wraps any text with the command's name and a line feed.
 */
#include "command/commandMessages.h"

#include "system/systemFile.h"
#include "system/systemPath.h"

#include <cerrno>

namespace commandMessages {
namespace {

QString unreadableText(const QString& path, int error)
{
    QString text = shownName(path) + QStringLiteral(" を読み込めません");
    // An error of 0 means no errno is known, so the parentheses are left out: "\"a.txt\"
    // を読み込めません。".
    if (error != 0)
        text += u'（' + systemFile::errorText(error) + u'）';
    return text + u'。';
}

} // namespace

QString line(const char* command, const QString& text)
{
    return QLatin1String(command) + QStringLiteral(": ") + text + u'\n';
}

QString shownName(const QString& path)
{
    const QString quoted = systemPath::quoted(systemPath::displayName(path));
    // A name that quoted returned already in double quotes stays as it is; any other gets them
    // here, so every message shows its path quoted.
    return quoted.startsWith(u'"') ? quoted : u'"' + quoted + u'"';
}

QString problemText(const QString& path, textSource::Problem problem, int error)
{
    switch (problem) {
    case textSource::Problem::None:
        break;
    case textSource::Problem::Missing:
        return shownName(path) + QStringLiteral(" が見つかりません。");
    case textSource::Problem::Folder:
        return shownName(path) + QStringLiteral(" はフォルダです。");
    case textSource::Problem::Unreadable:
        return unreadableText(path, error);
    case textSource::Problem::Binary:
        return shownName(path) + QStringLiteral(" はバイナリファイルです。");
    }
    // Problem::None gives an empty text.
    return {};
}

QString entryText(const commandFiles::Entry& entry)
{
    using commandFiles::What;
    switch (entry.what) {
    case What::Read:
        break;
    case What::Missing:
        return shownName(entry.path) + QStringLiteral(" が見つかりません。");
    case What::Unreadable:
        return unreadableText(entry.path, entry.error);
    case What::SkippedLink:
        return shownName(entry.path) + QStringLiteral(" はシンボリックリンクなので飛ばしました。");
    case What::SkippedOther:
        return shownName(entry.path) +
               QStringLiteral(" は普通のファイルではないので飛ばしました。");
    case What::SkippedFolder:
        return shownName(entry.path) + QStringLiteral(" は出力先のフォルダなので飛ばしました。");
    }
    return {};
}

QString skippedBinaryText(const QString& path)
{
    return shownName(path) + QStringLiteral(" はバイナリファイルなので飛ばしました。");
}

QString unwritableText(const QString& path, int error)
{
    // EISDIR is worded as a folder, the same wording problemText gives for Folder; convert passes
    // it when a folder stands at the destination.
    if (error == EISDIR)
        return shownName(path) + QStringLiteral(" はフォルダです。");
    QString text = shownName(path) + QStringLiteral(" を書き込めません");
    if (error != 0)
        text += u'（' + systemFile::errorText(error) + u'）';
    return text + u'。';
}

QString outputFailedText(const QString& reason)
{
    return QStringLiteral("出力を書き込めません（") + reason + QStringLiteral("）。");
}

} // namespace commandMessages
