#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>

class QIODevice;

// The output of numbered jobs that run on several threads at once (a
// folder's files checked or converted side by side), written in the order
// of the jobs, whatever order they end in. The first unfinished job writes
// through, 64 KiB at a time; a later one keeps its output until its turn,
// but no more than a few MiB: then it waits until the jobs before it are
// done. So memory stays small for outputs of any size, and a job never
// waits for one that waits itself (jobs are started in order).
class OrderedOutput {
public:
    enum class Channel { Out, Err };

    OrderedOutput(QIODevice& out, QIODevice& err, qsizetype jobs);

    void write(qsizetype job, Channel channel, QByteArrayView bytes);
    // The job has written all it will.
    void finish(qsizetype job);

    // Whether a write to `out` failed; what was to follow is dropped, and
    // the jobs not yet started should not start.
    bool failed() const;
    // Why it failed, in the user's words.
    QString failure() const;

    // Writes to `out` what comes after all the jobs (a summary); false
    // when this or an earlier write failed.
    bool writeLast(QByteArrayView bytes);

    // Runs job(0) … job(count - 1), each once, in order of starting, on up
    // to `threads` threads (1: on the caller's thread), until all ran or
    // `stop` says to stop before the next.
    static void runJobs(qsizetype count, int threads, const std::function<void(qsizetype)>& job,
                        const std::function<bool()>& stop);

private:
    struct Held {
        QByteArray out;
        QByteArray err;
        bool finished = false;
    };

    void flush(Held& held);
    void writeThrough(QIODevice& device, QByteArray& bytes, bool isOut);

    QIODevice& m_out;
    QIODevice& m_err;
    QList<Held> m_held;
    qsizetype m_first = 0; // the first job not finished
    bool m_failed = false;
    QString m_failure;
    mutable std::mutex m_mutex;
    std::condition_variable m_turn;
};

// What one job writes, in UTF-8: report lines gathered and handed on
// 64 KiB at a time, messages at once. The job is finished when the
// object goes.
class JobOutput {
public:
    JobOutput(OrderedOutput& output, qsizetype job);
    ~JobOutput();
    JobOutput(const JobOutput&) = delete;
    JobOutput& operator=(const JobOutput&) = delete;

    // A line of the report; the line feed is added.
    void line(const QString& text);
    // A message for standard error, line feed included.
    void message(const QString& text);

private:
    void flush();

    OrderedOutput& m_output;
    qsizetype m_job;
    QByteArray m_waiting;
};
