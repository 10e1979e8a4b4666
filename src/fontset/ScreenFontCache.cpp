/*
 * Caches the screen font names, sorted and with foundry twins folded, and reads them again only
 * when the platform's font count changes.
 */
#include "fontset/ScreenFontCache.h"

#include "platform/Platform.h"
#include "rules/fontFamilies.h"

#include <algorithm>

namespace {

bool listsBefore(const QString& left, const QString& right)
{
    const int folded = left.compare(right, Qt::CaseInsensitive);
    // Names equal but for case fall back to the case-sensitive order, so the sort has one fixed
    // order for them.
    return folded != 0 ? folded < 0 : left < right;
}

} // namespace

bool ScreenFontCache::refresh(Platform& platform)
{
    const int count = platform.screenFontCount();
    if (count == m_count)
        return false;
    m_count = count;
    m_names = fontFamilies::FoldFoundryTwins(platform.screenFonts());
    std::sort(m_names.begin(), m_names.end(), listsBefore);
    return true;
}
