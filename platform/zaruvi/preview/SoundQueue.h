#pragma once

#include <QByteArray>

#include <mutex>

namespace preview {

/// Interleaved float samples on their way from a session's thread to the sound device, which the GUI thread feeds.
/// It keeps at most a second: should the device stall, the oldest sound goes rather than memory.
class SoundQueue {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;
    static constexpr qsizetype Capacity = SampleRate * Channels * qsizetype(sizeof(float));

    void push(const float* samples, qsizetype count);
    /// Up to `bytes` bytes of whole samples.
    QByteArray take(qsizetype bytes);
    void clear();

private:
    std::mutex m_mutex;
    QByteArray m_bytes; ///< Guarded by m_mutex.
};

} // namespace preview
