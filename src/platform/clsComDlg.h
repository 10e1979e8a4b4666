#pragma once

#include "platform/Platform.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

// The open and save dialogs behind a handful of properties: set the title,
// the type list, the option bits, the owner, the initial path and the
// initial type, then setAction(1) or setAction(2) runs the dialog; read
// FileName (empty after a cancel) and FilterIndex afterwards.
//
//     clsComDlg dialog(platform);
//     dialog.setDialogTitle(QStringLiteral("入力ﾌｧｲﾙの選択"));
//     dialog.setFilter(QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(txt)|*.txt|全てのﾌｧｲﾙ(*.*)|*.*"));
//     dialog.setFlags(0x281004);
//     dialog.setFileName(documentPath);
//     dialog.setAction(clsComDlg::ActionOpen);
//     if (!dialog.FileName().isEmpty()) ...
class clsComDlg {
public:
    static constexpr std::int16_t ActionOpen = 1;
    static constexpr std::int16_t ActionSave = 2;

    explicit clsComDlg(Platform& platform);

    QString DialogTitle() const { return m_dialogTitle; }
    void setDialogTitle(const QString& title) { m_dialogTitle = title; }

    // Display names and patterns, each part separated from the next by "|":
    // "ﾃｷｽﾄﾌｧｲﾙ(txt)|*.txt|全てのﾌｧｲﾙ(*.*)|*.*".
    QString Filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }

    // modComDlg's OFN_ bits. OFN_FILEMUSTEXIST makes the open dialog accept
    // only existing files; OFN_PATHMUSTEXIST (implied by the former) only
    // names in existing folders.
    std::int32_t Flags() const { return m_flags; }
    void setFlags(std::int32_t flags) { m_flags = flags; }

    // The window the dialog is modal to; none is fine.
    QWidget* OwnerhWnd() const { return m_owner; }
    void setOwnerhWnd(QWidget* owner) { m_owner = owner; }

    // Before a run: the initial path; its folder (PathDirectory) opens,
    // its name (PathFileName) is filled in. After: the chosen path, or the
    // empty text when the user cancelled.
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // The 1-based type shown first; after a confirmed run, the type chosen.
    std::int32_t FilterIndex() const { return m_filterIndex; }
    void setFilterIndex(std::int32_t index) { m_filterIndex = index; }

    // ActionOpen runs the open dialog, ActionSave the save dialog, at once;
    // other values do nothing.
    void setAction(std::int16_t new_Action);

private:
    FileDialogRequest request(FileDialogRequest::Mode mode) const;

    Platform& m_platform;
    QString m_dialogTitle;
    QString m_filter;
    std::int32_t m_flags = 0;
    QPointer<QWidget> m_owner;
    QString m_fileName;
    std::int32_t m_filterIndex = 1;
};

// The "name|pattern|name|pattern" list in Qt's form "name (patterns)", one
// entry per pair. Several patterns ("*.txt;*.log") are separated by blanks,
// and "*.*", which means every file, becomes "*" so that names without a
// dot are listed too. The display name is kept as it is.
QStringList QtNameFilters(const QString& filter);
