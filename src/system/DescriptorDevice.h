#pragma once

#include <QIODevice>

// A QIODevice that writes straight to a file descriptor of the process
// (standard output, standard error), without a buffer of its own, so
// that a failed write shows at once: write() returns -1 and errorString()
// says why in the user's words (systemFile::errorText), "ディスクに空きが
// ありません" for standard output on a full disk or /dev/full.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int descriptor, QObject* parent = nullptr);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_descriptor;
};
