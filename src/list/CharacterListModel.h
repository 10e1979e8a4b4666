#pragma once

#include "rules/characterList.h"

#include <QAbstractTableModel>

// The character table as a Qt model: a row per character of
// characterList::Table, a column per characterList::Column. The rows keep
// the order of their first occurrence; a sort/filter proxy orders and
// filters them for the view.
class CharacterListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // What the proxy sorts by: a number for the columns sorted by code,
    // the text for the others.
    static constexpr int SortRole = Qt::UserRole;

    explicit CharacterListModel(QObject* parent = nullptr);

    void setTable(characterList::Table table);
    const characterList::Table& table() const { return m_table; }
    const characterList::Row& rowAt(int row) const { return m_table.rows.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    characterList::Table m_table;
};
