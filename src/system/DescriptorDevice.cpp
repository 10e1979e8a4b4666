/*
 * Writes QIODevice data straight to the descriptor with ::write and refuses every read.
 */
#include "system/DescriptorDevice.h"

#include "system/systemFile.h"

#include <unistd.h>

#include <cerrno>

DescriptorDevice::DescriptorDevice(int descriptor, QObject* parent)
    : QIODevice(parent)
    , m_descriptor(descriptor)
{
}

qint64 DescriptorDevice::readData(char*, qint64)
{
    // The device is write-only, so a read always fails.
    return -1;
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size)
{
    qint64 written = 0;
    // Partial writes are continued until all bytes are out, and EINTR is retried. Any other error
    // sets errorString from errno and returns -1, even after some bytes were written.
    while (written < size) {
        const ssize_t n =
            ::write(m_descriptor, data + written, static_cast<size_t>(size - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setErrorString(systemFile::errorText(errno));
            return -1;
        }
        written += n;
    }
    return written;
}
