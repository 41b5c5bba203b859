#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <mutex>
#include <vector>

namespace preview {

/// One thing a preview session tells the GUI.
struct Event {
    enum Kind { Started, Paused, Stopped, Progress, SeekDone, Original, Render, Picture, Log };
    Kind kind = Log;
    double seconds = 0; ///< The position, for progress and frames.
    QImage image;       ///< For the three kinds of frame.
    QString text;       ///< For a log line.
    void* cookie = nullptr;
    bool failed = false; ///< For Stopped.

    static Event of(Kind kind, double seconds = 0) { return make(kind, seconds); }
    static Event frame(Kind kind, double seconds, QImage image) { return make(kind, seconds, std::move(image)); }
    static Event log(const QString& text) { return make(Log, 0, {}, text); }
    static Event seekDone(double seconds, void* cookie) { return make(SeekDone, seconds, {}, {}, cookie); }
    static Event stopped(bool failed) { return make(Stopped, 0, {}, {}, nullptr, failed); }

private:
    static Event make(Kind kind, double seconds, QImage image = {}, QString text = {}, void* cookie = nullptr,
                      bool failed = false)
    {
        Event event;
        event.kind = kind;
        event.seconds = seconds;
        event.image = std::move(image);
        event.text = std::move(text);
        event.cookie = cookie;
        event.failed = failed;
        return event;
    }
};

/// Carries a session's events from its thread to the GUI thread, in order. Only the newest frame of each kind and
/// the newest position wait: a newer one replaces the one that waits and moves to the end, so that a frame never
/// overtakes the seek it belongs to and a slow GUI never builds a backlog.
class Outbox {
public:
    /// `wake` is called, on the session's thread, when the outbox stops being empty.
    explicit Outbox(std::function<void()> wake) : m_wake(std::move(wake)) {}

    void post(Event event);
    /// What waits, oldest first; the outbox is empty after it and wakes again on the next post.
    std::vector<Event> take();

private:
    const std::function<void()> m_wake;
    std::mutex m_mutex;
    std::vector<Event> m_events; ///< Guarded by m_mutex.
    bool m_woken = false;        ///< A wake is on its way; guarded by m_mutex.
};

} // namespace preview
