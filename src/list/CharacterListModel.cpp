/*
 * Presents characterList::Table to Qt views. Every role reads the same row, and SortRole gives a
 * number for the columns that have a sort key, so the proxy orders codes by value rather than as
 * text. setTable replaces the whole table inside a model reset, so the views and proxies above
 * rebuild.
 */
#include "list/CharacterListModel.h"

#include "editor/checkColours.h"

using characterList::Column;

CharacterListModel::CharacterListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void CharacterListModel::setTable(characterList::Table table)
{
    // The reset tells the proxy and the view to drop indexes into the old rows; the rows are
    // replaced without any per-row notification.
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int CharacterListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.rows.size());
}

int CharacterListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : characterList::ColumnCount;
}

QVariant CharacterListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const characterList::Row& row = rowAt(index.row());
    const Column column = characterList::columnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return row.cells[index.column()];
    case SortRole:
        // When sortKey gives nothing, the cell text is the key, so such columns sort as text.
        if (const std::optional<quint64> key = characterList::sortKey(row, column))
            return QVariant::fromValue(*key);
        return row.cells[index.column()];
    case Qt::TextAlignmentRole:
        if (column == Column::Count)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::BackgroundRole:
        // A flagged character's category in the colour the editor marks it with.
        if (column == Column::Category && row.flagged())
            return checkColours::background(row.problem);
        return {};
    case Qt::ToolTipRole:
        if (column == Column::Category && row.flagged())
            return characterCategories::problemName(row.problem);
        return {};
    default:
        return {};
    }
}

QVariant CharacterListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and out-of-range sections are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= characterList::ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return characterList::columnTitle(characterList::columnAt(section));
}
