#include "platform/QtPlatform.h"
#include "platform/clsComDlg.h"
#include "support/TestFolder.h"
#include "system/qtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// While it lives, runs `act` once on the modal dialog of the type as soon
// as one is shown: the dialog that calls exec() next, or a message box
// that it opens.
template <typename Dialog>
class WhenShown {
public:
    explicit WhenShown(std::function<void(Dialog*)> act)
        : m_act(std::move(act))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_timer.stop();
            m_act(dialog);
        });
        m_timer.start();
    }

private:
    std::function<void(Dialog*)> m_act;
    QTimer m_timer;
};

FileDialogRequest textFileRequest(FileDialogRequest::Mode mode, const QString& folder,
                                  const QString& name, int filterIndex)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = QStringLiteral("入力ﾌｧｲﾙの選択");
    request.filters = QtNameFilters(QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(txt)|*.txt|全てのﾌｧｲﾙ(*.*)|*.*"));
    request.filterIndex = filterIndex;
    request.initialFolder = folder;
    request.initialName = name;
    request.fileMustExist = mode == FileDialogRequest::Mode::Open;
    request.pathMustExist = true;
    return request;
}

// Types the name into the dialog's name box, as the user would.
void typeName(QFileDialog* dialog, const QString& name)
{
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(name);
}

// Presses the dialog's Open or Save button once the dialog enables it.
// False, with the dialog left open, when it stays disabled.
bool pressAccept(QFileDialog* dialog)
{
    const auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
        if (box->buttonRole(button) != QDialogButtonBox::AcceptRole)
            continue;
        if (!QTest::qWaitFor([button] { return button->isEnabled(); }, 2000))
            return false;
        button->click();
        return true;
    }
    return false;
}

// Runs `accept` on the dialog. When the dialog refuses with a message, the
// message is closed and its text returned; a dialog still open afterwards
// is cancelled.
QString refusalOf(QFileDialog* dialog, const std::function<void()>& accept)
{
    QString refusal;
    const WhenShown<QMessageBox> message([&refusal](QMessageBox* box) {
        refusal = box->text();
        box->accept();
    });
    accept();
    if (dialog->isVisible())
        dialog->reject();
    return refusal;
}

} // namespace

class tst_QtPlatformFileDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTitleTypesFolderAndName();
    void answersTheChosenFileAndType();
    void cancelAnswersEmptyPath();
    void openRefusesMissingFiles();
    void saveRefusesMissingFolders();
    void saveAcceptsExistingFilesWithoutAsking();
    void columnsTakeTheWidthOfTheirContents();
};

void tst_QtPlatformFileDialog::initTestCase()
{
    // What the dialogs remember (Qt keeps it in its own settings) stays
    // with the tests, not with the user who runs them.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_QtPlatformFileDialog::showsTitleTypesFolderAndName()
{
    TestFolder folder;
    folder.file(QStringLiteral("a.csv"), "x");
    QString title;
    QStringList shownTypes;
    int shownType = -1;
    QString directory;
    QStringList selected;
    const WhenShown<QFileDialog> inspect([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        if (const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i)
                shownTypes.append(types->itemText(i));
            shownType = types->currentIndex();
        }
        directory = dialog->directory().absolutePath();
        selected = dialog->selectedFiles();
        dialog->reject();
    });
    QtPlatform().runFileDialog(nullptr, textFileRequest(FileDialogRequest::Mode::Open,
                                                        folder.root(), QStringLiteral("a.csv"), 2));

    QCOMPARE(title, QStringLiteral("入力ﾌｧｲﾙの選択"));
    QCOMPARE(shownTypes,
             (QStringList{QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(txt)"), QStringLiteral("全てのﾌｧｲﾙ(*.*)")}));
    QCOMPARE(shownType, 1);
    QCOMPARE(directory, folder.root());
    QCOMPARE(selected, QStringList{folder.path(QStringLiteral("a.csv"))});
}

void tst_QtPlatformFileDialog::answersTheChosenFileAndType()
{
    TestFolder folder;
    // No extension: listed under "全てのﾌｧｲﾙ(*.*)" all the same.
    const QString file = folder.file(QStringLiteral("memo"), "x");
    bool accepted = false;
    const WhenShown<QFileDialog> choose([&](QFileDialog* dialog) {
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        const auto* model = dialog->findChild<QFileSystemModel*>();
        const bool listed =
            QTest::qWaitFor([&] { return model && model->index(file).isValid(); }, 2000);
        if (!listed)
            qWarning("the folder's files were not listed in time");
        typeName(dialog, QStringLiteral("memo"));
        accepted = pressAccept(dialog);
        if (!accepted)
            dialog->reject();
    });
    const FileDialogAnswer answer = QtPlatform().runFileDialog(
        nullptr, textFileRequest(FileDialogRequest::Mode::Open, folder.root(), QString(), 1));
    QVERIFY(accepted);
    QCOMPARE(answer.path, file);
    QCOMPARE(answer.filterIndex, 2);
}

void tst_QtPlatformFileDialog::cancelAnswersEmptyPath()
{
    TestFolder folder;
    const WhenShown<QFileDialog> cancel([](QFileDialog* dialog) { dialog->reject(); });
    const FileDialogAnswer answer = QtPlatform().runFileDialog(
        nullptr,
        textFileRequest(FileDialogRequest::Mode::Save, folder.root(), QStringLiteral("無題"), 1));
    QCOMPARE(answer.path, QString());
    QCOMPARE(answer.filterIndex, 1);
}

void tst_QtPlatformFileDialog::openRefusesMissingFiles()
{
    TestFolder folder;
    bool buttonEnabled = true;
    QString refusal;
    const WhenShown<QFileDialog> choose([&](QFileDialog* dialog) {
        typeName(dialog, QStringLiteral("missing.txt"));
        refusal = refusalOf(dialog, [&] {
            buttonEnabled = pressAccept(dialog);
            // Return in the name box, which the dialog answers even so.
            static_cast<QDialog*>(dialog)->accept();
        });
    });
    const FileDialogAnswer answer = QtPlatform().runFileDialog(
        nullptr, textFileRequest(FileDialogRequest::Mode::Open, folder.root(), QString(), 1));
    QVERIFY(!buttonEnabled);
    QVERIFY(refusal.contains(QStringLiteral("missing.txt")));
    QCOMPARE(answer.path, QString());
}

void tst_QtPlatformFileDialog::saveRefusesMissingFolders()
{
    TestFolder folder;
    bool pressed = false;
    QString refusal;
    const WhenShown<QFileDialog> choose([&](QFileDialog* dialog) {
        typeName(dialog, folder.path(QStringLiteral("no/such/b.txt")));
        refusal = refusalOf(dialog, [&] { pressed = pressAccept(dialog); });
    });
    const FileDialogAnswer answer = QtPlatform().runFileDialog(
        nullptr, textFileRequest(FileDialogRequest::Mode::Save, folder.root(), QString(), 1));
    QVERIFY(pressed);
    QCOMPARE(refusal, folder.path(QStringLiteral("no/such")) +
                          QStringLiteral("\nフォルダが見つかりません。"));
    QCOMPARE(answer.path, QString());
}

void tst_QtPlatformFileDialog::saveAcceptsExistingFilesWithoutAsking()
{
    TestFolder folder;
    const QString existing = folder.file(QStringLiteral("a.txt"), "x");
    QString refusal;
    const WhenShown<QFileDialog> choose([&](QFileDialog* dialog) {
        typeName(dialog, QStringLiteral("a.txt"));
        refusal = refusalOf(dialog, [&] { pressAccept(dialog); });
    });
    const FileDialogAnswer answer = QtPlatform().runFileDialog(
        nullptr, textFileRequest(FileDialogRequest::Mode::Save, folder.root(), QString(), 1));
    QCOMPARE(refusal, QString());
    QCOMPARE(answer.path, existing);
    QCOMPARE(answer.filterIndex, 1);
}

// The size, type and date columns of the detail view are as wide as their
// headings and their entries; the name column takes what is left.
void tst_QtPlatformFileDialog::columnsTakeTheWidthOfTheirContents()
{
    // Qt keeps the columns' widths from an earlier dialog; start from none,
    // and with Qt's texts in Japanese.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .remove(QStringLiteral("FileDialog"));
    qtTranslation::InstallQtTranslation(*QCoreApplication::instance());
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("住所録のとても長い名前.txt"), "0123456789");
    QStringList cut;
    bool listed = false;
    const WhenShown<QFileDialog> inspect([&](QFileDialog* dialog) {
        const auto* model = dialog->findChild<QFileSystemModel*>();
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        listed = details && QTest::qWaitFor([&] { return model->index(file).isValid(); }, 2000);
        if (listed) {
            const QHeaderView* header = details->header();
            // Laid out for the entries once they are listed.
            QTest::qWait(100);
            // An entry's text shows whole when it and the style's margins
            // on either side fit in its column.
            const int margins =
                2 *
                (details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) + 1);
            const QModelIndex entry = model->index(file);
            for (int column = 1; column < header->count(); ++column) {
                const QString text =
                    model->index(entry.row(), column, entry.parent()).data().toString();
                const int needed =
                    std::max(header->sectionSizeHint(column),
                             details->fontMetrics().horizontalAdvance(text) + margins);
                if (header->sectionSize(column) < needed)
                    cut << QStringLiteral("column %1: %2 < %3")
                               .arg(column)
                               .arg(header->sectionSize(column))
                               .arg(needed);
            }
        }
        dialog->reject();
    });
    QtPlatform().runFileDialog(
        nullptr, textFileRequest(FileDialogRequest::Mode::Save, folder.root(), QString(), 1));
    QVERIFY(listed);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_QtPlatformFileDialog)
#include "tst_QtPlatformFileDialog.moc"
