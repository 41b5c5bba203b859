#pragma once

#include <QByteArray>

#include <mutex>

namespace preview {

/// Interleaved float samples on their way from a session's thread to the sound device, which the GUI thread feeds.
/// It keeps at most half a second: should the device fall behind the session's clock, the oldest sound goes, so that
/// the sound never lags the picture by more than that and memory stays bounded.
class SoundQueue {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;
    static constexpr qsizetype Capacity = SampleRate / 2 * Channels * qsizetype(sizeof(float));

    void push(const float* samples, qsizetype count);
    /// Up to `bytes` bytes of whole samples.
    QByteArray take(qsizetype bytes);
    void clear();

private:
    std::mutex m_mutex;
    QByteArray m_bytes; ///< Guarded by m_mutex.
};

} // namespace preview
