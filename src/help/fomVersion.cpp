/*
 * Builds the fixed-size version dialog from twips design constants, which twips::Scale turns into
 * pixels for this widget, and then fills it. The constructor places the icon frame, the three text
 * rows and the OK button before it runs Form_Load, because Form_Load sizes the icon from the
 * frame's finished geometry. From top to bottom, the rows take the product name, the version text
 * from versionLabel and the legal notice.
 */
#include "help/fomVersion.h"

#include "platform/appIcon.h"
#include "platform/twipsScale.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The design, in twips: the client area, and each control's left, top,
// width and height.
constexpr double ClientWidth = 4335;
constexpr double ClientHeight = 1575;
constexpr double IconBox[] = {120, 120, 540, 540};
constexpr double TextLeft = 720;
// There is one top per lblText row; buildControls indexes this array by row, so it needs as many
// entries as lblText has labels.
constexpr double TextTops[] = {120, 360, 600};
constexpr double TextWidth = 3495;
constexpr double TextHeight = 255;
constexpr double ExitButton[] = {1800, 1080, 975, 375};

constexpr int IconBorder = 2; // a sunken picture frame, in pixels

QString indexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

fomVersion::fomVersion(QWidget* owner, const VersionInfo& info)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("fomVersion"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setModal(true);
    // The client area is fixed at the design size, so the controls stay at their absolute twips
    // positions as designed.
    setFixedSize(twips::Scale::of(*this).size(ClientWidth, ClientHeight));
    buildControls();
    Form_Load(info);
}

void fomVersion::buildControls()
{
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(IconBorder);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setAutoFillBackground(true);
    QPalette white = picIcon->palette();
    white.setColor(QPalette::Window, Qt::white);
    picIcon->setPalette(white);
    picIcon->setGeometry(
        twips::Scale::of(*this).rect(IconBox[0], IconBox[1], IconBox[2], IconBox[3]));

    for (int i = 0; i < static_cast<int>(lblText.size()); ++i) {
        lblText[i] = new QLabel(this);
        lblText[i]->setObjectName(indexedName("lblText", i));
        lblText[i]->setAlignment(Qt::AlignCenter);
        lblText[i]->setGeometry(
            twips::Scale::of(*this).rect(TextLeft, TextTops[i], TextWidth, TextHeight));
    }

    cmdExit = new QPushButton(QStringLiteral("OK"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setDefault(true);
    cmdExit->setGeometry(
        twips::Scale::of(*this).rect(ExitButton[0], ExitButton[1], ExitButton[2], ExitButton[3]));
    // Enter presses the default button; Esc and the close box reject the
    // dialog, which closes it just the same.
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
}

void fomVersion::Form_Load(const VersionInfo& info)
{
    // The icon fills the inside of the frame: a label 36 pixels wide with a 2-pixel frame gets a
    // 32 by 32 pixmap.
    const int iconSide = picIcon->width() - 2 * picIcon->frameWidth();
    // Passing the device pixel ratio gets a pixmap that stays sharp on high-density screens.
    picIcon->setPixmap(appIcon().pixmap(QSize(iconSide, iconSide), devicePixelRatioF()));
    setWindowIcon(appIcon());

    lblText[0]->setText(info.productName);
    lblText[1]->setText(versionLabel(info.major, info.minor, info.revision));
    lblText[2]->setText(info.legalNotice);
}
