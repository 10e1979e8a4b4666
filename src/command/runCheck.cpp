/*
 * Runs the check over every file the arguments name or a folder holds. commandFiles::expand lists
 * the entries, and OrderedOutput::runJobs calls checkOne for each entry on the threads. Each job
 * writes through a JobOutput bound to its index, so the report keeps the order of the entries.
 * Each job fills only its own slot of a results vector; after the jobs, runCheck sums those slots
 * into the totals and the exit status and writes the closing summary last.
 */
#include "command/runCheck.h"

#include "command/OrderedOutput.h"
#include "command/commandFiles.h"
#include "command/commandMessages.h"
#include "command/commandOptions.h"
#include "document/encodingNames.h"
#include "rules/checkCommand.h"
#include "system/systemPath.h"

#include <QIODevice>
#include <QThread>

#include <vector>

namespace {

using commandFiles::Entry;
using commandFiles::What;
using commandOptions::CheckOptions;

constexpr char Command[] = "quorvin --check";

// The usage text that follows a bad argument's message; the target and encoding choices are read
// from their lists rather than written out here.
QString usage()
{
    QStringList targets;
    for (const characterCategories::Target target : characterCategories::AllTargets)
        targets << characterCategories::targetIdentifier(target);
    return QStringLiteral("使い方: quorvin --check [--target=") + targets.join(u'|') +
           QStringLiteral("] [--encoding=") + encodingNames::all().join(u'|') +
           QStringLiteral("] [--verbose] ファイル|フォルダ...\n"
                          "詳しくは quorvin --help を見てください。\n");
}

// What one file adds to the totals: trouble marks a file that could not be checked, flagged is its
// number of findings, counts splits them by category; a default one is what a quietly skipped file
// leaves.
struct FileResult {
    bool trouble = false;
    qsizetype flagged = 0;
    textCheck::Counts counts{};
};

// "halfwidth-katakana=2,nec-special=1": the counts of the categories found.
QString categoryCounts(const textCheck::Counts& counts)
{
    QStringList fields;
    // Categories with a count of zero are left out, so a file with no findings gets an empty field
    // after its last tab.
    for (const characterCategories::Category category : characterCategories::AllCategories) {
        if (const qsizetype count = textCheck::countOf(counts, category))
            fields << characterCategories::identifier(category) + u'=' + QString::number(count);
    }
    return fields.join(u',');
}

FileResult checkOne(const Entry& entry, const CheckOptions& options, JobOutput& output)
{
    FileResult result;
    if (entry.what != What::Read) {
        // Missing and unreadable entries are trouble and always reported; every other kind not
        // read is reported only with --verbose and leaves the exit status alone.
        const bool skipped = entry.what != What::Missing && entry.what != What::Unreadable;
        if (!skipped || options.verbose)
            output.message(commandMessages::line(Command, commandMessages::entryText(entry)));
        result.trouble = !skipped;
        return result;
    }
    textSource::Reader reader = entry.standardInput
                                    ? textSource::Reader::standardInput(options.encoding)
                                    : textSource::Reader::open(entry.path, options.encoding);
    // A binary entry that is not named is passed over without trouble and without a # file line; a
    // named one is checked like any other.
    if (reader.problem() == textSource::Problem::Binary && !entry.named) {
        if (options.verbose)
            output.message(
                commandMessages::line(Command, commandMessages::skippedBinaryText(entry.path)));
        return result;
    }
    const QString name = systemPath::quoted(entry.path);
    const textSource::Problem problem =
        checkCommand::checkText(reader, options.target, [&](const checkCommand::Finding& finding) {
            ++result.flagged;
            textCheck::countCategories(result.counts, finding.categories);
            output.line(checkCommand::findingLine(name, finding));
        });
    // A reading problem makes the file trouble and leaves out its # file line.
    if (problem != textSource::Problem::None) {
        output.message(commandMessages::line(
            Command, commandMessages::problemText(entry.path, problem, reader.error())));
        result.trouble = true;
        return result;
    }
    output.line(QStringLiteral("# file\t") + name + u'\t' +
                encodingNames::reportName(reader.encoding(), reader.hasMark()) + u'\t' +
                QString::number(result.flagged) + u'\t' + categoryCounts(result.counts));
    return result;
}

} // namespace

int runCheck(const QStringList& arguments, QIODevice& out, QIODevice& err, int threads)
{
    const commandOptions::Parsed<CheckOptions> parsed = commandOptions::parseCheck(arguments);
    if (!parsed.error.isEmpty()) {
        err.write((commandMessages::line(Command, parsed.error) + usage()).toUtf8());
        return checkCommand::Trouble;
    }
    const CheckOptions& options = parsed.options;
    const QList<Entry> entries = commandFiles::expand(options.files, {});

    OrderedOutput output(out, err, entries.size());
    // One slot per entry, written only by that entry's job, so the threads share no result.
    std::vector<FileResult> results(static_cast<std::size_t>(entries.size()));
    OrderedOutput::runJobs(
        entries.size(), threads > 0 ? threads : QThread::idealThreadCount(),
        [&](qsizetype i) {
            JobOutput job(output, i);
            results[static_cast<std::size_t>(i)] = checkOne(entries[i], options, job);
        },
        [&] { return output.failed(); });

    textCheck::Counts totals{};
    bool trouble = false;
    bool flagged = false;
    for (const FileResult& result : results) {
        trouble = trouble || result.trouble;
        flagged = flagged || result.flagged > 0;
        // Counts is indexed by category, so the totals add up slot by slot.
        for (std::size_t k = 0; k < totals.size(); ++k)
            totals[k] += result.counts[k];
    }
    QByteArray summary;
    for (const characterCategories::Category category : characterCategories::AllCategories) {
        if (const qsizetype count = textCheck::countOf(totals, category))
            summary += (QStringLiteral("# ") + characterCategories::identifier(category) + u'\t' +
                        QString::number(count) + u'\n')
                           .toUtf8();
    }
    // A failed report write outranks every other result: the status is 2 even when every file
    // checked clean.
    if (!output.writeLast(summary)) {
        err.write(
            commandMessages::line(Command, commandMessages::outputFailedText(output.failure()))
                .toUtf8());
        return checkCommand::Trouble;
    }
    // Trouble outranks findings: 2 before 1.
    if (trouble)
        return checkCommand::Trouble;
    return flagged ? checkCommand::SomethingFlagged : checkCommand::NothingFlagged;
}
