/*
 * Converts every file the arguments name or a folder holds into the output folder. runConvert
 * first makes the folder or finds its real path, then plan builds the whole job list on one
 * thread: sources inside the output folder and later files that share a destination become jobs
 * carrying a refusal. OrderedOutput::runJobs runs convertOne for each job, writing through a
 * JobOutput bound to the job's index so the report keeps the list's order, while every job adds to
 * one shared Tally, which gives the closing summary and the exit status.
 */
#include "command/runConvert.h"

#include "command/OrderedOutput.h"
#include "command/commandFiles.h"
#include "command/commandMessages.h"
#include "command/commandOptions.h"
#include "command/fileConversion.h"
#include "document/encodingNames.h"
#include "rules/checkCommand.h"
#include "system/systemFile.h"
#include "system/systemPath.h"

#include <QHash>
#include <QIODevice>
#include <QThread>

#include <atomic>

namespace {

using commandFiles::Entry;
using commandFiles::What;
using commandOptions::ConvertOptions;
using fileConversion::Outcome;

constexpr char Command[] = "quorvin --convert";

// Exit statuses; a failure outranks a refusal.
constexpr int AllConverted = 0;
constexpr int SomeRefused = 1;
constexpr int Trouble = 2;

QString usage()
{
    const QString encodings = encodingNames::all().join(u'|');
    return QStringLiteral("使い方: quorvin --convert --to=") + encodings +
           QStringLiteral(" [--from=") + encodings +
           QStringLiteral("] [--fix=分類[,分類...]] [--line-ends=crlf|lf|keep] [--bom|--no-bom] "
                          "[--verbose] --out=フォルダ ファイル|フォルダ...\n"
                          "詳しくは quorvin --help を見てください。\n");
}

// A file to convert: where it is read from and written to, or why not.
struct Job {
    Entry entry;
    // Empty for entries that are not read and for sources refused as inside the output folder.
    QString destination;
    QString refusal; // set when the file is not converted at all
};

// Shared by all jobs across threads, hence atomic; skipped counts skipped links, other kinds and
// unnamed binary files, but not skipped folders.
struct Tally {
    std::atomic<qsizetype> converted = 0;
    std::atomic<qsizetype> refused = 0;
    std::atomic<qsizetype> skipped = 0;
    std::atomic<qsizetype> failed = 0;
};

bool isInside(const QString& path, const QString& folder)
{
    // The slash keeps a sibling with the same prefix out: with folder /a/out, /a/output/x is not
    // inside while /a/out/x is; a folder already ending in a slash, as / does, is not given a
    // second one.
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

// The output folder, made when missing; its real path, or empty when it
// cannot be had (the message says why).
QString outputFolder(const QString& out, QString& message)
{
    const systemFile::Status status = systemFile::statusOf(out);
    // Anything standing at the path that is not a folder is refused; a missing one is made next.
    if (status.kind != systemFile::Kind::Folder && status.kind != systemFile::Kind::Missing) {
        message = commandMessages::shownName(out) + QStringLiteral(" はフォルダではありません。");
        return {};
    }
    if (const int error = systemFile::makeFolders(out)) {
        message = commandMessages::unwritableText(out, error);
        return {};
    }
    int error = 0;
    // Sources are compared with this real path, so a source reached through a link or .. is still
    // found inside.
    const QString real = systemFile::realPath(out, &error);
    if (real.isEmpty())
        message = commandMessages::unwritableText(out, error);
    return real;
}

QList<Job> plan(const ConvertOptions& options, const QString& realOut)
{
    QStringList sources;
    QList<Job> refusedSources;
    for (const QString& file : options.files) {
        const QString real = systemFile::realPath(file);
        // Only named files are checked here; a name with no real path is left to expand, which
        // reports it. These refusals go first in the job list, before every expanded entry,
        // whatever their place among the arguments.
        if (!real.isEmpty() && isInside(real, realOut)) {
            refusedSources.append(
                {Entry{What::Read, file, {}, true, false, 0},
                 {},
                 commandMessages::shownName(file) +
                     QStringLiteral(" は出力先のフォルダの中にあるので変換しません。")});
        } else {
            sources << file;
        }
    }
    commandFiles::Walk walk;
    // Standard input is not read for a conversion, and a folder walk leaves out the output folder
    // itself, so files already written there are not converted again.
    walk.standardInput = false;
    walk.leaveOut = systemFile::statusOf(options.out);
    QList<Job> jobs = refusedSources;
    QHash<QByteArray, QString> written; // destinations taken, by their bytes, and by which file
    for (const Entry& entry : commandFiles::expand(sources, walk)) {
        Job job{entry, {}, {}};
        if (entry.what == What::Read) {
            job.destination = commandFiles::joined(options.out, entry.relative);
            // Destinations are compared by their bytes; the first entry to claim one keeps it, and
            // each later one is refused with a message naming the first.
            const QByteArray key = systemPath::toBytes(job.destination);
            if (const auto taken = written.constFind(key); taken != written.cend()) {
                job.refusal = commandMessages::shownName(entry.path) +
                              QStringLiteral(" の出力先 ") +
                              commandMessages::shownName(job.destination) + QStringLiteral(" は ") +
                              commandMessages::shownName(*taken) +
                              QStringLiteral(" の出力先と同じなので変換しません。");
            } else {
                written.insert(key, entry.path);
            }
        }
        jobs.append(job);
    }
    return jobs;
}

void convertOne(const Job& job, const ConvertOptions& options, JobOutput& output, Tally& tally)
{
    const Entry& entry = job.entry;
    // Every failure is reported even without --verbose and leads to exit status 2.
    const auto fail = [&](const QString& text) {
        output.message(commandMessages::line(Command, text));
        ++tally.failed;
    };
    const auto skip = [&](const QString& text) {
        if (options.verbose)
            output.message(commandMessages::line(Command, text));
        ++tally.skipped;
    };
    // A refusal made by plan counts as a failure.
    if (!job.refusal.isEmpty())
        return fail(job.refusal);
    switch (entry.what) {
    case What::Read:
        break;
    case What::Missing:
    case What::Unreadable:
        return fail(commandMessages::entryText(entry));
    // A skipped folder is mentioned only with --verbose and counted in no tally.
    case What::SkippedFolder:
        if (options.verbose)
            output.message(commandMessages::line(Command, commandMessages::entryText(entry)));
        return;
    case What::SkippedLink:
    case What::SkippedOther:
        return skip(commandMessages::entryText(entry));
    }

    textSource::Reader reader = textSource::Reader::open(entry.path, options.from);
    // As in the check, an unnamed binary entry is skipped and a named one is converted.
    if (reader.problem() == textSource::Problem::Binary && !entry.named)
        return skip(commandMessages::skippedBinaryText(entry.path));
    const QString name = systemPath::quoted(entry.path);
    const fileConversion::Result result = fileConversion::convert(
        reader, entry.path, job.destination, options, [&](const checkCommand::Finding& finding) {
            output.line(checkCommand::findingLine(name, finding));
        });
    // The encoding reported is the one the reader read the source in, with its mark, not the
    // output's.
    const QString fileLine = QStringLiteral("# file\t") + name + u'\t' +
                             encodingNames::reportName(reader.encoding(), reader.hasMark()) + u'\t';
    switch (result.outcome) {
    case Outcome::Converted:
        output.line(fileLine + QStringLiteral("converted\t") + systemPath::quoted(job.destination));
        if (options.verbose)
            output.message(commandMessages::line(
                Command, commandMessages::shownName(entry.path) + QStringLiteral(" を ") +
                             commandMessages::shownName(job.destination) +
                             QStringLiteral(" に書きました。")));
        ++tally.converted;
        return;
    // A refusal is reported on err even without --verbose, naming the encoding asked for; its
    // finding lines were written to out by the callback during the conversion, before this line.
    case Outcome::Refused:
        output.line(fileLine + QStringLiteral("refused\t") + QString::number(result.findings));
        output.message(commandMessages::line(
            Command, commandMessages::shownName(entry.path) +
                         QStringLiteral(" には %1 で書けない文字があるので、書き出しませんでした。")
                             .arg(encodingNames::name(options.to))));
        ++tally.refused;
        return;
    case Outcome::Failed:
        return fail(result.failure);
    }
}

} // namespace

int runConvert(const QStringList& arguments, QIODevice& out, QIODevice& err, int threads)
{
    const commandOptions::Parsed<ConvertOptions> parsed = commandOptions::parseConvert(arguments);
    if (!parsed.error.isEmpty()) {
        err.write((commandMessages::line(Command, parsed.error) + usage()).toUtf8());
        return Trouble;
    }
    const ConvertOptions& options = parsed.options;
    QString message;
    const QString realOut = outputFolder(options.out, message);
    // Nothing is planned or read when the output folder cannot be had.
    if (realOut.isEmpty()) {
        err.write(commandMessages::line(Command, message).toUtf8());
        return Trouble;
    }
    const QList<Job> jobs = plan(options, realOut);

    OrderedOutput output(out, err, jobs.size());
    Tally tally;
    OrderedOutput::runJobs(
        jobs.size(), threads > 0 ? threads : QThread::idealThreadCount(),
        [&](qsizetype i) {
            JobOutput job(output, i);
            convertOne(jobs[i], options, job, tally);
        },
        [&] { return output.failed(); });

    const QByteArray summary =
        QStringLiteral("# converted\t%1\n# refused\t%2\n# skipped\t%3\n# failed\t%4\n")
            .arg(tally.converted.load())
            .arg(tally.refused.load())
            .arg(tally.skipped.load())
            .arg(tally.failed.load())
            .toUtf8();
    if (!output.writeLast(summary)) {
        err.write(
            commandMessages::line(Command, commandMessages::outputFailedText(output.failure()))
                .toUtf8());
        return Trouble;
    }
    // Skipped files leave the status alone; any failure gives 2 even when other files were
    // refused.
    if (tally.failed > 0)
        return Trouble;
    return tally.refused > 0 ? SomeRefused : AllConverted;
}
