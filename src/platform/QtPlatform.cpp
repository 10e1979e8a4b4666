#include "platform/QtPlatform.h"

#include "platform/DBusInputMethodSwitch.h"
#include "platform/InputPrompt.h"
#include "platform/fontNames.h"
#include "system/appTitle.h"
#include "system/desktopOpener.h"
#include "system/settingsFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Message texts carry Windows line ends; a label shows a plain line feed.
QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QClipboard* systemClipboard(QString* error)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard && error)
        *error = QStringLiteral("クリップボードを開けません。");
    return clipboard;
}

QScreen* primaryScreen()
{
    return QGuiApplication::primaryScreen();
}

// The index of the filter that the dialog names as selected: the whole
// filter "Name (*.txt)", or only its name when the dialog hides the patterns.
qsizetype filterIndexOf(const QStringList& filters, const QString& selected)
{
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString& filter = filters.at(i);
        if (filter == selected || filter.left(filter.lastIndexOf(QLatin1String(" ("))) == selected)
            return i;
    }
    return -1;
}

// The file dialog with the folder check that QFileDialog lacks: with
// pathMustExist, a name in a folder that does not exist is refused with a
// message and the dialog stays open. (An open dialog that needs an
// existing file refuses a missing one by itself, in ExistingFile mode.)
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* owner, const FileDialogRequest& request)
        : QFileDialog(owner, request.title, request.initialFolder)
        , m_pathMustExist(request.pathMustExist)
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (m_pathMustExist && !files.isEmpty()) {
            const QFileInfo chosen(files.constFirst());
            if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
                const QString folder = QDir::toNativeSeparators(chosen.absolutePath());
                QMessageBox::warning(this, windowTitle(),
                                     folder + QStringLiteral("\nフォルダが見つかりません。"));
                return;
            }
        }
        QFileDialog::accept();
    }

    // The detail view's columns of size, type and date take the width of
    // their contents (in Japanese they are cut short otherwise: "17…イト");
    // the name column takes the rest.
    void sizeColumnsToContents()
    {
        auto* details = findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!details)
            return;
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }

private:
    bool m_pathMustExist;
};

} // namespace

QtPlatform::QtPlatform(QStringList arguments)
    : m_arguments(std::move(arguments))
{
}

QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::messageBox(QWidget* owner, const QString& text, MessageButtons buttons,
                                     MessageIcon icon, MessageAnswer defaultButton,
                                     const QString& thirdButton)
{
    QMessageBox box(toQtIcon(icon), appTitle(), displayText(text), QMessageBox::NoButton, owner);
    const auto standard = [](MessageAnswer answer) {
        switch (answer) {
        case MessageAnswer::Yes:
            return QMessageBox::Yes;
        case MessageAnswer::No:
            return QMessageBox::No;
        case MessageAnswer::Cancel:
            return QMessageBox::Cancel;
        case MessageAnswer::Ok:
        case MessageAnswer::Third:
            break;
        }
        return QMessageBox::Ok;
    };
    MessageAnswer escape = MessageAnswer::Ok;
    QAbstractButton* third = nullptr;
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        defaultButton = MessageAnswer::Ok;
        break;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoThird:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        escape = MessageAnswer::No;
        if (defaultButton != MessageAnswer::No && defaultButton != MessageAnswer::Third)
            defaultButton = MessageAnswer::Yes;
        if (buttons == MessageButtons::YesNoThird)
            third = box.addButton(thirdButton, QMessageBox::AcceptRole);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        escape = MessageAnswer::Cancel;
        if (defaultButton == MessageAnswer::Ok)
            defaultButton = MessageAnswer::Yes;
        break;
    }
    if (third && defaultButton == MessageAnswer::Third)
        box.setDefaultButton(qobject_cast<QPushButton*>(third));
    else
        box.setDefaultButton(standard(defaultButton));
    box.setEscapeButton(standard(escape));
    const int chosen = box.exec();
    if (third && box.clickedButton() == third)
        return MessageAnswer::Third;
    switch (chosen) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        return escape;
    }
}

QString QtPlatform::inputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& defaultText, const InputPreview& preview)
{
    InputPrompt dialog(owner, title, displayText(prompt), defaultText, preview);
    return dialog.exec() == QDialog::Accepted ? dialog.text() : QString();
}

void QtPlatform::beep()
{
    QApplication::beep();
}

bool QtPlatform::clearClipboard(QString* error)
{
    QClipboard* clipboard = systemClipboard(error);
    if (!clipboard)
        return false;
    clipboard->clear();
    return true;
}

bool QtPlatform::setClipboardText(const QString& text, QString* error)
{
    QClipboard* clipboard = systemClipboard(error);
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

std::optional<QString> QtPlatform::clipboardText()
{
    QClipboard* clipboard = systemClipboard(nullptr);
    if (!clipboard)
        return std::nullopt;
    return clipboard->text();
}

bool QtPlatform::setClipboardImage(const QImage& image, QString* error)
{
    QClipboard* clipboard = systemClipboard(error);
    if (!clipboard)
        return false;
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("画像がありません。");
        return false;
    }
    clipboard->setImage(image);
    return true;
}

FileDialogAnswer QtPlatform::runFileDialog(QWidget* owner, const FileDialogRequest& request)
{
    // Qt's own dialog on every desktop, so that the existence checks below
    // hold everywhere (a desktop's native dialog closes before we can check).
    FileDialog dialog(owner, request);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The type list shows the display names only, as they are given.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    // The program asks about overwriting itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.sizeColumnsToContents();
    const bool open = request.mode == FileDialogRequest::Mode::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open && request.fileMustExist ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    if (request.filterIndex >= 1 && request.filterIndex <= request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.filterIndex - 1));
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);

    FileDialogAnswer answer;
    answer.filterIndex = request.filterIndex;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return answer;
    answer.path = dialog.selectedFiles().constFirst();
    const qsizetype chosen = filterIndexOf(request.filters, dialog.selectedNameFilter());
    if (chosen >= 0)
        answer.filterIndex = static_cast<int>(chosen) + 1;
    return answer;
}

bool QtPlatform::openDocument(const QString& path)
{
    return desktopOpener::Open(QStringLiteral("xdg-open"), {path});
}

InputMethodSwitch& QtPlatform::inputMethodSwitch()
{
    if (!m_inputMethodSwitch)
        m_inputMethodSwitch = std::make_unique<DBusInputMethodSwitch>();
    return *m_inputMethodSwitch;
}

// Qt offers no count of its font families without building their list, so
// the count is kept from the last list. Every change of Qt's font database
// (fonts of the application added or removed, the desktop's fonts changed)
// is reported by fontDatabaseChanged, which drops the kept count.
int QtPlatform::screenFontCount()
{
    if (!m_fontCount)
        screenFonts();
    return *m_fontCount;
}

QStringList QtPlatform::screenFonts()
{
    watchFontDatabase();
    const QStringList families = QFontDatabase::families();
    m_fontCount = static_cast<int>(families.size());
    return fontNames::JapaneseNames(families);
}

void QtPlatform::watchFontDatabase()
{
    // A connection ends with the application; a new one is watched anew.
    if (!m_fontWatchConnection && qGuiApp)
        m_fontWatchConnection = QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged,
                                                 &m_fontWatch, [this] { m_fontCount.reset(); });
}

QRect QtPlatform::screenGeometry() const
{
    const QScreen* screen = primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect QtPlatform::availableScreenGeometry() const
{
    const QScreen* screen = primaryScreen();
    return screen ? screen->availableGeometry() : screenGeometry();
}

QList<ScreenArea> QtPlatform::screens() const
{
    QList<ScreenArea> areas;
    const QScreen* primary = primaryScreen();
    if (!primary)
        return Platform::screens();
    areas.append({primary->geometry(), primary->availableGeometry()});
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append({screen->geometry(), screen->availableGeometry()});
    }
    return areas;
}

QPointF QtPlatform::pixelsPerInch() const
{
    const QScreen* screen = primaryScreen();
    if (!screen)
        return {96.0, 96.0};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

QString QtPlatform::programFolder() const
{
    return QCoreApplication::applicationDirPath();
}

QString QtPlatform::settingsFolder() const
{
    return settingsFolder::ChooseSettingsFolder(
        programFolder(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString QtPlatform::argumentString() const
{
    return m_arguments.join(QLatin1Char(' '));
}
