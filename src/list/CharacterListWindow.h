#pragma once

#include "rules/characterList.h"

#include <QDialog>

class CharacterListFilter;
class CharacterListModel;
class FrameKeeper;
class Platform;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The character table's window (文字一覧): a line that sums the text up,
// a search field, the switch that shows only flagged characters, and the
// table. Double-click or Enter on a row asks to move the caret to the
// character's next place; Ctrl+C copies the selected rows as
// tab-separated text, "CSV で保存..." writes the rows shown to a file. Not
// modal: it stays open beside the editor, which hands it a new table
// whenever the text or the selection has changed. Its objectName is
// "fomList", as the manual and the tests know it.
class DocumentModel;

class CharacterListWindow : public QDialog {
    Q_OBJECT

public:
    // The CSV file is offered in the folder of the document's file.
    CharacterListWindow(Platform& platform, const DocumentModel& document, QWidget* owner);

    // Shows the table, keeping the sort order, the filter and the row the
    // user was on (found again by its character).
    void showTable(characterList::Table table);

    // Places the window so that its outer frame becomes `frame`.
    void aim(const QRect& frame);
    // The window's outer frame in its normal state.
    QRect frame() const;

    // The rows shown, in the order shown (the header first), as the copy
    // and the CSV file hold them; with selectedOnly only the selected rows.
    QList<QStringList> shownRows(bool selectedOnly) const;

    const CharacterListModel& model() const { return *m_model; }

signals:
    // Move the caret to the next place of the character (its text).
    void jumpRequested(const QString& text);
    // The window was hidden (closed, Escape).
    void hidden();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fitColumns();
    void grdList_Activated(const QModelIndex& index);
    void cmdListCopy_Click();
    void cmdListCsv_Click();
    bool writeCsv(const QString& path);
    QString currentText() const;
    void selectText(const QString& text);

    Platform& m_platform;
    const DocumentModel& m_document;
    FrameKeeper* m_frameKeeper = nullptr;
    CharacterListModel* m_model = nullptr;
    CharacterListFilter* m_filter = nullptr;

    QLabel* lblListSummary = nullptr;
    QLineEdit* txtListSearch = nullptr;
    QCheckBox* chkListFlagged = nullptr;
    QTableView* grdList = nullptr;
    QPushButton* cmdListCopy = nullptr;
    QPushButton* cmdListCsv = nullptr;
    QPushButton* cmdListClose = nullptr;
};
