/*
 * Each setter stores its value and re-filters only when the value actually changes. For each
 * source row, the flagged-only check runs first and the search match second.
 */
#include "list/CharacterListFilter.h"

#include "list/CharacterListModel.h"

CharacterListFilter::CharacterListFilter(CharacterListModel* source, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    setSourceModel(source);
    setSortRole(CharacterListModel::SortRole);
}

void CharacterListFilter::setFlaggedOnly(bool on)
{
    if (on == m_flaggedOnly)
        return;
    m_flaggedOnly = on;
    invalidateFilter();
}

void CharacterListFilter::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    invalidateFilter();
}

bool CharacterListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // A child index, or a row number the source no longer has, is never shown.
    if (sourceParent.isValid() || sourceRow >= m_source->rowCount())
        return false;
    const characterList::Row& row = m_source->rowAt(sourceRow);
    if (m_flaggedOnly && !row.flagged())
        return false;
    return characterList::matches(row, m_search);
}
