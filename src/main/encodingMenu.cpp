/*
 * Builds the File menu's reopen and save-encoding submenus from textEncoding::Encodings(), then
 * keeps their marks in step with the document. Each encoding with a reopen or a save entry gets a
 * checkable action in the matching submenu. The action is stored with its encoding so show() can
 * later mark and enable it.
 */
#include "main/encodingMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

using Encoding = textEncoding::Encoding;

// A checkable entry whose mark the group keeps exclusive.
QAction* addEntry(QMenu* menu, const QString& namePrefix, const textEncoding::MenuEntry& entry,
                  QActionGroup* marks)
{
    QAction* action = menu->addAction(entry.caption);
    // The object name is the submenu's prefix followed by the entry's name.
    action->setObjectName(namePrefix + entry.name);
    action->setCheckable(true);
    marks->addAction(action);
    return action;
}

QMenu* addSubmenu(QMenu* fileMenu, QAction* before, const char* name, const QString& caption)
{
    QMenu* menu = new QMenu(caption, fileMenu);
    menu->setObjectName(QLatin1String(name));
    // The submenu and its menu action carry the same name.
    menu->menuAction()->setObjectName(QLatin1String(name));
    fileMenu->insertMenu(before, menu);
    return menu;
}

QActionGroup* markGroup(QMenu* menu)
{
    auto* group = new QActionGroup(menu);
    // ExclusiveOptional allows at most one mark but also none, so the save submenu can stay
    // unmarked when the document's encoding is not offered for saving.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    return group;
}

} // namespace

void EncodingMenu::show(Encoding bytesEncoding, Encoding saveEncoding, bool hasFile) const
{
    for (const auto& [action, encoding] : save)
        action->setChecked(encoding == saveEncoding);
    mnuFileReopen->menuAction()->setEnabled(hasFile);
    for (const auto& [action, encoding] : reopen) {
        action->setEnabled(hasFile);
        // The comparison uses SameLineBytes rather than ==, so an entry can be marked for an
        // encoding other than its own when both write lines the same way.
        action->setChecked(textEncoding::SameLineBytes(encoding, bytesEncoding));
    }
}

EncodingMenu BuildEncodingMenu(QMenu* fileMenu, QAction* before)
{
    EncodingMenu m;
    // Each insertion goes before `before`, so the order ends as: separator, reopen submenu,
    // encoding submenu, then `before`.
    fileMenu->insertSeparator(before);
    m.mnuFileReopen = addSubmenu(fileMenu, before, "mnuFileReopen",
                                 QStringLiteral("文字コードを指定して開き直す(&R)"));
    m.mnuFileEncoding =
        addSubmenu(fileMenu, before, "mnuFileEncoding", QStringLiteral("保存する文字コード(&E)"));
    // Exclusive marks that the window sets: a document in an encoding that
    // is not offered for saving (UTF-16) has none in the save submenu.
    QActionGroup* reopenMarks = markGroup(m.mnuFileReopen);
    QActionGroup* saveMarks = markGroup(m.mnuFileEncoding);
    // Entries appear in the order Encodings() lists them; an encoding may have a reopen entry, a
    // save entry, both or neither.
    for (const textEncoding::EncodingInfo& info : textEncoding::Encodings()) {
        if (info.reopenEntry) {
            m.reopen.append({addEntry(m.mnuFileReopen, QStringLiteral("mnuFileReopen"),
                                      *info.reopenEntry, reopenMarks),
                             info.encoding});
        }
        if (info.saveEntry) {
            m.save.append({addEntry(m.mnuFileEncoding, QStringLiteral("mnuFileEncoding"),
                                    *info.saveEntry, saveMarks),
                           info.encoding});
        }
    }
    return m;
}
