/*
 * Reads and sets a file's modification time to the nanosecond through stat and utimensat,
 * overwrites bytes without replacing the file, and sleeps to line a test up with the coarse
 * real-time clock.
 */
#include "support/fileTimes.h"

#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

namespace fileTimes {
namespace {

constexpr qint64 NsPerSecond = 1'000'000'000;

} // namespace

qint64 modifiedNs(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    // Seconds and nanoseconds join into one count: 5 s and 250 ns give 5 000 000 250.
    return qint64{status.st_mtim.tv_sec} * NsPerSecond + status.st_mtim.tv_nsec;
}

bool setModifiedNs(const QString& path, qint64 nanoseconds)
{
    timespec times[2] = {};
    times[0].tv_nsec = UTIME_OMIT; // the time of last access stays
    // The inverse split: 5 000 000 250 gives tv_sec 5 and tv_nsec 250.
    times[1].tv_sec = static_cast<time_t>(nanoseconds / NsPerSecond);
    times[1].tv_nsec = static_cast<long>(nanoseconds % NsPerSecond);
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

bool writeInPlace(const QString& path, const QByteArray& bytes, qint64 offset)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(offset) &&
           file.write(bytes) == bytes.size() && file.flush();
}

void waitForTheNextTick()
{
    // The coarse clock the file system reads ticks at least every 10 ms.
    QThread::msleep(25);
}

void waitForTheStartOfASecond()
{
    for (;;) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        // Done within the first 100 ms of a second; otherwise sleep just past its end, such as 301
        // ms at 0.7 s, and look again.
        if (now.tv_nsec < 100'000'000)
            return;
        QThread::msleep(static_cast<unsigned long>((NsPerSecond - now.tv_nsec) / 1'000'000 + 1));
    }
}

} // namespace fileTimes
