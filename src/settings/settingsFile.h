#pragma once

#include "settings/SettingsRecord.h"

#include <QByteArray>
#include <QString>

// The settings file "Quorvin.ini" beside the program: one "[Settings]"
// section of key=value lines in code page 932, every line ended by CR LF.
// It is read once at start-up and written once at shutdown.

namespace settingsFile {

// The settings file's path in the folder given: the folder, exactly one
// separator ("/" is added unless the folder already ends in "/" or "\"),
// then "Quorvin.ini".
QString SettingsFilePath(const QString& programFolder);

// Sets the defaults, then whatever the settings file in the folder holds.
// A missing, empty, unreadable or too large file (more than 32 767 bytes)
// leaves the defaults with an empty Version.
void LoadSettings(SettingsRecord& record, const QString& programFolder);

// Replaces the settings file in the folder with the record's contents.
// The new file takes the old one's place only once it is completely
// written; on any failure the old file stays as it was and the result is
// false. A settings file whose permission bits allow no writing counts as
// read-only and is not replaced.
bool SaveSettings(const SettingsRecord& record, const QString& programFolder);

// Applies the lines of a settings file's bytes to the record, over what it
// already holds (no defaults are set here), then sets Version to "1.4".
// Only complete lines (ended by CR LF) inside a "[Settings]" section count;
// keys match in any letter case; a value that does not convert leaves the
// field as it was.
void ReadSettingsText(const QByteArray& fileBytes, SettingsRecord& record);

// The complete settings file for the record, in code page 932: the section
// line, the 22 fields, the three lines of every named preset slot, the
// two keys of the character check and the four of the character table's
// window.
QByteArray SettingsFileBytes(const SettingsRecord& record);

// Whether the settings file can hold the text as a value and give it back
// unchanged: one line (no CR, no LF) of characters that code page 932 has.
bool SettingsFileCanHold(const QString& value);

// Sets FileName to the path of a file just written, unless the settings
// file could not hold it (a name with a line break would add lines of its
// own to the file); then the previous value stays.
void StoreFileName(SettingsRecord& record, const QString& path);

} // namespace settingsFile
