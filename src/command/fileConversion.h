#pragma once

#include "command/commandOptions.h"
#include "document/textSource.h"
#include "rules/checkCommand.h"

#include <QString>

// One file of `quorvin --convert`: its text read (textSource), fixed and
// its line ends changed as asked (textFixes), written in the encoding
// asked for through the program's codecs into a new file (systemFile's
// NewFile: a temporary file renamed into place at the end), unless some
// character cannot be written: then nothing is written, and each such
// character is reported as the character check reports its findings,
// where the file has it. U+FFFD that stands for bytes that did not decode
// is such a character for every encoding.
namespace fileConversion {

enum class Outcome {
    Converted, // written whole
    Refused,   // characters the encoding cannot write; nothing written
    Failed,    // the file could not be read or written
};

struct Result {
    Outcome outcome = Outcome::Failed;
    qsizetype findings = 0; // characters reported, for Refused
    QString failure;        // what went wrong, for Failed (a message's text)
};

// Converts the text of the reader's file (at `source`, for messages) to
// `destination`, making the folders on its way.
Result convert(textSource::Reader& reader, const QString& source, const QString& destination,
               const commandOptions::ConvertOptions& options,
               const checkCommand::FindingWalker::Found& found);

} // namespace fileConversion
