#pragma once

#include "inspector/statusCaptions.h"

#include <QFrame>

#include <array>
#include <functional>

class LazyToolTip;
class QFont;
class StatusFlowLayout;
class StatusLabel;

// The status strip under the text (picStatus): eight labels that describe
// the character before the caret, flowing into rows at the strip's width.
// The strip sizes each label for its caption template, writes the captions
// and reports what the user asks of a label: a code typed in for a code
// label (double click), the popup menu of a caption (right click).
class StatusStrip : public QFrame {
    Q_OBJECT

public:
    using StatusField = statusCaptions::StatusField;

    explicit StatusStrip(QWidget* parent = nullptr);

    StatusLabel* label(StatusField field) const;
    QString caption(StatusField field) const;

    // The spacing of the labels (StatusGap), in pixels: the width of a
    // fixed single border around the strip.
    double gap() const { return m_gap; }
    // The field width of the pixel figures (PixelDigits).
    int pixelDigits() const { return m_pixelDigits; }
    // The field whose popup menu was opened last (PopupLabelIndex).
    StatusField popupField() const { return m_popupField; }
    // The caption of that field without its leading and trailing blank.
    QString popupText() const;

    // Measures the labels' spacing from the strip's border.
    void measureGap();
    // The font of the captions; the labels are sized for it.
    void setCaptionFont(const QFont& font);
    // Sizes the font and pixel labels for the text font and clears every
    // caption.
    void fitToTextFont(const QFont& textFont, const QString& fontName);
    // Shows the code labels, the font labels, and the character label with
    // either; the strip itself shows when any label does.
    void showFields(bool codes, bool fonts);
    // Describes the character (the empty text: none) as the text font draws
    // it, and shows the strip.
    void describe(const QString& character, const QFont& textFont, const QString& fontName);
    // The tooltip of the character and font labels, asked for its text only
    // when it is about to show; a tooltip showing follows the character.
    void setDetailsToolTip(const std::function<QString()>& text);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // Places the labels for the strip's present width.
    void placeLabels();

signals:
    // A code label was double-clicked: the user wants to type a code of its kind.
    void codeEntryRequested(StatusField field);
    // The popup menu of a caption is to open at the position.
    void popupRequested(StatusField field, const QPoint& globalPosition);

private:
    void label_MouseUp(StatusField field, Qt::MouseButton button, const QPoint& globalPosition);
    void setUnicodeDigits(qsizetype digits);

    std::array<StatusLabel*, statusCaptions::FieldCount> m_labels{};
    // The details tooltips of the character and font labels.
    std::array<LazyToolTip*, 2> m_toolTips{};
    StatusFlowLayout* m_flow = nullptr;
    double m_gap = 0;
    int m_pixelDigits = 0;
    StatusField m_popupField = StatusField::Character;
    // The character the captions describe.
    QString m_character;
};
