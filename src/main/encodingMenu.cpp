#include "main/encodingMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

using Encoding = textEncoding::Encoding;

QAction* addEntry(QMenu* menu, const QString& namePrefix, const textEncoding::MenuEntry& entry)
{
    QAction* action = menu->addAction(entry.caption);
    action->setObjectName(namePrefix + entry.name);
    return action;
}

QMenu* addSubmenu(QMenu* fileMenu, QAction* before, const char* name, const QString& caption)
{
    QMenu* menu = new QMenu(caption, fileMenu);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    fileMenu->insertMenu(before, menu);
    return menu;
}

} // namespace

void EncodingMenu::show(Encoding saveEncoding, bool hasFile) const
{
    for (const auto& [action, encoding] : save)
        action->setChecked(encoding == saveEncoding);
    mnuFileReopen->menuAction()->setEnabled(hasFile);
    for (const auto& entry : reopen)
        entry.first->setEnabled(hasFile);
}

EncodingMenu BuildEncodingMenu(QMenu* fileMenu, QAction* before)
{
    EncodingMenu m;
    fileMenu->insertSeparator(before);
    m.mnuFileReopen = addSubmenu(fileMenu, before, "mnuFileReopen",
                                 QStringLiteral("文字コードを指定して開き直す(&R)"));
    m.mnuFileEncoding =
        addSubmenu(fileMenu, before, "mnuFileEncoding", QStringLiteral("保存する文字コード(&E)"));
    // Exclusive marks that the window sets: a document in an encoding that
    // is not offered for saving (UTF-16) has none.
    auto* group = new QActionGroup(m.mnuFileEncoding);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const textEncoding::EncodingInfo& info : textEncoding::Encodings()) {
        if (info.reopenEntry) {
            m.reopen.append(
                {addEntry(m.mnuFileReopen, QStringLiteral("mnuFileReopen"), *info.reopenEntry),
                 info.encoding});
        }
        if (info.saveEntry) {
            QAction* action =
                addEntry(m.mnuFileEncoding, QStringLiteral("mnuFileEncoding"), *info.saveEntry);
            action->setCheckable(true);
            group->addAction(action);
            m.save.append({action, info.encoding});
        }
    }
    return m;
}
