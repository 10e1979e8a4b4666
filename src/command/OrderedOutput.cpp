/*
 * Holds each job's output in its Held entry under one mutex, and writes to the devices only for
 * m_first, the lowest unfinished job. finish moves m_first past finished jobs, flushing each one,
 * and wakes waiting writers; a later job's writer blocks on m_turn once its held bytes reach
 * HeldBytes. After a failed write to out nothing more is written. JobOutput batches one job's
 * lines before handing them to write and calls finish when it is destroyed.
 */
#include "command/OrderedOutput.h"

#include <QIODevice>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The first job writes through once this much is waiting.
constexpr qsizetype WriteBytes = 64 * 1024;
// A later job waits for its turn once it holds this much.
constexpr qsizetype HeldBytes = 4 * 1024 * 1024;

} // namespace

OrderedOutput::OrderedOutput(QIODevice& out, QIODevice& err, qsizetype jobs)
    : m_out(out)
    , m_err(err)
    , m_held(jobs)
{
}

void OrderedOutput::write(qsizetype job, Channel channel, QByteArrayView bytes)
{
    std::unique_lock lock(m_mutex);
    if (m_failed)
        return;
    // job must lie in [0, jobs) as given to the constructor.
    Held& held = m_held[job];
    (channel == Channel::Out ? held.out : held.err).append(bytes);
    if (job != m_first) {
        // Woken by finish or by a failure; it also goes on as soon as this job holds less than
        // HeldBytes.
        m_turn.wait(lock, [&] {
            return job == m_first || m_failed || held.out.size() + held.err.size() < HeldBytes;
        });
        // Still not first: the bytes stay held until finish reaches this job.
        if (job != m_first)
            return;
    }
    // Errors go out at once; report output is gathered until WriteBytes, so a 10 KiB batch waits
    // for more or for finish.
    if (channel == Channel::Err || held.out.size() >= WriteBytes)
        flush(held);
}

void OrderedOutput::finish(qsizetype job)
{
    std::lock_guard lock(m_mutex);
    m_held[job].finished = true;
    // Example: jobs 0 to 3, job 2 already finished; job 0 finishing flushes 0 and stops at 1. When
    // 1 finishes, 1 and 2 are flushed and m_first becomes 3.
    while (m_first < m_held.size() && m_held[m_first].finished) {
        flush(m_held[m_first]);
        ++m_first;
    }
    // The next job's output so far goes now; the rest will go as it comes.
    if (m_first < m_held.size())
        flush(m_held[m_first]);
    m_turn.notify_all();
}

bool OrderedOutput::failed() const
{
    std::lock_guard lock(m_mutex);
    return m_failed;
}

QString OrderedOutput::failure() const
{
    std::lock_guard lock(m_mutex);
    return m_failure;
}

bool OrderedOutput::writeLast(QByteArrayView bytes)
{
    std::lock_guard lock(m_mutex);
    QByteArray last = bytes.toByteArray();
    writeThrough(m_out, last, true);
    return !m_failed;
}

void OrderedOutput::flush(Held& held)
{
    writeThrough(m_out, held.out, true);
    writeThrough(m_err, held.err, false);
}

void OrderedOutput::writeThrough(QIODevice& device, QByteArray& bytes, bool isOut)
{
    // Only a short write to out sets m_failed; one to err is not recorded.
    if (!bytes.isEmpty() && !m_failed && device.write(bytes) != bytes.size() && isOut) {
        m_failed = true;
        m_failure = device.errorString();
        m_turn.notify_all();
    }
    // Emptied in every case, so held memory is released even after a failure.
    bytes = QByteArray();
}

void OrderedOutput::runJobs(qsizetype count, int threads, const std::function<void(qsizetype)>& job,
                            const std::function<bool()>& stop)
{
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        // next++ is atomic, so each index goes to exactly one thread; stop is asked before each
        // job, not during one.
        for (qsizetype i = next++; i < count && !stop(); i = next++)
            job(i);
    };
    // The caller's thread works too, hence the minus one: threads 4 and count 2 give one helper;
    // count 0 gives none.
    const qsizetype helpers = std::min<qsizetype>(threads, count) - 1;
    // jthreads join when pool goes out of scope, so runJobs returns only after every worker is
    // done.
    std::vector<std::jthread> pool;
    for (qsizetype k = 0; k < helpers; ++k)
        pool.emplace_back(work);
    work();
}

JobOutput::JobOutput(OrderedOutput& output, qsizetype job)
    : m_output(output)
    , m_job(job)
{
}

JobOutput::~JobOutput()
{
    // The last lines go out before finish, so they land ahead of the next job's output.
    flush();
    m_output.finish(m_job);
}

void JobOutput::line(const QString& text)
{
    m_waiting += text.toUtf8();
    m_waiting += '\n';
    // Lines are handed on only in batches of at least WriteBytes, keeping calls on the shared
    // mutex few.
    if (m_waiting.size() >= WriteBytes)
        flush();
}

void JobOutput::message(const QString& text)
{
    // Pending lines go first, so a message keeps its place after the lines written before it.
    flush();
    m_output.write(m_job, OrderedOutput::Channel::Err, text.toUtf8());
}

void JobOutput::flush()
{
    // exchange hands the buffer over and leaves m_waiting empty.
    if (!m_waiting.isEmpty())
        m_output.write(m_job, OrderedOutput::Channel::Out, std::exchange(m_waiting, QByteArray()));
}
