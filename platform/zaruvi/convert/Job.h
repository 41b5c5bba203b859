#pragma once

#include "zaruvi/Records.h"
#include "zaruvi/convert/Gate.h"

#include <QImage>
#include <QSize>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace convert {

/// What a job tells its owner. Each is called on one of the job's threads.
struct JobEvents {
    std::function<void(const QString& line)> log;
    std::function<void(int seconds)> progress;
    std::function<void(const QImage& picture)> picture;
    /// The last call of a job; `failed` after a failure (its reason was logged first), `stopped` after stop().
    std::function<void(bool failed, bool stopped)> ended;
};

struct JobSettings {
    int threads = 1;      ///< Processors to keep busy.
    QSize pictureHint;    ///< Size of the output pictures shown while converting.
    bool preview = true;  ///< Whether those pictures are made.
    QString presetFolder; ///< Where the encoders' preset files are.
};

/// One conversion of a task's inputs into one output file. It runs as three overlapping stages joined by bounded
/// queues, so that memory doesn't grow with the length of the source:
///
///     reading and decoding  ->  picture work  ->  encoding and writing
///
/// The reading stage takes the inputs one after another through a source reader, which delivers a clean timeline:
/// one picture per output tick (or none, which stands for black) and gapless sound at the output's rate. The picture
/// stage runs each input's picture pipeline. The last stage encodes and writes the temporary file, and once all is
/// written puts it in place.
class Job {
public:
    Job(const COOutput& output, std::vector<CIInput> inputs, const JobSettings& settings, JobEvents events);
    /// Stops and waits.
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    void start();
    void pause();
    void resume();
    /// Ends the job soon, also while paused; `ended` follows from the job's thread.
    void stop();
    void setPreview(bool on);
    /// Seconds of output written so far.
    int seconds() const;

private:
    struct Run;
    void run();

    const COOutput m_output;
    const std::vector<CIInput> m_inputs;
    const JobSettings m_settings;
    const JobEvents m_events;

    Gate m_gate;
    std::atomic_bool m_cancel{false}; ///< Set by a stop or a failure; every stage then ends.
    std::atomic_bool m_stopped{false};
    std::atomic_bool m_preview;
    std::atomic_int m_seconds{0};
    std::mutex m_runMutex;
    Run* m_run = nullptr; ///< The stages while they run, for stop() to wake. Guarded by m_runMutex.
    std::thread m_thread;
};

} // namespace convert
