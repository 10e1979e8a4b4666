// Feeds arbitrary bytes to the settings file reader as the contents of
// Quorvin.ini. Besides the sanitizers' checks: a read always ends with the
// format version "1.4"; writing the record read and reading that file back
// gives the same record, up to texts that the code page cannot carry and
// the sizes of unnamed presets, which the file leaves out; and writing that
// record again gives the very same bytes.
#include "kanji/cp932.h"
#include "settings/settingsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

SettingsRecord readWithDefaults(const QByteArray& file)
{
    SettingsRecord record;
    SetDefaults(record);
    settingsFile::ReadSettingsText(file, record);
    return record;
}

bool survivesCodePage(const QString& text)
{
    return cp932::decode(cp932::encode(text)) == text;
}

// The record expected after a round trip through the file: where the code
// page cannot carry a text, the text read back is taken as it came; an
// unnamed preset comes back with sizes 0.
SettingsRecord expectedAfterRoundTrip(const SettingsRecord& written, const SettingsRecord& reread)
{
    SettingsRecord expected = written;
    for (QString SettingsRecord::*text :
         {&SettingsRecord::Version, &SettingsRecord::FontName, &SettingsRecord::FileName}) {
        if (!survivesCodePage(written.*text))
            expected.*text = reread.*text;
    }
    for (int slot = 0; slot < SettingsRecord::PresetSlots; ++slot) {
        if (written.FontName_F[slot].isEmpty()) {
            expected.FontSize_F[slot] = 0;
            expected.StFontSize_F[slot] = 0;
        } else if (!survivesCodePage(written.FontName_F[slot])) {
            expected.FontName_F[slot] = reread.FontName_F[slot];
        }
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const SettingsRecord record = readWithDefaults(file);
    require(record.Version == QStringLiteral("1.4"));

    const QByteArray written = settingsFile::SettingsFileBytes(record);
    require(written.startsWith("[Settings]\r\n") && written.endsWith("\r\n"));
    const SettingsRecord reread = readWithDefaults(written);
    require(reread == expectedAfterRoundTrip(record, reread));
    require(settingsFile::SettingsFileBytes(reread) == written);
    return 0;
}
