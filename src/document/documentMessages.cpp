/*
 * Builds the window title and the Japanese prompts and failure messages for opening and saving,
 * each naming the file by its readable name in double quotes. SaveQuestionText turns a
 * DocumentModel::SaveQuestion into text. Overwrite, ChangedOnDisk, DeletedOnDisk and CutSource are
 * one sentence each. Lossy counts lost characters and undecoded bytes, names the first few with
 * their lines, and may add a hint to choose UTF-8.
 */
#include "document/documentMessages.h"

#include "kanji/codePointText.h"
#include "system/appTitle.h"
#include "system/modStdLib.h"
#include "system/systemPath.h"

#include <QStringList>

#include <algorithm>

namespace documentMessages {
namespace {

// The file's name as people read it: a name whose bytes are not UTF-8
// (a Shift-JIS name from a Windows archive) is read as code page 932.
QString readableName(const QString& path)
{
    return systemPath::displayName(modStdLib::PathFileName(path));
}

QString quotedName(const QString& path)
{
    return u'"' + readableName(path) + u'"';
}

} // namespace

QString WindowTitle(const QString& documentPath)
{
    if (documentPath.isEmpty())
        return appTitle();
    // Blank, U+FF0D FULLWIDTH HYPHEN-MINUS, blank.
    const QString separator = QStringLiteral(" \uFF0D ");
    return appTitle() + separator + readableName(documentPath);
}

// The encoding is added in parentheses only when its Info marks it as named in the title;
// otherwise the plain title is returned.
QString WindowTitle(const QString& documentPath, textEncoding::Encoding encoding)
{
    const QString title = WindowTitle(documentPath);
    if (!textEncoding::Info(encoding).namedInTitle)
        return title;
    return title + QStringLiteral(" (") + textEncoding::EncodingName(encoding) + u')';
}

QString SaveChangesQuestion(const QString& documentPath)
{
    const QString question = QStringLiteral("変更を保存しますか？");
    if (documentPath.isEmpty())
        return question;
    // With a file, the quoted name and a particle come before the same question.
    return quotedName(documentPath) + QStringLiteral(" への") + question;
}

QString WindowsFormsChoice()
{
    return QStringLiteral("互換文字に置き換えて保存");
}

QString OverwriteQuestion(const QString& path)
{
    return quotedName(path) + QStringLiteral(" はすでに存在します。上書きしますか？");
}

QString WriteFailureMessage(const QString& path)
{
    return quotedName(path) + QStringLiteral(" の書きこみに失敗しました。");
}

QString ReadFailureMessage(const QString& path)
{
    return quotedName(path) + QStringLiteral(" の読み込みに失敗しました。");
}

QString SaveQuestionText(const DocumentModel::SaveQuestion& question)
{
    using Kind = DocumentModel::SaveQuestion::Kind;
    switch (question.kind) {
    case Kind::Overwrite:
        return OverwriteQuestion(question.path);
    case Kind::ChangedOnDisk:
        return quotedName(question.path) +
               QStringLiteral(" はこのプログラムの外で変更されています。上書きしますか？");
    case Kind::DeletedOnDisk:
        return quotedName(question.path) +
               QStringLiteral(" はこのプログラムの外で削除されています。保存して作り直しますか？");
    case Kind::CutSource:
        return quotedName(question.path) +
               QStringLiteral(" は一部しか読み込んでいません。上書きすると、ファイルの残り ") +
               QString::number(question.lostPercent) +
               QStringLiteral("％が失われます。上書きしますか？");
    case Kind::Lossy:
        break;
    }
    // A lost character is written as a question mark where the encoding's Info says it can lose
    // characters, and as U+FFFD otherwise.
    const bool canLose = textEncoding::Info(question.encoding).canLose;
    const QString written = canLose ? QStringLiteral("\"?\"") : QStringLiteral("U+FFFD");
    const auto undecoded = [](const textDocument::LostCharacter& lost) {
        return lost.codePoint == QChar::ReplacementCharacter;
    };
    // Entries whose code point is U+FFFD stand for bytes that did not decode when the file was
    // read; the rest are characters. Example: seven entries, two of them U+FFFD, give bytes 2 and
    // characters 5, and both sentences appear.
    const auto bytes = std::count_if(question.lost.begin(), question.lost.end(), undecoded);
    const auto characters = question.lost.size() - bytes;

    QString text = quotedName(question.path) + QStringLiteral(" を ") +
                   textEncoding::EncodingName(question.encoding) +
                   QStringLiteral(" で保存すると、");
    // Each of the two sentences appears only when its count is above zero.
    if (characters > 0) {
        text += QString::number(characters) + QStringLiteral(" 文字が ") + written +
                QStringLiteral(" に変わります。");
    }
    if (bytes > 0) {
        text += QStringLiteral("読み込めなかったバイト ") + QString::number(bytes) +
                QStringLiteral(" か所は、元のバイトではなく ") + written +
                QStringLiteral(" として保存されます。");
    }
    text += u'\n';

    QStringList named;
    // At most LostCharactersNamed entries are named. With seven entries the first five are joined
    // and an ellipsis follows them.
    for (const textDocument::LostCharacter& lost :
         question.lost.first(std::min(question.lost.size(), LostCharactersNamed))) {
        const QString line = QStringLiteral("%1行目").arg(lost.line);
        if (undecoded(lost)) {
            named.append(QStringLiteral("読み込めなかったバイト (") + line + u')');
            continue;
        }
        const char32_t codePoint = lost.codePoint;
        // A surrogate code point has no character to show, so only its U+ form and line are given.
        const bool character = codePoint < 0xD800 || codePoint > 0xDFFF;
        named.append((character ? codePointText::character(codePoint) : QString()) +
                     QStringLiteral(" (") + codePointText::uPlus(codePoint) + QStringLiteral(", ") +
                     line + u')');
    }
    text += named.join(QStringLiteral("、"));
    if (question.lost.size() > LostCharactersNamed)
        text += QStringLiteral("、…");
    text += QStringLiteral("\nこのまま保存しますか？");
    // UTF-8 keeps every character, but not bytes that never decoded.
    if (canLose && characters > 0) {
        text +=
            QStringLiteral("\n（文字を変えずに保存するには、「いいえ」を選び、ファイルメニューの"
                           "「保存する文字コード」で UTF-8 を選んでから保存してください）");
    }
    return text;
}

} // namespace documentMessages
