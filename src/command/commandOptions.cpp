/*
 * Parses the arguments of --check and --convert in two steps. scan sorts the arguments into option
 * values and files against a table of allowed options and stops at the first error. parseCheck or
 * parseConvert then turns the values into typed options. Each check after scan runs only while the
 * error is still empty, so the first problem found is the one reported. The options are filled in
 * even when there is an error; only the error text tells the caller whether to use them.
 */
#include "command/commandOptions.h"

#include "document/encodingNames.h"
#include "inspector/characterFixes.h"

#include <QHash>

namespace commandOptions {
namespace {

using characterCategories::Categories;

const QString EndOfOptions = QStringLiteral("--");

// An allowed option: its name with both dashes, and whether it takes a value, given after "=" or
// as the next argument.
struct Option {
    const char* name;
    bool takesValue;
};

// The arguments sorted into options and files.
struct Scanned {
    QHash<QString, QString> values; // by name ("--target"); a switch has an empty value
    QStringList files;
    // Holds the first error met; scan stops there, so there is at most one.
    QString error;

    bool has(const char* name) const { return values.contains(QLatin1String(name)); }
    QString value(const char* name) const { return values.value(QLatin1String(name)); }
};

QString quotedWord(const QString& word)
{
    return u'"' + word + u'"';
}

// A linear search that matches whole names only, so "--tar" is not taken for "--target".
const Option* findOption(QStringView name, const QList<Option>& options)
{
    for (const Option& option : options) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

Scanned scan(const QStringList& arguments, const QList<Option>& options)
{
    Scanned scanned;
    bool inOptions = true;
    for (qsizetype i = 0; i < arguments.size() && scanned.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        // After "--", the argument "-" and anything not starting with a dash are files; "-" is a
        // file even before "--".
        if (!inOptions || argument == QLatin1String(StandardInput) || !argument.startsWith(u'-')) {
            scanned.files << argument;
            continue;
        }
        // Only the first "--" ends the options; a later one is taken as a file.
        if (argument == EndOfOptions) {
            inOptions = false;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        // Only the first "=" splits: "--out=a=b" gives the name "--out" and the value "a=b".
        const QString name = equals < 0 ? argument : argument.left(equals);
        const Option* option = findOption(name, options);
        if (!option) {
            scanned.error = quotedWord(argument) + QStringLiteral(" は使えません。");
        } else if (scanned.values.contains(name)) {
            scanned.error = quotedWord(name) + QStringLiteral(" は一度だけ指定できます。");
        } else if (!option->takesValue && equals >= 0) {
            scanned.error = quotedWord(name) + QStringLiteral(" に値は指定できません。");
        } else if (option->takesValue && equals < 0 && i + 1 >= arguments.size()) {
            scanned.error = quotedWord(name) + QStringLiteral(" の値を指定してください。");
        } else if (!option->takesValue) {
            scanned.values.insert(name, QString());
        } else {
            // ++i takes the next argument as the value whatever it looks like: in "--out -x", "-x"
            // is the folder, not an option.
            const QString value = equals >= 0 ? argument.sliced(equals + 1) : arguments[++i];
            // An empty value ("--to=") is an error; the name is still stored, but the loop ends on
            // the error.
            if (value.isEmpty())
                scanned.error = quotedWord(name) + QStringLiteral(" の値を指定してください。");
            scanned.values.insert(name, value);
        }
    }
    return scanned;
}

// Returns nothing when the option is absent or an error is already set, so an earlier error is
// never replaced; an unknown name sets an error that lists every encoding name.
std::optional<Encoding> encodingOption(const Scanned& scanned, const char* name, QString& error)
{
    if (!scanned.has(name) || !error.isEmpty())
        return std::nullopt;
    const QString value = scanned.value(name);
    const std::optional<Encoding> encoding = encodingNames::fromName(value);
    if (!encoding)
        error = QStringLiteral("文字コード ") + quotedWord(value) +
                QStringLiteral(" はありません（") +
                encodingNames::all().join(QStringLiteral(", ")) + QStringLiteral("）。");
    return encoding;
}

// The categories of "--fix=a,b", in the order of the check's categories.
QList<Category> fixCategories(const QString& value, QString& error)
{
    Categories named;
    // The first unknown or unfixable identifier ends the parse with its error; an identifier named
    // twice just merges into the flags.
    for (const QString& identifier : value.split(u',')) {
        const std::optional<Category> category =
            characterCategories::categoryFromIdentifier(identifier);
        if (!category) {
            error = QStringLiteral("分類 ") + quotedWord(identifier) +
                    QStringLiteral(" はありません。");
            return {};
        }
        if (!characterFixes::hasFix(*category)) {
            error =
                quotedWord(identifier) + QStringLiteral(" の文字には決まった直し方がありません（") +
                fixableCategories().join(QStringLiteral(", ")) + QStringLiteral(" が直せます）。");
            return {};
        }
        named |= *category;
    }
    QList<Category> categories;
    // The list is rebuilt from the flags in the order of AllCategories, so each category comes
    // once and in that order, whatever order "--fix" named them in.
    for (const Category category : characterCategories::AllCategories) {
        if (named & category)
            categories << category;
    }
    return categories;
}

std::optional<LineEnds> lineEndsOf(const QString& value)
{
    if (value == QLatin1String("keep"))
        return LineEnds::Keep;
    if (value == QLatin1String("crlf"))
        return LineEnds::CrLf;
    if (value == QLatin1String("lf"))
        return LineEnds::Lf;
    return std::nullopt;
}

// The encodings a byte-order mark can be asked for: any that has a mark of its own, and UTF-8,
// which the conversion writes as Utf8Bom. takesMark in fileConversion keeps the same rule.
bool writesMark(Encoding encoding)
{
    return !textEncoding::ByteOrderMark(encoding).isEmpty() || encoding == Encoding::Utf8;
}

} // namespace

Parsed<CheckOptions> parseCheck(const QStringList& arguments)
{
    Parsed<CheckOptions> parsed;
    const Scanned scanned =
        scan(arguments, {{"--target", true}, {"--encoding", true}, {"--verbose", false}});
    QString error = scanned.error;
    CheckOptions& options = parsed.options;
    if (error.isEmpty() && scanned.has("--target")) {
        const QString value = scanned.value("--target");
        const std::optional<Target> target = characterCategories::targetFromIdentifier(value);
        if (target)
            options.target = *target;
        else
            error =
                QStringLiteral("送り先 ") + quotedWord(value) + QStringLiteral(" はありません。");
    }
    // Called whatever the error; encodingOption itself leaves an earlier error alone.
    options.encoding = encodingOption(scanned, "--encoding", error);
    options.verbose = scanned.has("--verbose");
    options.files = scanned.files;
    // The file list is checked last, so an option's error is reported before a missing list.
    if (error.isEmpty() && options.files.isEmpty())
        error = QStringLiteral("ファイルを指定してください。");
    parsed.error = error;
    return parsed;
}

Parsed<ConvertOptions> parseConvert(const QStringList& arguments)
{
    Parsed<ConvertOptions> parsed;
    const Scanned scanned = scan(arguments, {{"--to", true},
                                             {"--from", true},
                                             {"--fix", true},
                                             {"--line-ends", true},
                                             {"--bom", false},
                                             {"--no-bom", false},
                                             {"--out", true},
                                             {"--verbose", false}});
    QString error = scanned.error;
    ConvertOptions& options = parsed.options;
    // With no "--to", options.to keeps its Utf8 default, but the error is already set.
    if (error.isEmpty() && !scanned.has("--to"))
        error = QStringLiteral("\"--to\" で変換先の文字コードを指定してください。");
    if (const std::optional<Encoding> to = encodingOption(scanned, "--to", error))
        options.to = *to;
    options.from = encodingOption(scanned, "--from", error);
    if (error.isEmpty() && scanned.has("--fix"))
        options.fixes = fixCategories(scanned.value("--fix"), error);
    if (error.isEmpty() && scanned.has("--line-ends")) {
        const std::optional<LineEnds> lineEnds = lineEndsOf(scanned.value("--line-ends"));
        if (lineEnds)
            options.lineEnds = *lineEnds;
        else
            error = QStringLiteral("\"--line-ends\" は crlf, lf, keep のどれかです。");
    }
    if (error.isEmpty() && scanned.has("--bom") && scanned.has("--no-bom"))
        error = QStringLiteral("\"--bom\" と \"--no-bom\" は同時に指定できません。");
    // Set even when both are given, which the error above already rejects. With neither, mark
    // stays unset and each file's own mark decides.
    if (scanned.has("--bom"))
        options.mark = true;
    if (scanned.has("--no-bom"))
        options.mark = false;
    // Only an explicit --bom is checked against the target; "--no-bom" suits any target.
    if (error.isEmpty() && options.mark == true && !writesMark(options.to))
        error = QStringLiteral("\"--bom\" は utf-8, utf-16le, utf-16be にだけ使えます。");
    if (error.isEmpty() && !scanned.has("--out"))
        error = QStringLiteral("\"--out\" で出力先のフォルダを指定してください。");
    options.out = scanned.value("--out");
    options.verbose = scanned.has("--verbose");
    options.files = scanned.files;
    if (error.isEmpty() && options.files.isEmpty())
        error = QStringLiteral("ファイルを指定してください。");
    // The check reads "-" as standard input, but the conversion refuses it.
    if (error.isEmpty() && options.files.contains(QLatin1String(StandardInput)))
        error = QStringLiteral(
            "標準入力 \"-\" は変換できません。ファイルかフォルダを指定してください。");
    parsed.error = error;
    return parsed;
}

// Every category that has a fix, in the order of AllCategories; the "--fix" errors and the help
// text list these.
QStringList fixableCategories()
{
    QStringList identifiers;
    for (const Category category : characterCategories::AllCategories) {
        if (characterFixes::hasFix(category))
            identifiers << characterCategories::identifier(category);
    }
    return identifiers;
}

} // namespace commandOptions
