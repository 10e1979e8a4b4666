/*
 * Builds the modal input prompt: the constructor lays out the prompt label, the field, an optional
 * preview line and OK/Cancel, and the caller runs the dialog and reads text() once it closes. The
 * preview line is made only when a preview function was given; from then on every change of the
 * field calls showPreview, which passes the field's text through that function.
 */
#include "platform/InputPrompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

InputPrompt::InputPrompt(QWidget* owner, const QString& title, const QString& prompt,
                         const QString& defaultText, InputPreview preview)
    : QDialog(owner)
    , m_previewOf(std::move(preview))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);

    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(promptLabel);

    m_field = new QLineEdit(defaultText, this);
    m_field->setObjectName(QStringLiteral("txtInput"));
    m_field->selectAll();
    promptLabel->setBuddy(m_field);
    layout->addWidget(m_field);

    if (m_previewOf) {
        m_preview = new QLabel(this);
        m_preview->setObjectName(QStringLiteral("lblPreview"));
        m_preview->setTextFormat(Qt::PlainText);
        layout->addWidget(m_preview);
        connect(m_field, &QLineEdit::textChanged, this, &InputPrompt::showPreview);
        // Called once here so the preview already matches the default text, since textChanged
        // fires only on later edits.
        showPreview();
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString InputPrompt::text() const
{
    return m_field->text();
}

void InputPrompt::showPreview()
{
    m_preview->setText(m_previewOf(m_field->text()));
}
