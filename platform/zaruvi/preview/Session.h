#pragma once

#include "zaruvi/Records.h"
#include "zaruvi/picture/Pipeline.h"
#include "zaruvi/picture/SubtitleRenderer.h"
#include "zaruvi/preview/Outbox.h"

#include <QSize>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace source {
class Reader;
struct Item;
struct Request;
} // namespace source

namespace preview {

class SoundQueue;

/// A source opened for a session, with the flag that makes reading it give up.
struct OpenedSource {
    std::unique_ptr<std::atomic_bool> cancel = std::make_unique<std::atomic_bool>(false);
    std::unique_ptr<source::Reader> reader;
};

/// What a session plays, copied when it starts.
struct Setup {
    CIInput input{};
    picture::Edits edits;
    int volume = CIEffect::UnityVolume;
    QSize sourceView; ///< Size of the source pictures; empty for none.
    QSize renderView; ///< One eye of the rendered picture.
    QSize engineSize; ///< One eye of a snapshot.
    int threads = 1;
};

/// One run of a preview, from a start to its stop, on a thread of its own. The thread reads the source through the
/// converter's reader and renders through its picture pipeline, so that what is shown is what would be written. It
/// keeps time on a steady clock, waits for each picture's moment and drops pictures that come too late to keep up.
///
/// Its owner, on the GUI thread, steers it by the calls below, which only leave word for the thread and return at
/// once; what the session has to say waits in its outbox. Positions are seconds in the source less `trimOffset`.
class Session {
public:
    enum class Mode { Playing, Paused };

    /// `opened` is the source already opened, or without a reader to open it on the session's thread. `sound`,
    /// when given, receives the sound for the device. `wake` is called on the session's thread when the outbox has
    /// news.
    Session(const Setup& setup, OpenedSource opened, SoundQueue* sound, Mode mode, std::function<void()> wake);
    /// Ends the thread and waits for it.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// What the reader is asked for to preview `input`.
    static source::Request requestFor(const CIInput& input, bool sound);
    /// Opens the source as a session plays it. Without a reader, and with the reason, when it can't be.
    static OpenedSource open(const CIInput& input, bool sound, QString& error);

    Outbox& outbox() { return m_outbox; }
    void play();
    void pause();
    /// Shows the next picture and stays paused.
    void step();
    /// A cookie, when `withCookie`, comes back in a SeekDone event before the first picture at the new place.
    void seek(double position, void* cookie, bool withCookie);
    void snap();
    void setEdits(const picture::Edits& edits);
    void setVolume(int volume);
    void setSourceView(QSize size);
    double position() const { return m_position; }

private:
    using Clock = std::chrono::steady_clock;

    static std::unique_ptr<source::Reader> openReader(const CIInput& input, bool sound, QString& error,
                                                      const std::atomic_bool* cancel);

    void run();
    bool prepare();
    void applyEdits(const picture::Edits& edits);
    void seekTo(double position);
    /// When the item is due on the clock, which starts with it when it isn't running.
    Clock::time_point dueOf(const source::Item& item);
    void handle(source::Item& item, bool stepping);
    /// A step has shown what it was for.
    void stepTaken();
    void show(const AVFrame& frame, double position, double rangeSeconds);
    void makeSnapshot();
    /// Posts a frame that a pipeline made, as a picture of its own size.
    void postMade(Event::Kind kind, double position, AVFrame& made);
    void queueSound(const AVFrame& frame);
    void reportPosition(double position);
    void flushLog();
    void finish();

    const Setup m_setup;
    Outbox m_outbox;
    SoundQueue* const m_sound;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// What the owner asked for and the thread hasn't done yet. Guarded by m_mutex.
    struct Commands {
        bool quit = false;
        Mode mode = Mode::Playing;
        bool modeReported = false;
        int steps = 0;
        std::optional<double> seek;
        std::vector<void*> cookies;
        std::optional<picture::Edits> edits;
        std::optional<QSize> sourceView;
        bool snap = false;
    } m_commands;
    /// Set when the session ends, so that opening or reading the source gives up.
    const std::unique_ptr<std::atomic_bool> m_cancel;
    std::atomic_int m_volume;
    std::atomic<double> m_position;

    // Only the session's thread touches what follows.
    std::unique_ptr<source::Reader> m_reader;
    std::unique_ptr<picture::Pipeline> m_pipeline;
    std::unique_ptr<picture::Pipeline> m_snapshotPipeline;
    std::unique_ptr<picture::SubtitleRenderer> m_subtitles;
    picture::Edits m_edits;
    QSize m_sourceView;
    double m_frameInterval = 0.04;
    double m_base = 0;                       ///< The position at which the reader's timeline starts.
    std::unique_ptr<source::Item> m_pending; ///< Read and not yet handled.
    av::FramePtr m_lastFrame;                ///< The source picture shown last, for redrawing and snapshots.
    double m_lastPosition = 0;
    double m_lastRangeSeconds = 0;
    bool m_clockRunning = false;
    Clock::time_point m_clockStart;
    double m_clockPosition = 0; ///< The position at m_clockStart.
    Clock::time_point m_lastShown;
    int m_reportedSecond = -1;

    std::thread m_thread;
};

} // namespace preview
