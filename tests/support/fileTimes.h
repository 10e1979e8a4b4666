#pragma once

#include <QByteArray>
#include <QString>

// A file's times as tests of "changed on disk" need them: to the
// nanosecond, put back exactly, and changes made within one second or in
// two different ticks of the file system's clock.
namespace fileTimes {

// The file's time of last modification, in nanoseconds since the epoch;
// -1 when it cannot be looked at.
qint64 modifiedNs(const QString& path);

// Sets the file's time of last modification exactly, as another program
// can (utimensat); the time of the last change of status becomes now.
bool setModifiedNs(const QString& path, qint64 nanoseconds);

// Writes the bytes over the start of the file, in place: the same file,
// of the same size when they are no longer than it.
bool writeInPlace(const QString& path, const QByteArray& bytes, qint64 offset = 0);

// Waits until the file system's clock has moved on, so that a change made
// now gets other times than one made before (the clock moves in ticks of a
// few milliseconds).
void waitForTheNextTick();

// Waits until the file system's clock is early in a second, so that what
// the test does next, within a few hundred milliseconds, falls in that one
// second.
void waitForTheStartOfASecond();

} // namespace fileTimes
