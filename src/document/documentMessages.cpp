#include "document/documentMessages.h"

#include "platform/appTitle.h"
#include "platform/modStdLib.h"

#include <QStringList>

#include <algorithm>

namespace documentMessages {
namespace {

QString quotedName(const QString& path)
{
    return u'"' + modStdLib::PathFileName(path) + u'"';
}

} // namespace

QString WindowTitle(const QString& documentPath)
{
    if (documentPath.isEmpty())
        return appTitle();
    // Blank, U+FF0D FULLWIDTH HYPHEN-MINUS, blank.
    const QString separator = QStringLiteral(" \uFF0D ");
    return appTitle() + separator + modStdLib::PathFileName(documentPath);
}

QString WindowTitle(const QString& documentPath, textEncoding::Encoding encoding)
{
    const QString title = WindowTitle(documentPath);
    if (encoding == textEncoding::Encoding::ShiftJis)
        return title;
    return title + QStringLiteral(" (") + textEncoding::EncodingName(encoding) + u')';
}

QString SaveChangesQuestion()
{
    return QStringLiteral("変更を保存しますか？");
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
    case Kind::CutSource:
        return quotedName(question.path) +
               QStringLiteral(" は一部しか読み込んでいません。上書きすると、ファイルの残り ") +
               QString::number(question.lostPercent) +
               QStringLiteral("％が失われます。上書きしますか？");
    case Kind::Lossy:
        break;
    }
    const bool shiftJis = question.encoding == textEncoding::Encoding::ShiftJis;
    QString text = quotedName(question.path) + QStringLiteral(" を ") +
                   textEncoding::EncodingName(question.encoding) +
                   QStringLiteral(" で保存すると、") + QString::number(question.lost.size()) +
                   (shiftJis ? QStringLiteral(" 文字が \"?\" に変わります。\n")
                             : QStringLiteral(" 文字が U+FFFD に変わります。\n"));
    QStringList named;
    for (const textDocument::LostCharacter& lost :
         question.lost.first(std::min(question.lost.size(), LostCharactersNamed))) {
        const char32_t codePoint = lost.codePoint;
        const bool character = codePoint < 0xD800 || codePoint > 0xDFFF;
        const QString hex =
            QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, u'0');
        named.append((character ? QStringView(QChar::fromUcs4(codePoint)).toString() : QString()) +
                     QStringLiteral(" (U+%1, %2行目)").arg(hex).arg(lost.line));
    }
    text += named.join(QStringLiteral("、"));
    if (question.lost.size() > LostCharactersNamed)
        text += QStringLiteral("、…");
    text += QStringLiteral("\nこのまま保存しますか？");
    if (shiftJis) {
        text += QStringLiteral("\n（文字を変えずに保存するには、いいえ を選び、ファイル メニューの"
                               "「保存する文字コード」で UTF-8 を選んでから保存してください）");
    }
    return text;
}

} // namespace documentMessages
