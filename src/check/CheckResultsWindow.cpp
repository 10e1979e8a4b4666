/*
 * Builds the dialog's controls once in the constructor, then refills the table on each showResults
 * call with one row per given category. The target, flagged count and rows from that call are
 * stored, so the copy command and row activation work from the same data the table shows. Row
 * clicks and item activation go through grdCheck_Activated, which turns a row index back into its
 * category and emits jumpRequested; each fix button emits fixRequested with its own category. The
 * dialog changes no text itself: jumps and fixes are left to whoever connects those signals.
 */
#include "check/CheckResultsWindow.h"

#include "editor/checkColours.h"
#include "inspector/characterFixes.h"
#include "platform/Platform.h"
#include "platform/clipboardCopy.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column order of the table; the header labels in buildControls follow it, and ColumnCount must
// stay last since it sizes the table.
enum Column { NameColumn, CountColumn, IdentifierColumn, FixColumn, ColumnCount };

// The table shows this many rows without scrolling: every category.
constexpr int RowsShown = static_cast<int>(characterCategories::AllCategories.size());

} // namespace

// The dialog is a Qt child of the owner, so it is deleted along with the owner.
CheckResultsWindow::CheckResultsWindow(Platform& platform, QWidget* owner)
    : QDialog(owner)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("fomCheck"));
    setWindowTitle(QStringLiteral("チェック結果"));
    setModal(false);
    buildControls();
}

void CheckResultsWindow::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    lblCheckTarget = new QLabel(this);
    lblCheckTarget->setObjectName(QStringLiteral("lblCheckTarget"));
    layout->addWidget(lblCheckTarget);

    // Starts with no rows; showResults sets the row count.
    grdCheck = new QTableWidget(0, ColumnCount, this);
    grdCheck->setObjectName(QStringLiteral("grdCheck"));
    // The fourth header is blank because that column holds only the fix buttons.
    grdCheck->setHorizontalHeaderLabels(
        {QStringLiteral("カテゴリ"), QStringLiteral("件数"), QStringLiteral("識別子"), QString()});
    grdCheck->verticalHeader()->hide();
    // Read-only cells with whole-row, single selection, so a click or activation always names
    // exactly one category.
    grdCheck->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCheck->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCheck->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCheck->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdCheck->horizontalHeader()->setStretchLastSection(true);
    // The minimum height fits every category's row without a scrollbar: header height, plus
    // RowsShown rows at the default row height, plus the frame at top and bottom.
    const int rowsHeight = grdCheck->verticalHeader()->defaultSectionSize() * RowsShown;
    grdCheck->setMinimumHeight(grdCheck->horizontalHeader()->sizeHint().height() + rowsHeight +
                               2 * grdCheck->frameWidth());
    // A click in any column, including the fix column's cell, leads to the same jump as activating
    // the row.
    connect(grdCheck, &QTableWidget::cellClicked, this,
            [this](int row, int) { grdCheck_Activated(row); });
    connect(grdCheck, &QTableWidget::itemActivated, this,
            [this](QTableWidgetItem* item) { grdCheck_Activated(item->row()); });
    layout->addWidget(grdCheck);

    // The legend of the editor's colours.
    auto* legend = new QHBoxLayout;
    // One label per problem in AllProblems order; lblCheckLegend has the same size, so slot i
    // always matches problem i.
    for (std::size_t i = 0; i < characterCategories::AllProblems.size(); ++i) {
        const characterCategories::Problem problem = characterCategories::AllProblems[i];
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblCheckLegend(%1)").arg(i));
        // The swatch is three non-breaking spaces painted in the problem's background colour; the
        // name is HTML-escaped because the span makes the label rich text.
        label->setText(QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;"
                                      "</span> %2")
                           .arg(checkColours::background(problem).name(),
                                characterCategories::problemName(problem).toHtmlEscaped()));
        legend->addWidget(label);
        lblCheckLegend[i] = label;
    }
    legend->addStretch();
    layout->addLayout(legend);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdCheckCopy = new QPushButton(QStringLiteral("コピー(&C)"), this);
    cmdCheckCopy->setObjectName(QStringLiteral("cmdCheckCopy"));
    // Without this, a button would take Enter as the dialog's default, and Enter in the table
    // would copy instead of activating a row.
    cmdCheckCopy->setAutoDefault(false);
    connect(cmdCheckCopy, &QPushButton::clicked, this, &CheckResultsWindow::cmdCheckCopy_Click);
    buttons->addWidget(cmdCheckCopy);
    cmdCheckClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdCheckClose->setObjectName(QStringLiteral("cmdCheckClose"));
    cmdCheckClose->setAutoDefault(false);
    // close only hides the dialog; the object stays for the next opening.
    connect(cmdCheckClose, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(cmdCheckClose);
    layout->addLayout(buttons);

    // Ctrl+C anywhere in the window copies the results.
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works while focus is anywhere inside this window, not in the rest of the
    // application.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &CheckResultsWindow::cmdCheckCopy_Click);
    addAction(copy);
}

void CheckResultsWindow::showResults(characterCategories::Target target, qsizetype flagged,
                                     const QList<checkResults::Row>& rows)
{
    m_target = target;
    m_flagged = flagged;
    m_rows = rows;
    lblCheckTarget->setText(checkResults::heading(target, flagged));
    // Rows are reused between calls: setItem replaces each kept cell's item, and rows past the new
    // count are dropped.
    grdCheck->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const checkResults::Row& row = rows[i];
        grdCheck->setItem(i, NameColumn,
                          new QTableWidgetItem(characterCategories::name(row.category)));
        auto* count = new QTableWidgetItem(QString::number(row.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdCheck->setItem(i, CountColumn, count);
        grdCheck->setItem(i, IdentifierColumn,
                          new QTableWidgetItem(characterCategories::identifier(row.category)));
        if (characterFixes::hasFix(row.category)) {
            auto* fix = new QPushButton(QStringLiteral("直す..."), grdCheck);
            // The name uses the category's index in the full list, not the row, so it stays the
            // same whichever categories have counts: a category at index 3 shown on row 0 is still
            // cmdCheckFix(3).
            fix->setObjectName(
                QStringLiteral("cmdCheckFix(%1)").arg(characterCategories::indexOf(row.category)));
            fix->setAutoDefault(false);
            // Copied into the lambda so each button keeps its own category when m_rows is replaced
            // later.
            const characterCategories::Category category = row.category;
            connect(fix, &QPushButton::clicked, this,
                    [this, category] { emit fixRequested(category); });
            grdCheck->setCellWidget(i, FixColumn, fix);
        } else {
            // A reused row may still hold an earlier call's button; it is removed when this
            // category has no fix.
            grdCheck->removeCellWidget(i, FixColumn);
        }
    }
    grdCheck->resizeColumnsToContents();
    // Fits its size to the new contents only while hidden, so an open window the user resized is
    // left as it is.
    if (!isVisible())
        adjustSize();
}

QString CheckResultsWindow::resultsText() const
{
    // Built from the stored values, not read back from the table.
    return checkResults::copyText(m_target, m_flagged, m_rows);
}

void CheckResultsWindow::cmdCheckCopy_Click()
{
    clipboardCopy::copyText(m_platform, this, resultsText());
}

void CheckResultsWindow::grdCheck_Activated(int row)
{
    // Rows past the stored list, or a negative row, emit nothing.
    if (row >= 0 && row < m_rows.size())
        emit jumpRequested(m_rows[row].category);
}
