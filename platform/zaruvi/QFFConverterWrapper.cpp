/*
 * Runs one conversion job per object and turns the job's callbacks into queued signals of this
 * object. Init stores the settings, AddTask or AddMergeTask copies the records, and Start builds
 * the job from both; each step is refused until the one before it is done. The calls change
 * m_state at once, while the matching signals are posted and check the state again on arrival. A
 * finished object stays Stopped. Pictures bypass the queue: only the newest is kept, under
 * m_pictureMutex, until it is fetched.
 */
#include "zaruvi/QFFConverterWrapper.h"

#include "zaruvi/convert/Job.h"
#include "zaruvi/text/LogLine.h"

#include <QMetaObject>
#include <QThread>

QFFConverterWrapper::QFFConverterWrapper(QObject* parent) : QObject(parent) {}

QFFConverterWrapper::~QFFConverterWrapper()
{
    // The job's last calls are posted to this object; they are dropped with it.
    m_job.reset();
}

bool QFFConverterWrapper::Init(const QString& presetFolder, bool previewOn, QSize pictureHint, int threadCount)
{
    if (m_state != Idle || m_job)
        return false;
    m_presetFolder = presetFolder;
    m_preview = previewOn;
    m_pictureHint = pictureHint;
    m_threads = threadCount > 0 ? threadCount : std::max(1, QThread::idealThreadCount());
    m_initialised = true;
    return true;
}

bool QFFConverterWrapper::AddTask(const COOutput* output, CIInput* input)
{
    return AddMergeTask(output, 1, input);
}

bool QFFConverterWrapper::AddMergeTask(const COOutput* output, int count, CIInput* inputs)
{
    // m_output is set once and never cleared, so a second task is refused. `inputs` must point to
    // at least `count` records.
    if (!m_initialised || m_output || !output || !inputs || count < 1)
        return false;
    m_output = std::make_unique<COOutput>(*output);
    m_inputs.assign(inputs, inputs + count);
    return true;
}

bool QFFConverterWrapper::Start()
{
    if (m_state == Paused)
        return Continue();
    if (m_state != Idle || !m_output)
        return false;
    convert::JobEvents events;
    // The line is captured by value, because the job's reference may be gone when the queued call
    // runs.
    events.log = [this](const QString& line) { post([this, line = text::logLine(line)] { emit gotOutputLog(line); }); };
    events.progress = [this](int seconds) {
        post([this, seconds] {
            // A report still queued when the task is paused or has ended is dropped here.
            if (m_state == Running)
                emit progressChanged(seconds);
        });
    };
    events.picture = [this](const QImage& picture) {
        // Only a picture that follows a fetched one is announced. If three arrive before the
        // receiver fetches, it gets one signal and finds the third.
        bool announce = false;
        {
            const QMutexLocker lock(&m_pictureMutex);
            announce = !m_pictureFresh;
            m_picture = picture;
            m_pictureFresh = true;
        }
        if (announce)
            post([this] { emit gotOutputPicture(); });
    };
    // Posted, since onEnded destroys the job, which must not happen inside the job's own callback.
    events.ended = [this](bool failed, bool stopped) { post([this, failed, stopped] { onEnded(failed, stopped); }); };
    m_job = std::make_unique<convert::Job>(*m_output, m_inputs,
                                           convert::JobSettings{m_threads, m_pictureHint, m_preview, m_presetFolder},
                                           std::move(events));
    m_state = Running;
    // Posted before the job can post its end.
    post([this] {
        if (m_state == Running) {
            emit convertStarted();
            emit progressChanged(m_job ? m_job->seconds() : 0);
        }
    });
    m_job->start();
    return true;
}

bool QFFConverterWrapper::Pause()
{
    if (m_state != Running)
        return false;
    m_job->pause();
    m_state = Paused;
    // Start followed at once by Pause gives convertPaused alone, as the queued start finds the
    // state Paused.
    post([this] {
        if (m_state == Paused)
            emit convertPaused();
    });
    return true;
}

bool QFFConverterWrapper::Continue()
{
    if (m_state != Paused)
        return false;
    m_job->resume();
    m_state = Running;
    post([this] {
        if (m_state == Running) {
            emit convertStarted();
            emit progressChanged(m_job ? m_job->seconds() : 0);
        }
    });
    return true;
}

bool QFFConverterWrapper::Stop()
{
    if (m_state != Running && m_state != Paused)
        return false;
    // The state stays as it is until the job reports its end and onEnded sets Stopped.
    m_job->stop();
    return true;
}

bool QFFConverterWrapper::TogglePreview()
{
    m_preview = !m_preview;
    if (m_job)
        m_job->setPreview(m_preview);
    // Were the unread picture left marked fresh, the next one after switching back on wouldn't be
    // announced.
    if (!m_preview) {
        const QMutexLocker lock(&m_pictureMutex);
        m_pictureFresh = false;
    }
    return true;
}

bool QFFConverterWrapper::retrieveOutputPicture(QImage& picture)
{
    const QMutexLocker lock(&m_pictureMutex);
    if (!m_pictureFresh || !m_preview)
        return false;
    picture = m_picture;
    m_pictureFresh = false;
    return true;
}

int QFFConverterWrapper::ffConverterState() const
{
    return m_state;
}

void QFFConverterWrapper::post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void QFFConverterWrapper::onEnded(bool failed, bool stopped)
{
    if (m_state == Stopped)
        return;
    m_state = Stopped;
    // The job has made its last call; its thread ends at once.
    m_job.reset();
    emit convertStopped(failed, stopped);
}
