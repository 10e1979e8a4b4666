#include "main/encodingMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

using Encoding = textEncoding::Encoding;

QAction* addEntry(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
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
    m.reopen = {
        {addEntry(m.mnuFileReopen, "mnuFileReopenSjis", QStringLiteral("Shift-JIS(&S)")),
         Encoding::ShiftJis},
        {addEntry(m.mnuFileReopen, "mnuFileReopenUtf8", QStringLiteral("UTF-8(&U)")),
         Encoding::Utf8},
        {addEntry(m.mnuFileReopen, "mnuFileReopenUtf16le", QStringLiteral("UTF-16 LE(&L)")),
         Encoding::Utf16Le},
        {addEntry(m.mnuFileReopen, "mnuFileReopenUtf16be", QStringLiteral("UTF-16 BE(&B)")),
         Encoding::Utf16Be},
    };

    m.mnuFileEncoding =
        addSubmenu(fileMenu, before, "mnuFileEncoding", QStringLiteral("保存する文字コード(&E)"));
    m.save = {
        {addEntry(m.mnuFileEncoding, "mnuFileEncodingSjis", QStringLiteral("Shift-JIS(&S)")),
         Encoding::ShiftJis},
        {addEntry(m.mnuFileEncoding, "mnuFileEncodingUtf8", QStringLiteral("UTF-8(&U)")),
         Encoding::Utf8},
        {addEntry(m.mnuFileEncoding, "mnuFileEncodingUtf8bom", QStringLiteral("UTF-8 BOM付き(&B)")),
         Encoding::Utf8Bom},
    };
    // Exclusive marks that the window sets: a UTF-16 document has none.
    auto* group = new QActionGroup(m.mnuFileEncoding);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto& entry : m.save) {
        entry.first->setCheckable(true);
        group->addAction(entry.first);
    }
    return m;
}
