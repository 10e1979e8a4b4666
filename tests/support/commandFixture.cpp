/*
 * Writes the command-line fixture under a root folder, building every path as bytes so that the
 * Shift-JIS file name is never decoded as UTF-8.
 */
#include "support/commandFixture.h"

#include "support/programProcess.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace commandFixture {
namespace {

void write(const QByteArray& path, const QByteArray& bytes)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0 ||
        ::write(file, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size())
        qFatal("cannot write %s", path.constData());
    ::close(file);
}

} // namespace

QByteArray markOf(const char* iconv)
{
    const QByteArray name(iconv);
    // Only these three encodings have a mark; any other name gets an empty one.
    if (name == "UTF-8")
        return QByteArray("\xEF\xBB\xBF");
    if (name == "UTF-16LE")
        return QByteArray("\xFF\xFE");
    if (name == "UTF-16BE")
        return QByteArray("\xFE\xFF");
    return {};
}

void make(const QString& root)
{
    const QByteArray fixture = QFile::encodeName(root) + "/fixture";
    // mkpath makes fixture, nested and deeper in one call.
    if (!QDir().mkpath(QFile::decodeName(fixture + "/nested/deeper")))
        qFatal("cannot make the fixture folder");
    for (const TextFile& file : TextFiles) {
        // Each text file is its mark, when its entry asks for one, followed by Text in its iconv
        // encoding. So utf-8.txt and utf-8-bom.txt differ only by the mark.
        const QByteArray mark = file.mark ? markOf(file.iconv) : QByteArray();
        write(fixture + '/' + file.name, mark + iconvBytes(Text, file.iconv));
    }
    write(fixture + "/nested/deeper/lossy.txt", LossyText);
    // The literal is split so that the hex escape ends before the letter after it. The length 20
    // keeps the bytes past the first zero byte.
    write(fixture + "/nested/program.bin", QByteArray("\x7F"
                                                      "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0text",
                                                      20));
    write(fixture + "/nested/" + ShiftJisName, iconvBytes("日付\r\n", "CP932"));
}

} // namespace commandFixture
