/*
 * A modeless dialog that shows the character table through a filter proxy over the model, with a
 * search box and a flagged-only check wired straight to the proxy's setters. New tables arrive
 * through showTable, which keeps the current character selected across the replacement. Copy
 * (button or Ctrl+C) writes the selected rows as tab-separated text, and the CSV button saves
 * every row the filter shows; both use the proxy's current order and the same header. Activating a
 * row emits jumpRequested with that row's character, and hiding the dialog emits hidden.
 */
#include "list/CharacterListWindow.h"

#include "document/DocumentModel.h"
#include "document/documentMessages.h"
#include "list/CharacterListFilter.h"
#include "list/CharacterListModel.h"
#include "platform/FrameKeeper.h"
#include "platform/Platform.h"
#include "platform/clipboardCopy.h"
#include "rules/listText.h"
#include "system/modStdLib.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Compared case-insensitively, so a name already ending in .CSV gets no second suffix.
const QString CsvSuffix = QStringLiteral(".csv");

// The widest a column is made to fit its contents (the names are long).
constexpr int WidestFittedColumn = 240;

// The titles in column order, shared by the clipboard copy and the CSV file so both match the
// table's header.
QStringList header()
{
    QStringList titles;
    for (int i = 0; i < characterList::ColumnCount; ++i)
        titles << characterList::columnTitle(characterList::columnAt(i));
    return titles;
}

} // namespace

// The filter takes the model as its source, so m_model has to exist before m_filter is built.
CharacterListWindow::CharacterListWindow(Platform& platform, const DocumentModel& document,
                                         QWidget* owner)
    : QDialog(owner)
    , m_platform(platform)
    , m_document(document)
    , m_frameKeeper(new FrameKeeper(this))
    , m_model(new CharacterListModel(this))
    , m_filter(new CharacterListFilter(m_model, this))
{
    setObjectName(QStringLiteral("fomList"));
    setWindowTitle(QStringLiteral("文字一覧"));
    setModal(false);
    buildControls();
}

void CharacterListWindow::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    lblListSummary = new QLabel(this);
    lblListSummary->setObjectName(QStringLiteral("lblListSummary"));
    layout->addWidget(lblListSummary);

    auto* searchRow = new QHBoxLayout;
    txtListSearch = new QLineEdit(this);
    txtListSearch->setObjectName(QStringLiteral("txtListSearch"));
    txtListSearch->setPlaceholderText(QStringLiteral("検索（文字・コード・名前）"));
    txtListSearch->setClearButtonEnabled(true);
    // Each keystroke re-filters, but the filter ignores text equal to its current search.
    connect(txtListSearch, &QLineEdit::textChanged, m_filter, &CharacterListFilter::setSearch);
    searchRow->addWidget(txtListSearch, 1);
    chkListFlagged = new QCheckBox(QStringLiteral("チェックに引っかかる文字だけ"), this);
    chkListFlagged->setObjectName(QStringLiteral("chkListFlagged"));
    connect(chkListFlagged, &QCheckBox::toggled, m_filter, &CharacterListFilter::setFlaggedOnly);
    searchRow->addWidget(chkListFlagged);
    layout->addLayout(searchRow);

    grdList = new QTableView(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setModel(m_filter);
    grdList->setSortingEnabled(true);
    grdList->sortByColumn(-1, Qt::AscendingOrder); // the order of first occurrence
    grdList->verticalHeader()->hide();
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole-row, multi-row selection is what shownRows reads through selectedRows.
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdList->setWordWrap(false);
    grdList->horizontalHeader()->setStretchLastSection(true);
    // How a row is activated depends on the platform, such as double-click or Enter on the current
    // row.
    connect(grdList, &QTableView::activated, this, &CharacterListWindow::grdList_Activated);
    layout->addWidget(grdList, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto addButton = [&](const QString& name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // Enter belongs to the table: it jumps to the character.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    cmdListCopy = addButton(QStringLiteral("cmdListCopy"), QStringLiteral("コピー(&C)"));
    connect(cmdListCopy, &QPushButton::clicked, this, &CharacterListWindow::cmdListCopy_Click);
    cmdListCsv = addButton(QStringLiteral("cmdListCsv"), QStringLiteral("CSV で保存..."));
    connect(cmdListCsv, &QPushButton::clicked, this, &CharacterListWindow::cmdListCsv_Click);
    cmdListClose = addButton(QStringLiteral("cmdListClose"), QStringLiteral("閉じる"));
    connect(cmdListClose, &QPushButton::clicked, this, &QDialog::close);
    layout->addLayout(buttons);

    // Ctrl+C in the table copies the selected rows, not only the current cell.
    grdList->installEventFilter(this);
}

bool CharacterListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // ShortcutOverride is claimed too, so no window shortcut takes Ctrl+C before the table's
    // KeyPress arrives. Only the KeyPress runs the copy, so one press copies once.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched != grdList || !key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        return QDialog::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::KeyPress)
        cmdListCopy_Click();
    return true;
}

void CharacterListWindow::showTable(characterList::Table table)
{
    // The current character is read before the reset clears the view's current index, and is then
    // found again by its text in the new table.
    const QString current = currentText();
    // Columns are fitted only when the table shown before had no rows, so widths the user set
    // later survive each refresh.
    const bool first = m_model->rowCount() == 0;
    lblListSummary->setText(characterList::summary(table));
    m_model->setTable(std::move(table));
    if (first && m_model->rowCount() > 0)
        fitColumns();
    if (!current.isEmpty())
        selectText(current);
}

void CharacterListWindow::fitColumns()
{
    // Fitting to contents and then capping each column at 240 pixels keeps the long name columns
    // from pushing the others out of view.
    grdList->resizeColumnsToContents();
    for (int column = 0; column < characterList::ColumnCount; ++column)
        grdList->setColumnWidth(column, std::min(grdList->columnWidth(column), WidestFittedColumn));
}

void CharacterListWindow::aim(const QRect& frame)
{
    // aim and frame both delegate to the frame keeper built in the constructor.
    m_frameKeeper->aim(frame);
}

QRect CharacterListWindow::frame() const
{
    return m_frameKeeper->outerNormalGeometry();
}

QString CharacterListWindow::currentText() const
{
    const QModelIndex current = grdList->currentIndex();
    if (!current.isValid())
        return {};
    // The proxy index must be mapped to the source before rowAt, since sorting and filtering
    // change row numbers.
    return m_model->rowAt(m_filter->mapToSource(current).row()).text;
}

void CharacterListWindow::selectText(const QString& text)
{
    // Only the first row with the text counts. If the filter hides it, nothing is selected, but
    // the search still stops.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->rowAt(row).text != text)
            continue;
        const QModelIndex shown = m_filter->mapFromSource(m_model->index(row, 0));
        if (shown.isValid())
            grdList->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
        return;
    }
}

QList<QStringList> CharacterListWindow::shownRows(bool selectedOnly) const
{
    QList<int> rows;
    if (selectedOnly) {
        // selectedRows gives proxy rows in selection order; sorting them puts the copy in the
        // order shown.
        for (const QModelIndex& index : grdList->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
    } else {
        // The cells are read through the proxy, so the rows follow its sort and filter.
        for (int row = 0; row < m_filter->rowCount(); ++row)
            rows << row;
    }
    QList<QStringList> cells;
    for (const int row : rows) {
        QStringList line;
        for (int column = 0; column < characterList::ColumnCount; ++column)
            line << m_filter->index(row, column).data().toString();
        cells << line;
    }
    return cells;
}

void CharacterListWindow::grdList_Activated(const QModelIndex& index)
{
    // The proxy row is mapped to its source row, and that row's character text is sent.
    if (index.isValid())
        emit jumpRequested(m_model->rowAt(m_filter->mapToSource(index).row()).text);
}

void CharacterListWindow::cmdListCopy_Click()
{
    // Only the selected rows are copied, together with the header titles.
    clipboardCopy::copyText(m_platform, this, listText::tabSeparated(header(), shownRows(true)));
}

void CharacterListWindow::cmdListCsv_Click()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("CSV で保存");
    request.filters = {QStringLiteral("CSV ファイル (*.csv)"),
                       QStringLiteral("すべてのファイル (*)")};
    request.initialFolder = modStdLib::PathDirectory(m_document.path());
    request.initialName = QStringLiteral("文字一覧.csv");
    const FileDialogAnswer answer = m_platform.runFileDialog(this, request);
    if (answer.path.isEmpty())
        return;
    QString path = answer.path;
    // When filterIndex is 1 and the path lacks the suffix in any case, .csv is appended, so a name
    // such as list becomes list.csv.
    if (answer.filterIndex == 1 && !path.endsWith(CsvSuffix, Qt::CaseInsensitive))
        path += CsvSuffix;
    writeCsv(path);
}

// Returns true only when the file was written. Answering No to the overwrite question, which is
// also the default, writes nothing.
bool CharacterListWindow::writeCsv(const QString& path)
{
    // The program's own file dialog never asks before replacing a file.
    if (modStdLib::IsFile(path) &&
        m_platform.messageBox(this, documentMessages::OverwriteQuestion(path),
                              MessageButtons::YesNo, MessageIcon::Information,
                              MessageAnswer::No) != MessageAnswer::Yes)
        return false;
    // Every row the filter shows is written, not just the selection. A negative return from
    // WriteFileBytes counts as a failure and is reported in a message box.
    if (modStdLib::WriteFileBytes(path, listText::csvFile(header(), shownRows(false))) >= 0)
        return true;
    m_platform.messageBox(this, documentMessages::WriteFailureMessage(path), MessageButtons::Ok,
                          MessageIcon::Exclamation, MessageAnswer::Ok);
    return false;
}

void CharacterListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Enter and Ctrl+C act on the table at once.
    grdList->setFocus();
}

void CharacterListWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The base class handles the hide first; hidden is emitted on every hide, whether from the
    // close button or elsewhere.
    emit hidden();
}
