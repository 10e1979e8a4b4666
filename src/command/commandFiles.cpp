/*
 * Expands command-line arguments into a flat list of entries: standard input, files named
 * directly, and the contents of named folders walked recursively. Each entry records what to do
 * with it, its path, its path relative to its argument, and an error code. Of its two flags, the
 * first is set only for entries named directly by an argument and the second only for standard
 * input. Unreadable, missing and skipped items are listed too rather than dropped.
 */
#include "command/commandFiles.h"

#include "command/commandOptions.h"

namespace commandFiles {
namespace {

using systemFile::Kind;

QString ownName(const QString& path)
{
    // With no slash lastIndexOf gives -1, so the whole path is kept; "a/b.txt" gives "b.txt".
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

void walkFolder(const QString& root, const QString& relative, const Walk& walk,
                QList<Entry>& entries)
{
    // An empty relative path means the root folder itself.
    const QString folder = relative.isEmpty() ? root : joined(root, relative);
    const systemFile::Listing listing = systemFile::listFolder(folder);
    // A listing error is reported for the folder, but whatever entries it did list are still
    // walked.
    if (listing.error != 0) {
        entries.append({What::Unreadable, folder, relative, false, false, listing.error});
        if (listing.entries.isEmpty())
            return;
    }
    for (const systemFile::Entry& entry : listing.entries) {
        // Example: root "docs", relative "a", entry "b.txt" give inside "a/b.txt" and path
        // "docs/a/b.txt".
        const QString inside = relative.isEmpty() ? entry.name : joined(relative, entry.name);
        const QString path = joined(root, inside);
        const auto add = [&](What what, int error = 0) {
            entries.append({what, path, inside, false, false, error});
        };
        switch (entry.status.kind) {
        case Kind::File:
            add(What::Read);
            break;
        case Kind::Folder:
            // A folder that is the same file as walk.leaveOut is reported as skipped instead of
            // being walked.
            if (walk.leaveOut && walk.leaveOut->sameFile(entry.status))
                add(What::SkippedFolder);
            else
                walkFolder(root, inside, walk, entries);
            break;
        case Kind::Link:
            // Links inside a folder are never followed, unlike a link named as an argument, which
            // is read.
            add(What::SkippedLink);
            break;
        case Kind::Other:
            add(What::SkippedOther);
            break;
        case Kind::Unknown:
            add(What::Unreadable, entry.status.error);
            break;
        case Kind::Missing: // gone since the folder was listed
            break;
        }
    }
}

} // namespace

QList<Entry> expand(const QStringList& arguments, const Walk& walk)
{
    QList<Entry> entries;
    for (const QString& argument : arguments) {
        // Only when walk.standardInput is set; otherwise the same string is taken as a path.
        if (walk.standardInput && argument == QLatin1String(commandOptions::StandardInput)) {
            entries.append({What::Read, argument, argument, true, true, 0});
            continue;
        }
        const systemFile::Status status = systemFile::statusOf(argument);
        switch (status.kind) {
        case Kind::Missing:
            entries.append({What::Missing, argument, ownName(argument), true, false, status.error});
            break;
        case Kind::Unknown:
            entries.append(
                {What::Unreadable, argument, ownName(argument), true, false, status.error});
            break;
        case Kind::Folder:
            // The folder argument gets no entry of its own unless it cannot be listed.
            walkFolder(argument, QString(), walk, entries);
            break;
        case Kind::File:
        case Kind::Link:
        case Kind::Other:
            entries.append({What::Read, argument, ownName(argument), true, false, 0});
            break;
        }
    }
    return entries;
}

QString joined(const QString& folder, const QString& relative)
{
    // Avoids a double slash: "/" and "a" give "/a".
    return folder.endsWith(u'/') ? folder + relative : folder + u'/' + relative;
}

} // namespace commandFiles
