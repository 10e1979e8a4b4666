#pragma once

#include <QStringList>

class Platform;

// The screen fonts as the font dialog lists them. The list is read from the
// platform once and then only when the platform's number of screen fonts
// has changed, so reopening the dialog does not ask the font system for it
// again. Replacing one font by another leaves the count, and so the cached
// list, as it was.
class ScreenFontCache {
public:
    // Compares the platform's count with the one read last time and reads
    // the list again when they differ. True when the list was read.
    bool refresh(Platform& platform);

    // The number of screen fonts when the list was read (0 before that).
    int count() const { return m_count; }
    // The names in the order of the drop-down list: alphabetical without
    // regard to case, then with it; each family once, without a foundry tag.
    const QStringList& names() const { return m_names; }

private:
    int m_count = 0;
    QStringList m_names;
};
