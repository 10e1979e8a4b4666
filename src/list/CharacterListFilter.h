#pragma once

#include <QSortFilterProxyModel>

class CharacterListModel;

// Orders the character table by any column (the codes by their value) and
// shows only the rows that answer the search, and with flaggedOnly only
// the characters the check flags for its target.
class CharacterListFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit CharacterListFilter(CharacterListModel* source, QObject* parent = nullptr);

    void setFlaggedOnly(bool on);
    void setSearch(const QString& search);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    CharacterListModel* m_source;
    bool m_flaggedOnly = false;
    QString m_search;
};
