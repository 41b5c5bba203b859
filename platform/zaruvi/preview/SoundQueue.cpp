/*
 * Passes sound between two threads under one mutex, dropping the oldest bytes when full.
 */
#include "zaruvi/preview/SoundQueue.h"

namespace preview {

void SoundQueue::push(const float* samples, qsizetype count)
{
    const std::lock_guard lock(m_mutex);
    m_bytes.append(reinterpret_cast<const char*>(samples), count * qsizetype(sizeof(float)));
    if (m_bytes.size() > Capacity)
        m_bytes.remove(0, m_bytes.size() - Capacity);
}

QByteArray SoundQueue::take(qsizetype bytes)
{
    constexpr qsizetype Frame = Channels * qsizetype(sizeof(float));
    const std::lock_guard lock(m_mutex);
    // Rounds down to whole 8-byte frames, so that the channels never swap: a request for 100 bytes
    // yields at most 96.
    const qsizetype taken = std::min(bytes, m_bytes.size()) / Frame * Frame;
    QByteArray result = m_bytes.left(taken);
    m_bytes.remove(0, taken);
    return result;
}

void SoundQueue::clear()
{
    const std::lock_guard lock(m_mutex);
    m_bytes.clear();
}

} // namespace preview
