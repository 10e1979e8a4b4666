#pragma once

#include "document/textEncoding.h"
#include "inspector/characterCategories.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The options of `quorvin --check` and `quorvin --convert`. An option with
// a value is written "--name=value" or "--name value"; each may be given
// once; "--" ends the options, and "-" is a file (standard input). What
// makes no sense is an error, worded for the user (without the command's
// name before it).
namespace commandOptions {

using characterCategories::Category;
using characterCategories::Target;
using textEncoding::Encoding;

// The name of standard input among the files.
inline constexpr char StandardInput[] = "-";

struct CheckOptions {
    Target target = characterCategories::DefaultTarget;
    std::optional<Encoding> encoding; // nothing: each file's bytes tell
    bool verbose = false;
    QStringList files; // systemPaths, "-" for standard input
};

enum class LineEnds { Keep, CrLf, Lf };

struct ConvertOptions {
    Encoding to = Encoding::Utf8;
    std::optional<Encoding> from; // nothing: each file's bytes tell
    QList<Category> fixes;        // in the order of the check's categories
    LineEnds lineEnds = LineEnds::Keep;
    std::optional<bool> mark; // a byte-order mark or none; nothing: as the file had
    QString out;
    bool verbose = false;
    QStringList files;
};

template <typename Options>
struct Parsed {
    Options options;
    QString error; // empty when the arguments make sense
};

Parsed<CheckOptions> parseCheck(const QStringList& arguments);
Parsed<ConvertOptions> parseConvert(const QStringList& arguments);

// The categories whose characters the check can fix, by identifier.
QStringList fixableCategories();

} // namespace commandOptions
