#include "check/CheckHighlighter.h"

#include "editor/checkColours.h"
#include "inspector/textCheck.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTextDocument>

#include <unicode/uchar.h>

namespace {

// A character of zero width: a control, a format character, a separator.
bool drawsNothing(QStringView item)
{
    const char32_t codePoint = item.toUcs4().value(0);
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(codePoint));
    return (mask & (U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) != 0;
}

} // namespace

CheckHighlighter::CheckHighlighter(QObject* parent)
    : QSyntaxHighlighter(parent)
{
}

void CheckHighlighter::attach(QTextDocument* document)
{
    if (document == this->document())
        return;
    setDocument(document);
    // Qt would mark a document that holds text once the event loop runs,
    // with its signals let through; it is marked here instead.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    markAfresh();
}

void CheckHighlighter::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    markAfresh();
}

void CheckHighlighter::setTarget(characterCategories::Target target)
{
    if (target == m_target)
        return;
    m_target = target;
    if (m_on)
        markAfresh();
}

void CheckHighlighter::markAfresh()
{
    if (!document())
        return;
    const QSignalBlocker quiet(document());
    rehighlight();
}

void CheckHighlighter::highlightBlock(const QString& text)
{
    if (!m_on)
        return;
    textCheck::forEachFlagged(text, m_target, [&](const textCheck::Item& item) {
        const QStringView characters = QStringView(text).sliced(item.position, item.length);
        setFormat(static_cast<int>(item.position), static_cast<int>(item.length),
                  checkColours::format(item.problemFor(m_target), drawsNothing(characters)));
    });
}
