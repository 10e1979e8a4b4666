#pragma once

#include "platform/Platform.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// The modal input prompt: a prompt text, a field holding the default text
// (selected, so typing replaces it), OK and Cancel, and with a preview a
// line under the field that follows the text as it is typed. The field is
// named "txtInput" and the preview line "lblPreview".
class InputPrompt : public QDialog {
    Q_OBJECT

public:
    InputPrompt(QWidget* owner, const QString& title, const QString& prompt,
                const QString& defaultText, InputPreview preview = {});

    QString text() const;

private:
    void showPreview();

    QLineEdit* m_field = nullptr;
    QLabel* m_preview = nullptr;
    InputPreview m_previewOf;
};
