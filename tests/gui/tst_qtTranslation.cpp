// Qt's own texts (message box and prompt buttons, the file dialogs, the
// editor's context menu) come in Japanese once the translation is loaded,
// and stay English without it.
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "platform/QtPlatform.h"
#include "support/TestFolder.h"
#include "support/mainWindowHelpers.h"
#include "system/qtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The texts of the buttons of the modal dialog that `open` runs; the
// dialog is then rejected.
QStringList buttonTexts(const std::function<void()>& open)
{
    QStringList texts;
    // The timer is queued before `open` starts the dialog's own event loop, so it fires while that
    // dialog is up and the active modal widget.
    QTimer::singleShot(0, qApp, [&texts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // When no QDialog is modal at that moment, texts stays empty, and the caller's comparison
        // then fails.
        if (!dialog)
            return;
        // Hidden buttons among the dialog's children are skipped, so the list holds only what the
        // user sees, in child order.
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible())
                texts.append(button->text());
        // Rejecting ends the modal loop, which lets `open` return and the collected texts come
        // back to the caller.
        dialog->reject();
    });
    open();
    return texts;
}

// A Yes/No question box shown through QtPlatform. The same call gives English before the
// translation is installed and Japanese after it.
QStringList yesNoButtons()
{
    QtPlatform platform;
    return buttonTexts([&platform] {
        platform.messageBox(nullptr, QStringLiteral("保存しますか？"), MessageButtons::YesNo,
                            MessageIcon::Exclamation, MessageAnswer::No);
    });
}

} // namespace

// QtTest runs the private slots in the order they are declared. The first test needs Qt
// untranslated. Once the translation is installed, it stays for every later test in the process.
class tst_qtTranslation : public QObject {
    Q_OBJECT

private slots:
    // In this order: first without the translation, then with it.
    void withoutTheTranslationQtStaysEnglish();
    void translationIsInstalled();
    void messageBoxButtons();
    void inputPromptButtons();
    void editorContextMenu();
    void saveAsDialog();
};

// Pointed at an empty folder, the install finds no catalogue and returns false. The buttons keep
// Qt's English mnemonics and the default locale is left untouched.
void tst_qtTranslation::withoutTheTranslationQtStaysEnglish()
{
    TestFolder empty;
    const QLocale before;
    QVERIFY(!qtTranslation::InstallQtTranslation(*qApp, empty.root()));
    QCOMPARE(yesNoButtons(), (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    QCOMPARE(QLocale(), before);
}

void tst_qtTranslation::translationIsInstalled()
{
    // Without a folder, the install looks in QtTranslationsFolder(). The failure message names
    // that folder and the package that supplies qtbase_ja.
    QVERIFY2(qtTranslation::InstallQtTranslation(*qApp),
             qPrintable(QStringLiteral("no qtbase_ja in ") + qtTranslation::QtTranslationsFolder() +
                        QStringLiteral(" (Debian package qt6-translations-l10n)")));
    // A successful install also makes Japanese the default locale.
    QCOMPARE(QLocale().language(), QLocale::Japanese);
}

void tst_qtTranslation::messageBoxButtons()
{
    // In Japanese the mnemonic letter follows the label in brackets, as (&Y), instead of being
    // marked inside the word.
    QCOMPARE(yesNoButtons(),
             (QStringList{QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));
}

void tst_qtTranslation::inputPromptButtons()
{
    QtPlatform platform;
    // The input prompt is built and rejected the same way as the message box; its OK button keeps
    // its Latin text.
    const QStringList texts = buttonTexts([&platform] {
        platform.inputBox(nullptr, QStringLiteral("コードを入力して下さい"), QStringLiteral("入力"),
                          QString());
    });
    QCOMPARE(texts, (QStringList{QStringLiteral("OK"), QStringLiteral("キャンセル")}));
}

void tst_qtTranslation::editorContextMenu()
{
    MainWindowFixture f;
    // createStandardContextMenu gives the caller ownership of the menu, so the unique_ptr deletes
    // it.
    const std::unique_ptr<QMenu> menu(f.textBox()->createStandardContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            captions.append(action->text().section(QLatin1Char('\t'), 0, 0));
    // Only presence is checked, so extra entries or a different order do not fail the test.
    for (const char* expected :
         {"元に戻す(&U)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "すべてを選択"})
        QVERIFY2(captions.contains(QString::fromUtf8(expected)),
                 qPrintable(QString::fromUtf8(expected) + QStringLiteral(" not in ") +
                            captions.join(QStringLiteral(", "))));
}

void tst_qtTranslation::saveAsDialog()
{
    QtPlatform platform;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("出力ﾌｧｲﾙの選択");
    request.filters = {QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(txt) (*.txt)"),
                       QStringLiteral("全てのﾌｧｲﾙ(*.*) (*)")};
    request.initialName = QStringLiteral("無題");

    QStringList labels;
    QStringList headers;
    // Same pattern as buttonTexts, but it gathers the labels and the file list's column headers
    // before rejecting.
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            labels.append(label->text());
        // The model is found only when the dialog is Qt's own widget dialog; otherwise headers
        // stays empty and the header comparison fails.
        if (const auto* model = dialog->findChild<QFileSystemModel*>())
            for (int column = 0; column < model->columnCount(); ++column)
                headers.append(model->headerData(column, Qt::Horizontal).toString());
        dialog->reject();
    });
    platform.runFileDialog(nullptr, request);

    for (const char* expected : {"アドレス:", "ファイル名(&N):", "ファイルの種類:"})
        QVERIFY2(labels.contains(QString::fromUtf8(expected)),
                 qPrintable(QString::fromUtf8(expected) + QStringLiteral(" not in ") +
                            labels.join(QStringLiteral(", "))));
    // Only the first four columns are compared: name, size, type and date changed.
    QCOMPARE(headers.mid(0, 4), (QStringList{QStringLiteral("名前"), QStringLiteral("サイズ"),
                                             QStringLiteral("タイプ"), QStringLiteral("更新日")}));
    // The type column describes files in Japanese too.
    QCOMPARE(QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment(),
             QStringLiteral("平文テキストドキュメント"));
}

QTEST_MAIN(tst_qtTranslation)
#include "tst_qtTranslation.moc"
