/*
 * Builds one StatusLabel per status field into a flow layout, sizes each label by a caption
 * template and fills the captions from statusCaptions::Describe. The label signals go to lambdas
 * that capture the field: right clicks reach label_MouseUp, and double clicks on code fields
 * become codeEntryRequested. fitToTextFont sets the font and pixel templates and the pixel field
 * width that describe passes on. describe writes every caption with updates off and then refreshes
 * the lazy tooltips. measureGap gives the flow its spacing, and heightForWidth lets the client
 * layout give the strip the rows its flow needs.
 */
#include "status/StatusStrip.h"

#include "inspector/codeEntry.h"
#include "platform/LazyToolTip.h"
#include "status/StatusFlowLayout.h"
#include "status/StatusLabel.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace {

using statusCaptions::FieldAt;
using statusCaptions::IndexOf;
using StatusField = statusCaptions::StatusField;

// The captions whose width the labels are sized to; the font label and the
// pixel label follow the text font, the Unicode label the code on display.
QString fixedTemplate(StatusField field)
{
    switch (field) {
    case StatusField::Character:
        return QStringLiteral("    ");
    case StatusField::Unicode:
        return QStringLiteral(" UniCode:0xXXXX ");
    case StatusField::ShiftJis:
        return QStringLiteral(" Shift-JIS:0xXXXX ");
    case StatusField::Jis:
        return QStringLiteral(" JIS:0xXXXX ");
    case StatusField::Euc:
        return QStringLiteral(" EUC:0xXXXX ");
    case StatusField::Kuten:
        return QStringLiteral(" 区点:XXXXX ");
    case StatusField::Font:
    case StatusField::Pixels:
        break;
    }
    // Font and Pixels get an empty template here until fitToTextFont sets theirs.
    return {};
}

// The fewest hexadecimal digits the Unicode label is sized for.
constexpr qsizetype UnicodeTemplateDigits = 4;

bool isCodeField(StatusField field)
{
    // The code-kind test belongs to codeEntry and is asked by the field's index.
    return codeEntry::IsCodeKind(IndexOf(field));
}

} // namespace

StatusStrip::StatusStrip(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("picStatus"));
    setFrameStyle(QFrame::NoFrame);
    m_flow = new StatusFlowLayout(this);
    // Labels are stored by index, so m_labels[i] matches FieldAt(i) here and captions[i] in
    // describe.
    for (int i = 0; i < statusCaptions::FieldCount; ++i) {
        const StatusField field = FieldAt(i);
        auto* label = new StatusLabel(this);
        label->setObjectName(QStringLiteral("lblStatus(%1)").arg(i));
        label->setAlignment(field == StatusField::Character ? Qt::AlignCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
        label->setTemplate(fixedTemplate(field));
        // Every label and the strip start hidden; showFields decides what appears.
        label->hide();
        connect(label, &StatusLabel::mouseUp, this,
                [this, field](Qt::MouseButton button, const QPoint& position) {
                    label_MouseUp(field, button, position);
                });
        connect(label, &StatusLabel::doubleClicked, this, [this, field] {
            // A double click on a field that is not a code field is ignored.
            if (isCodeField(field))
                emit codeEntryRequested(field);
        });
        m_flow->addWidget(label);
        m_labels[i] = label;
    }
    hide();
}

StatusLabel* StatusStrip::label(StatusField field) const
{
    return m_labels[IndexOf(field)];
}

QString StatusStrip::caption(StatusField field) const
{
    return label(field)->text();
}

QString StatusStrip::popupText() const
{
    const QString shown = caption(m_popupField);
    // A caption shorter than two characters has no inner text. Otherwise the first and last
    // characters are dropped: " ab " gives "ab".
    if (shown.size() < 2)
        return {};
    return shown.mid(1, shown.size() - 2);
}

// The width of a fixed single border drawn around the strip.
void StatusStrip::measureGap()
{
    // The present frame is saved, a one-pixel box is set only to measure its width, and then the
    // frame is restored. With that box on a 300-pixel strip, the gap is (300 − 298) / 2 = 1.
    const int style = frameStyle();
    const int width = lineWidth();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    m_gap = (this->width() - contentsRect().width()) / 2.0;
    setFrameStyle(style);
    setLineWidth(width);
    m_flow->setGap(qRound(m_gap));
}

void StatusStrip::setCaptionFont(const QFont& font)
{
    for (StatusLabel* label : m_labels)
        label->setFont(font);
}

void StatusStrip::fitToTextFont(const QFont& textFont, const QString& fontName)
{
    // The digit count of the text font's line height becomes the pixel field width. A height of 16
    // gives 2 and the template " Pixels:16x16 ".
    const QString pixelHeight = QString::number(QFontMetrics(textFont).height());
    m_pixelDigits = static_cast<int>(pixelHeight.size());
    label(StatusField::Font)
        ->setTemplate(QStringLiteral(" FontName:") + fontName + QLatin1Char('(') +
                      statusCaptions::PointSizeText(QFontInfo(textFont).pointSizeF()) +
                      QStringLiteral("pt) "));
    label(StatusField::Pixels)
        ->setTemplate(QStringLiteral(" Pixels:") + pixelHeight + QLatin1Char('x') + pixelHeight +
                      QLatin1Char(' '));
    // Captions and m_character are cleared, so right clicks are ignored until the next describe.
    for (StatusLabel* label : m_labels)
        label->clear();
    m_character.clear();
}

void StatusStrip::showFields(bool codes, bool fonts)
{
    for (const StatusField field : {StatusField::Unicode, StatusField::ShiftJis, StatusField::Jis,
                                    StatusField::Euc, StatusField::Kuten})
        label(field)->setVisible(codes);
    label(StatusField::Font)->setVisible(fonts);
    label(StatusField::Pixels)->setVisible(fonts);
    // The character label shows with either group of fields.
    label(StatusField::Character)->setVisible(codes || fonts);
    setVisible(codes || fonts);
}

void StatusStrip::describe(const QString& character, const QFont& textFont, const QString& fontName)
{
    // Updates are off while all the captions change, so the strip repaints once.
    setUpdatesEnabled(false);
    statusCaptions::FontFacts font;
    // With no character, font stays default-built and the Unicode template keeps its width.
    if (!character.isEmpty()) {
        const QFontMetrics metrics(textFont);
        font.name = fontName;
        font.pointSize = QFontInfo(textFont).pointSizeF();
        font.widthPixels = metrics.horizontalAdvance(character);
        font.heightPixels = metrics.height();
        setUnicodeDigits(statusCaptions::UnicodeDigits(character).size());
    }
    const statusCaptions::Captions captions =
        statusCaptions::Describe(character, font, m_pixelDigits);
    for (int i = 0; i < statusCaptions::FieldCount; ++i)
        m_labels[i]->setText(captions[i]);
    // label_MouseUp reads m_character to decide whether a popup may open.
    m_character = character;
    setUpdatesEnabled(true);
    show();
    // An entry is null until setDetailsToolTip has run; refreshing makes a tooltip that is showing
    // follow the new character.
    for (LazyToolTip* toolTip : m_toolTips) {
        if (toolTip)
            toolTip->refresh();
    }
}

// A code of five or six hexadecimal digits widens the Unicode label, so
// that its caption keeps its blanks.
void StatusStrip::setUnicodeDigits(qsizetype digits)
{
    StatusLabel* unicode = label(StatusField::Unicode);
    // The code is sized for at least four X's. Five digits give " UniCode:0xXXXXX ", while two
    // digits keep " UniCode:0xXXXX ".
    const QString wanted = QStringLiteral(" UniCode:0x") +
                           QString(std::max(digits, UnicodeTemplateDigits), u'X') +
                           QLatin1Char(' ');
    // An equal template returns early, so the strip is not laid out again.
    if (wanted == unicode->captionTemplate())
        return;
    unicode->setTemplate(wanted);
    // The strip may need another row: the client area is laid out again.
    updateGeometry();
}

void StatusStrip::setDetailsToolTip(const std::function<QString()>& text)
{
    // Both tooltips share the one text function; describe refreshes them through m_toolTips.
    m_toolTips = {new LazyToolTip(label(StatusField::Character), text),
                  new LazyToolTip(label(StatusField::Font), text)};
}

bool StatusStrip::hasHeightForWidth() const
{
    // The strip's height depends on its width, so layouts ask heightForWidth.
    return true;
}

int StatusStrip::heightForWidth(int width) const
{
    return m_flow->heightForWidth(width);
}

void StatusStrip::placeLabels()
{
    // The flow is laid over the whole strip, from its own top-left corner.
    m_flow->setGeometry(QRect(QPoint(), size()));
}

// A right click on a caption opens its popup menu, while the strip
// describes a character; the 区点 label only when the character has a 区点
// number.
void StatusStrip::label_MouseUp(StatusField field, Qt::MouseButton button,
                                const QPoint& globalPosition)
{
    // Only a right button counts, and only while a character is described.
    if (button != Qt::RightButton || m_character.isEmpty())
        return;
    if (field == StatusField::Kuten && !statusCaptions::KutenOf(m_character))
        return;
    // The field is recorded before the emit, so popupText returns that field's caption while the
    // popup is handled.
    m_popupField = field;
    emit popupRequested(field, globalPosition);
}
