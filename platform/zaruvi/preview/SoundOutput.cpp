/*
 * Moves queued sound to the default audio device from a timer. The constructor either ends with a
 * started sink and its device or leaves both null, and the other methods lean on that: setPlaying
 * does nothing without a sink, and feed runs only while the timer that setPlaying starts is
 * ticking.
 */
#include "zaruvi/preview/SoundOutput.h"

#include "zaruvi/preview/SoundQueue.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace preview {

namespace {

/// How often the device is topped up; well below the sink's own buffer.
constexpr int FeedIntervalMs = 10;

} // namespace

SoundOutput::SoundOutput(SoundQueue& queue) : m_queue(queue)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(SoundQueue::SampleRate);
    format.setChannelCount(SoundQueue::Channels);
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format))
        return;
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_device = m_sink->start();
    if (!m_device) {
        m_sink.reset();
        return;
    }
    // The sink must be started to yield a device to write to, then waits suspended until
    // setPlaying(true).
    m_sink->suspend();
    m_timer.setInterval(FeedIntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, m_sink.get(), [this] { feed(); });
}

SoundOutput::~SoundOutput()
{
    if (m_sink)
        m_sink->stop();
}

void SoundOutput::setPlaying(bool playing)
{
    if (!m_sink)
        return;
    if (playing) {
        m_sink->resume();
        m_timer.start();
    } else {
        // Feeding stops before the sink is suspended, so the queue isn't drained during a pause.
        m_timer.stop();
        m_sink->suspend();
    }
}

void SoundOutput::feed()
{
    const qsizetype room = m_sink->bytesFree();
    if (room <= 0)
        return;
    const QByteArray bytes = m_queue.take(room);
    if (!bytes.isEmpty())
        m_device->write(bytes);
}

} // namespace preview
