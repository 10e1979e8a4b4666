#include "settings/settingsFile.h"

#include "kanji/cp932.h"
#include "system/modStdLib.h"

#include <QFile>
#include <QFileInfo>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace settingsFile {

namespace {

const QString FileName = QStringLiteral("Quorvin.ini");
const QString SectionLine = QStringLiteral("[Settings]");
const QString FormatVersion = QStringLiteral("1.4");
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// A longer file is not read at all.
constexpr qint64 MaxFileBytes = 32767;

// One key of the file and the record field it stands for. Preset fields
// carry their slot, so the writer can leave out empty presets.
struct SettingsField {
    QString key; // "FontSize=": the "=" belongs to the key
    std::variant<QString*, std::int16_t*, bool*> field;
    int presetSlot = -1;
};

// Every key in the order in which the reader tries them and the writer
// writes them: the plain fields, then the three keys of each preset slot
// with the suffix slot + 1, then the keys added later, so that a file
// written before them gets them appended.
std::vector<SettingsField> fieldsOf(SettingsRecord& r)
{
    std::vector<SettingsField> fields = {
        {QStringLiteral("Version="), &r.Version},
        {QStringLiteral("FontName="), &r.FontName},
        {QStringLiteral("FontSize="), &r.FontSize},
        {QStringLiteral("StFontSize="), &r.StFontSize},
        {QStringLiteral("ShortCutFlg="), &r.ShortCutFlg},
        {QStringLiteral("ImeFlg="), &r.ImeFlg},
        {QStringLiteral("EscFlg="), &r.EscFlg},
        {QStringLiteral("AutoReturn="), &r.AutoReturn},
        {QStringLiteral("ViewCodeFlg="), &r.ViewCodeFlg},
        {QStringLiteral("ViewFontFlg="), &r.ViewFontFlg},
        {QStringLiteral("ViewBigFlg="), &r.ViewBigFlg},
        {QStringLiteral("ViewFrontFlg="), &r.ViewFrontFlg},
        {QStringLiteral("FileName="), &r.FileName},
        {QStringLiteral("Left="), &r.Left},
        {QStringLiteral("Top="), &r.Top},
        {QStringLiteral("Width="), &r.Width},
        {QStringLiteral("Height="), &r.Height},
        {QStringLiteral("State="), &r.State},
        {QStringLiteral("BigLeft="), &r.BigLeft},
        {QStringLiteral("BigTop="), &r.BigTop},
        {QStringLiteral("BigWidth="), &r.BigWidth},
        {QStringLiteral("BigHeight="), &r.BigHeight},
    };
    for (int slot = 0; slot < SettingsRecord::PresetSlots; ++slot) {
        const QString n = QString::number(slot + 1);
        fields.push_back({QStringLiteral("FontName_F%1=").arg(n), &r.FontName_F[slot], slot});
        fields.push_back({QStringLiteral("FontSize_F%1=").arg(n), &r.FontSize_F[slot], slot});
        fields.push_back({QStringLiteral("StFontSize_F%1=").arg(n), &r.StFontSize_F[slot], slot});
    }
    fields.push_back({QStringLiteral("CheckFlg="), &r.CheckFlg});
    fields.push_back({QStringLiteral("CheckTarget="), &r.CheckTarget});
    fields.push_back({QStringLiteral("ListLeft="), &r.ListLeft});
    fields.push_back({QStringLiteral("ListTop="), &r.ListTop});
    fields.push_back({QStringLiteral("ListWidth="), &r.ListWidth});
    fields.push_back({QStringLiteral("ListHeight="), &r.ListHeight});
    return fields;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Splits "-123" into its sign and digits; nothing unless the text is an
// optional "+" or "-" followed by one or more ASCII digits.
struct DecimalText {
    bool negative = false;
    QStringView digits;
};

std::optional<DecimalText> splitDecimal(QStringView text)
{
    DecimalText number;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        number.negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), isAsciiDigit))
        return std::nullopt;
    number.digits = text;
    return number;
}

// A decimal 16-bit integer, leading zeros allowed, nothing else around it.
std::optional<std::int16_t> parseInt16(QStringView text)
{
    const std::optional<DecimalText> number = splitDecimal(text);
    if (!number)
        return std::nullopt;
    const int limit = number->negative ? 32768 : 32767;
    int magnitude = 0;
    for (const QChar digit : number->digits) {
        magnitude = magnitude * 10 + (digit.unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int16_t>(number->negative ? -magnitude : magnitude);
}

// "True" or "False" in any letter case, or a decimal number of any size:
// zero is false, anything else true.
std::optional<bool> parseFlag(QStringView text)
{
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<DecimalText> number = splitDecimal(text);
    if (!number)
        return std::nullopt;
    return std::any_of(number->digits.begin(), number->digits.end(),
                       [](QChar digit) { return digit != u'0'; });
}

// Stores the value in the field if it converts to the field's kind.
void storeValue(const std::variant<QString*, std::int16_t*, bool*>& field, QStringView value)
{
    if (QString* const* text = std::get_if<QString*>(&field)) {
        **text = value.toString();
    } else if (std::int16_t* const* number = std::get_if<std::int16_t*>(&field)) {
        if (const std::optional<std::int16_t> parsed = parseInt16(value))
            **number = *parsed;
    } else if (bool* const* flag = std::get_if<bool*>(&field)) {
        if (const std::optional<bool> parsed = parseFlag(value))
            **flag = *parsed;
    }
}

QString formatValue(const std::variant<QString*, std::int16_t*, bool*>& field)
{
    if (QString* const* text = std::get_if<QString*>(&field))
        return **text;
    if (std::int16_t* const* number = std::get_if<std::int16_t*>(&field))
        return QString::number(**number);
    return *std::get<bool*>(field) ? QStringLiteral("True") : QStringLiteral("False");
}

// A key=value line: the first key that the line begins with, in any letter
// case, takes the rest of the line. Other lines are ignored.
void applyLine(const std::vector<SettingsField>& fields, const QString& line)
{
    for (const SettingsField& entry : fields) {
        if (line.startsWith(entry.key, Qt::CaseInsensitive)) {
            storeValue(entry.field, QStringView(line).mid(entry.key.size()));
            return;
        }
    }
}

// The whole file, or nothing when it is missing, not a plain file, too
// large or cannot be read.
std::optional<QByteArray> readSettingsFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte more than allowed, in case the file grew meanwhile.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFileBytes)
        return std::nullopt;
    return bytes;
}

} // namespace

QString SettingsFilePath(const QString& programFolder)
{
    return modStdLib::PathJoin(programFolder, FileName);
}

void ReadSettingsText(const QByteArray& fileBytes, SettingsRecord& record)
{
    const std::vector<SettingsField> fields = fieldsOf(record);
    bool inSettings = false;
    qsizetype lineStart = 0;
    for (qsizetype lineEnd = fileBytes.indexOf(LineEnd); lineEnd >= 0;
         lineEnd = fileBytes.indexOf(LineEnd, lineStart)) {
        const QString line = cp932::decode(fileBytes.sliced(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + LineEnd.size();
        if (line.startsWith(u'['))
            inSettings = line == SectionLine;
        else if (inSettings)
            applyLine(fields, line);
    }
    record.Version = FormatVersion;
}

QByteArray SettingsFileBytes(const SettingsRecord& record)
{
    // The field table hands out writable pointers; a copy serves for reading.
    SettingsRecord values = record;
    QString text = SectionLine + QLatin1String(LineEnd);
    for (const SettingsField& entry : fieldsOf(values)) {
        if (entry.presetSlot >= 0 && values.FontName_F[entry.presetSlot].isEmpty())
            continue;
        text += entry.key + formatValue(entry.field) + QLatin1String(LineEnd);
    }
    return cp932::encode(text);
}

void LoadSettings(SettingsRecord& record, const QString& programFolder)
{
    SetDefaults(record);
    const std::optional<QByteArray> bytes = readSettingsFile(SettingsFilePath(programFolder));
    if (bytes && !bytes->isEmpty())
        ReadSettingsText(*bytes, record);
}

bool SaveSettings(const SettingsRecord& record, const QString& programFolder)
{
    const QByteArray bytes = SettingsFileBytes(record);
    // An empty result means that the code page converter failed. The file
    // is written as text files are: it replaces the old one only once it is
    // complete, and a file no one may write is left alone.
    return !bytes.isEmpty() &&
           modStdLib::WriteFileBytes(SettingsFilePath(programFolder), bytes) >= 0;
}

bool SettingsFileCanHold(const QString& value)
{
    if (value.contains(u'\r') || value.contains(u'\n'))
        return false;
    return value.isEmpty() || cp932::decode(cp932::encode(value)) == value;
}

void StoreFileName(SettingsRecord& record, const QString& path)
{
    if (SettingsFileCanHold(path))
        record.FileName = path;
}

} // namespace settingsFile
