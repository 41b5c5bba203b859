#pragma once

#include <QTimer>

#include <memory>

class QAudioSink;
class QIODevice;

namespace preview {

class SoundQueue;

/// Plays a session's sound on the default device. It lives on the GUI thread and moves what the session queued to
/// the device as room appears there. Without a device, available() is false and the session keeps time on its own
/// steady clock.
class SoundOutput {
public:
    explicit SoundOutput(SoundQueue& queue);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool available() const { return m_device != nullptr; }
    void setPlaying(bool playing);

private:
    void feed();

    SoundQueue& m_queue;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr; ///< Owned by the sink; null without a device.
    QTimer m_timer;
};

} // namespace preview
