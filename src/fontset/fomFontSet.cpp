#include "fontset/fomFontSet.h"
#include "platform/plainFont.h"

#include "platform/fontNames.h"

#include "platform/Platform.h"
#include "platform/twipsScale.h"
#include "settings/SettingsRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The design, in twips: 1440 to the inch.
constexpr int DialogWidth = 7815;
constexpr int DialogHeight = 5070;
constexpr int PresetButtonWidth = 840;
constexpr int PresetButtonHeight = 255;
constexpr int SaveButtonLeft = 240;
constexpr int LoadButtonLeft = 1320;
constexpr int FirstPresetTop = 1200;
constexpr int FirstCaptionTop = 1470;
constexpr int PresetRowStep = 480;
constexpr int HeadingTop = 840;
constexpr int CommandWidth = 1215;
constexpr int CommandHeight = 375;
// Space between a right-aligned caption and the box it names.
constexpr int CaptionGap = 60;

template <typename Widget>
Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QComboBox* sizeBox(QWidget* parent, const QString& name, const auto& sizes)
{
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    // The box neither completes nor collects what is typed: every keystroke
    // is judged on the text as it stands.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const auto size : sizes)
        box->addItem(QString::number(size));
    return box;
}

// A caption ending just before the box it names, level with it.
QLabel* boxCaption(QWidget* parent, const QString& name, const QString& text, int left,
                   const QComboBox* box, const twips::Scale& scale)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int right = box->x() - scale.x(CaptionGap);
    label->setGeometry(scale.x(left), box->y(), right - scale.x(left), box->height());
    return label;
}

// Places a combo box at its design position and width, at its own height.
void placeBox(QComboBox* box, int left, int top, int width, const twips::Scale& scale)
{
    box->setGeometry(scale.x(left), scale.y(top), scale.x(width), box->sizeHint().height());
}

QLabel* columnHeading(QWidget* parent, const QString& name, const QString& text, int left,
                      const twips::Scale& scale)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(scale.x(left), scale.y(HeadingTop), scale.x(PresetButtonWidth),
                       label->sizeHint().height());
    return label;
}

// The value of an entry of a size list; every entry is a size in range.
std::int16_t entrySize(const QComboBox* box, int index)
{
    return static_cast<std::int16_t>(box->itemText(index).toInt());
}

// The first entry whose value is the size is selected; without one, the
// size is put into the text part and no entry is selected.
void selectSize(QComboBox* box, int size)
{
    for (int index = 0; index < box->count(); ++index) {
        if (entrySize(box, index) == size) {
            box->setCurrentIndex(index);
            return;
        }
    }
    box->setCurrentIndex(-1);
    box->setEditText(QString::number(size));
}

} // namespace

fomFontSet::fomFontSet(Platform& platform, SettingsRecord& settings, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint)
    , m_platform(platform)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("fomFontSet"));
    setWindowTitle(QStringLiteral("表示フォントの設定"));
    buildControls();
    connectControls();
}

int fomFontSet::showModal()
{
    Form_Load();
    return exec();
}

void fomFontSet::Form_Load()
{
    m_work = FontSetWork::fromSettings(m_settings);
    chkShortCutFlg->setChecked(m_work.shortCutFlg);
    ShowPresetRows();
    FillFontList(m_work.current.name, m_work.current.size);
    SelectStatusSize(m_work.current.statusSize);
    ShowPreview(m_work.current.name, m_work.current.size);
}

void fomFontSet::buildControls()
{
    const twips::Scale scale(m_platform.pixelsPerInch());
    setFixedSize(scale.x(DialogWidth), scale.y(DialogHeight));

    Frame1 = named(new QGroupBox(QStringLiteral("文字の設定"), this), QStringLiteral("Frame1"));
    Frame1->setGeometry(scale.rect(120, 120, 5055, 4335));

    cboFontName = named(new QComboBox(Frame1), QStringLiteral("cboFontName"));
    placeBox(cboFontName, 1680, 360, 3135, scale);
    Label2 = boxCaption(Frame1, QStringLiteral("Label2"), QStringLiteral("フォント名："), 120,
                        cboFontName, scale);

    cboFontSize = sizeBox(Frame1, QStringLiteral("cboFontSize"), fontSizeLists::TextFontSizes);
    placeBox(cboFontSize, 1680, 720, 3135, scale);
    Label1 = boxCaption(Frame1, QStringLiteral("Label1"), QStringLiteral("フォントサイズ："), 240,
                        cboFontSize, scale);

    lblPreView = named(new QLabel(QStringLiteral("漢字"), Frame1), QStringLiteral("lblPreView"));
    lblPreView->setGeometry(scale.rect(240, 1200, 4575, 2415));
    lblPreView->setAlignment(Qt::AlignCenter);
    lblPreView->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblPreView->setLineWidth(1);
    QPalette white = lblPreView->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblPreView->setPalette(white);
    lblPreView->setAutoFillBackground(true);
    lblPreView->setFont(QFont(QStringLiteral("ＭＳ 明朝"), 120));

    cboStFontSize =
        sizeBox(Frame1, QStringLiteral("cboStFontSize"), fontSizeLists::StatusFontSizes);
    placeBox(cboStFontSize, 1800, 3840, 3015, scale);
    Label3 = boxCaption(Frame1, QStringLiteral("Label3"), QStringLiteral("文字コードサイズ："), 120,
                        cboStFontSize, scale);

    Frame2 = named(new QGroupBox(QStringLiteral("ショートカットの設定"), this),
                   QStringLiteral("Frame2"));
    Frame2->setGeometry(scale.rect(5280, 120, 2415, 4335));

    chkShortCutFlg = named(new QCheckBox(QStringLiteral("機能を有効にする"), Frame2),
                           QStringLiteral("chkShortCutFlg"));
    chkShortCutFlg->setGeometry(
        QRect(QPoint(scale.x(240), scale.y(360)), chkShortCutFlg->sizeHint()));

    Label4 = columnHeading(Frame2, QStringLiteral("Label4"), QStringLiteral("記憶する"),
                           SaveButtonLeft, scale);
    Label5 = columnHeading(Frame2, QStringLiteral("Label5"), QStringLiteral("読み出す"),
                           LoadButtonLeft, scale);

    for (int row = 0; row < FontSetWork::PresetRows; ++row) {
        const QString key = QStringLiteral("CTRL+%1").arg(row + 1);
        const int top = FirstPresetTop + row * PresetRowStep;
        cmdFSave[row] = named(new QPushButton(key, Frame2), indexed("cmdFSave", row));
        cmdFSave[row]->setGeometry(
            scale.rect(SaveButtonLeft, top, PresetButtonWidth, PresetButtonHeight));
        cmdFLoad[row] = named(new QPushButton(key, Frame2), indexed("cmdFLoad", row));
        cmdFLoad[row]->setGeometry(
            scale.rect(LoadButtonLeft, top, PresetButtonWidth, PresetButtonHeight));
        lblFInf[row] = named(new QLabel(Frame2), indexed("lblFInf", row));
        lblFInf[row]->setAlignment(Qt::AlignCenter);
        lblFInf[row]->move(0, scale.y(FirstCaptionTop + row * PresetRowStep));
    }

    cmdFClear = named(new QPushButton(QStringLiteral("すべてクリアする"), Frame2),
                      QStringLiteral("cmdFClear"));
    cmdFClear->setGeometry(scale.rect(
        SaveButtonLeft, 3720, LoadButtonLeft + PresetButtonWidth - SaveButtonLeft, CommandHeight));

    cmdExit = named(new QPushButton(QStringLiteral("戻る"), this), QStringLiteral("cmdExit"));
    cmdExit->setGeometry(scale.rect(1920, 4560, CommandWidth, CommandHeight));
    cmdExit->setDefault(true);
    cmdCancel = named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this), QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(scale.rect(4080, 4560, CommandWidth, CommandHeight));
}

// Only the user's own actions reach the handlers: a choice from a list
// (activated), an edit of a size box's text (textEdited) and clicks. Filling
// the controls from the program therefore never changes the working values.
void fomFontSet::connectControls()
{
    connect(cboFontName, &QComboBox::activated, this, &fomFontSet::cboFontName_Click);
    connect(cboFontSize, &QComboBox::activated, this, &fomFontSet::cboFontSize_Click);
    connect(cboFontSize->lineEdit(), &QLineEdit::textEdited, this, &fomFontSet::cboFontSize_Change);
    connect(cboStFontSize, &QComboBox::activated, this, &fomFontSet::cboStFontSize_Click);
    connect(cboStFontSize->lineEdit(), &QLineEdit::textEdited, this,
            &fomFontSet::cboStFontSize_Change);
    connect(chkShortCutFlg, &QCheckBox::clicked, this, &fomFontSet::chkShortCutFlg_Click);
    for (int row = 0; row < FontSetWork::PresetRows; ++row) {
        connect(cmdFSave[row], &QPushButton::clicked, this, [this, row] { cmdFSave_Click(row); });
        connect(cmdFLoad[row], &QPushButton::clicked, this, [this, row] { cmdFLoad_Click(row); });
    }
    connect(cmdFClear, &QPushButton::clicked, this, &fomFontSet::cmdFClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &fomFontSet::cmdExit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void fomFontSet::ShowPresetRows()
{
    const bool enabled = m_work.shortCutFlg;
    for (int row = 0; row < FontSetWork::PresetRows; ++row) {
        cmdFSave[row]->setEnabled(enabled);
        cmdFLoad[row]->setEnabled(enabled && !m_work.presetEmpty(row));

        // The caption sizes itself to its text and stays centred between the
        // row's two buttons. A text wider than the row is cut at its end
        // with "…" and shown whole as the tooltip.
        QLabel* caption = lblFInf[row];
        const QString text = presetCaption(m_work.presets[row].name, m_work.presets[row].size);
        const int rowLeft = cmdFSave[row]->x();
        const int rowWidth = cmdFLoad[row]->geometry().right() + 1 - rowLeft;
        const QString shown = caption->fontMetrics().elidedText(text, Qt::ElideRight, rowWidth);
        caption->setText(shown);
        caption->setToolTip(shown == text ? QString() : text);
        const int width = std::min(caption->sizeHint().width(), rowWidth);
        const int centre = (cmdFSave[row]->geometry().right() + cmdFLoad[row]->x()) / 2;
        const int left = std::clamp(centre - width / 2, rowLeft, rowLeft + rowWidth - width);
        caption->setGeometry(left, caption->y(), width, caption->sizeHint().height());
    }
    cmdFClear->setEnabled(enabled);
}

void fomFontSet::ShowPreview(const QString& name, int size)
{
    // A size from the settings file may lie outside what the dialog accepts;
    // the sample is drawn within those bounds.
    lblPreView->setFont(plainFont::of(name, std::clamp<int>(size, MinTypedSize, MaxTypedSize)));
}

void fomFontSet::FillFontList(const QString& name, int size)
{
    // The items already in the list are the cached names unless the cache
    // has just been read again.
    if (FontCache.refresh(m_platform)) {
        cboFontName->clear();
        cboFontName->addItems(FontCache.names());
    }
    // Character for character, or by the Japanese name the list shows for
    // the face ("IPA明朝" for IPAMincho): a face that is not installed selects
    // nothing, yet its name stays in view (as the box's placeholder) and
    // unchanged.
    cboFontName->setPlaceholderText(name);
    const Qt::MatchFlags exactly = Qt::MatchExactly | Qt::MatchCaseSensitive;
    int index = cboFontName->findText(name, exactly);
    if (index < 0)
        index = cboFontName->findText(fontNames::JapaneseName(name), exactly);
    cboFontName->setCurrentIndex(index);
    selectSize(cboFontSize, size);
}

void fomFontSet::SelectStatusSize(int size)
{
    selectSize(cboStFontSize, size);
}

void fomFontSet::cboFontName_Click(int index)
{
    m_work.current.name = cboFontName->itemText(index);
    ShowPreview(m_work.current.name, m_work.current.size);
}

void fomFontSet::cboFontSize_Click(int index)
{
    m_work.current.size = entrySize(cboFontSize, index);
    ShowPreview(m_work.current.name, m_work.current.size);
}

void fomFontSet::cboFontSize_Change(const QString& text)
{
    if (const std::optional<std::int16_t> size = typedSize(text)) {
        m_work.current.size = *size;
        ShowPreview(m_work.current.name, m_work.current.size);
    }
}

void fomFontSet::cboStFontSize_Click(int index)
{
    m_work.current.statusSize = entrySize(cboStFontSize, index);
}

void fomFontSet::cboStFontSize_Change(const QString& text)
{
    if (const std::optional<std::int16_t> size = typedSize(text))
        m_work.current.statusSize = *size;
}

std::optional<std::int16_t> fomFontSet::typedSize(const QString& text)
{
    const std::optional<std::int16_t> size = acceptedSize(text);
    if (!size)
        m_platform.beep();
    return size;
}

void fomFontSet::chkShortCutFlg_Click(bool checked)
{
    m_work.shortCutFlg = checked;
    ShowPresetRows();
}

void fomFontSet::cmdFSave_Click(int index)
{
    m_work.storePreset(index);
    ShowPresetRows();
}

void fomFontSet::cmdFLoad_Click(int index)
{
    m_work.loadPreset(index);
    FillFontList(m_work.current.name, m_work.current.size);
    SelectStatusSize(m_work.current.statusSize);
    ShowPreview(m_work.current.name, m_work.current.size);
}

void fomFontSet::cmdFClear_Click()
{
    m_work.clearPresetRows();
    ShowPresetRows();
}

void fomFontSet::cmdExit_Click()
{
    m_work.writeTo(m_settings);
    accept();
}
