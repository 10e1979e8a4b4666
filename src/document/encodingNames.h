#pragma once

#include "document/textEncoding.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The names of the encodings on the command line and in its reports:
// cp932, euc-jp, iso-2022-jp, utf-8, utf-16le, utf-16be.
namespace encodingNames {

using textEncoding::Encoding;

// Every name, in the order of the program's encodings.
QStringList all();

// The name of an encoding; UTF-8 with a byte-order mark is "utf-8" too.
QString name(Encoding encoding);

// How a report names the encoding a file was read in: its name, followed
// by "+bom" when the file began with a byte-order mark ("utf-8+bom").
QString reportName(Encoding encoding, bool withMark);

// The encoding a name stands for, letter case aside; nothing for a name
// that is none of them.
std::optional<Encoding> fromName(QStringView name);

} // namespace encodingNames
