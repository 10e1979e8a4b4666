#pragma once

#include "rules/checkResults.h"

#include <QDialog>

#include <array>

class Platform;
class QLabel;
class QPushButton;
class QTableWidget;

// The results window of the character check (チェック結果): the target,
// how many characters it flags, and a row per category with its count. A
// click on a row (or Enter) asks to jump to the category's first
// character; a row whose category has a fix carries a button for it. The
// results can be copied as text. Not modal: it stays open beside the editor.
// Its objectName is "fomCheck", as the manual and the tests know it.
class CheckResultsWindow : public QDialog {
    Q_OBJECT

public:
    CheckResultsWindow(Platform& platform, QWidget* owner);

    void showResults(characterCategories::Target target, qsizetype flagged,
                     const QList<checkResults::Row>& rows);
    // The results as the copy command puts them on the clipboard.
    QString resultsText() const;

signals:
    void jumpRequested(characterCategories::Category category);
    void fixRequested(characterCategories::Category category);

private:
    void buildControls();
    void cmdCheckCopy_Click();
    void grdCheck_Activated(int row);

    Platform& m_platform;
    QLabel* lblCheckTarget = nullptr;
    QTableWidget* grdCheck = nullptr;
    QPushButton* cmdCheckCopy = nullptr;
    QPushButton* cmdCheckClose = nullptr;
    std::array<QLabel*, characterCategories::AllProblems.size()> lblCheckLegend{};

    characterCategories::Target m_target = characterCategories::DefaultTarget;
    qsizetype m_flagged = 0;
    QList<checkResults::Row> m_rows;
};
