/*
 * Plays one input through a preview::Session, and probes sources without one. Init builds the
 * setup and opens the source, and start makes the session from them. The session's wake queues
 * deliver, which empties the outbox on this object's thread and emits the signals. m_setup
 * outlasts the session, so edits made while idle count at the next start, and Play works again
 * after Stop without a new Init. Outside of Idle there is a session, which is why the calls test
 * only m_state before using it.
 */
#include "zaruvi/QFFPreviewWrapper.h"
#include "zaruvi/text/LogLine.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/preview/Session.h"
#include "zaruvi/preview/SoundOutput.h"
#include "zaruvi/preview/SoundQueue.h"
#include "zaruvi/source/Probe.h"
#include "zaruvi/source/Reader.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

QFFPreviewWrapper::QFFPreviewWrapper(QObject* parent) : QObject(parent) {}

QFFPreviewWrapper::~QFFPreviewWrapper()
{
    // The session's wakes are posted to this object; they are dropped with it.
    m_session.reset();
}

namespace {

Q_LOGGING_CATEGORY(lcProbe, "vuridod.engine.probe")

/// A source that can't be probed says why in the log, whoever asked: the loaders show only that it failed.
bool probed(bool described, const QString& path, const QString& reason)
{
    // The two-argument arg fills both places in one pass, so a file name that contains "%2" isn't
    // taken for a place to fill.
    if (!described)
        qCWarning(lcProbe).noquote() << text::Engine::tr("\"%1\" can't be probed: %2").arg(path, reason);
    return described;
}

} // namespace

bool QFFPreviewWrapper::GetFileInfo(const QString& path, AVFileMediaInfo* info)
{
    QString reason;
    return GetFileInfo(path, info, reason);
}

bool QFFPreviewWrapper::GetFileInfo(const QString& path, AVFileMediaInfo* info, QString& reason)
{
    reason.clear();
    if (!info)
        return false;
    // `reason` is passed on by reference, so probed reads what describe has written into it,
    // whichever argument is evaluated first.
    return probed(source::Probe::describe(uri::ofSource(path), *info, reason), path, reason);
}

bool QFFPreviewWrapper::GetFileInfoAndThumbnail(const QString& path, AVFileMediaInfo* info, QSize size,
                                                QImage& thumbnail, bool& gotThumbnail)
{
    gotThumbnail = false;
    if (!info)
        return false;
    QString error;
    if (!probed(source::Probe::describe(uri::ofSource(path), *info, size, thumbnail, error), path, error))
        return false;
    // A missing thumbnail is no failure: the result is still true when the probe succeeded.
    gotThumbnail = !thumbnail.isNull();
    return true;
}

bool QFFPreviewWrapper::Init(bool hasSourceFrames, QSize sourceView, QSize renderView, QSize engineSize, bool, WId,
                             const CIInput* input)
{
    if (m_state != Idle || !input)
        return false;
    auto setup = std::make_unique<preview::Setup>();
    setup->input = *input;
    setup->edits = picture::Edits::of(*input);
    setup->volume = input->effect.volume;
    // An empty size means that no source pictures are wanted; SetOriginalSize relies on it.
    setup->sourceView = hasSourceFrames ? sourceView : QSize();
    setup->renderView = renderView;
    setup->engineSize = engineSize;
    // Half the processors, within 1 to 4: 16 give 8, cut to 4; 6 give 3; a single one gives 0,
    // raised to 1.
    setup->threads = std::clamp(QThread::idealThreadCount() / 2, 1, 4);

    // Made once and kept for later Inits. The output holds on to the queue, so the queue is made
    // first, and the member order in the class destroys it last.
    if (!m_soundQueue)
        m_soundQueue = std::make_unique<preview::SoundQueue>();
    if (!m_sound)
        m_sound = std::make_unique<preview::SoundOutput>(*m_soundQueue);

    // The former source is let go before the new one is opened. If that fails, no setup is left,
    // and Play returns false until another Init succeeds.
    m_setup.reset();
    m_opened.reset();
    QString error;
    auto opened =
        std::make_unique<preview::OpenedSource>(preview::Session::open(setup->input, m_sound->available(), error));
    if (!opened->reader) {
        const QString line =
            text::logLine(text::Engine::tr("\"%1\" can't be previewed: %2").arg(uri::pathOf(*input), error));
        // Queued, so that the signal doesn't arrive inside Init.
        QMetaObject::invokeMethod(
            this, [this, line] { emit gotOutputLog(line); }, Qt::QueuedConnection);
        return false;
    }
    m_setup = std::move(setup);
    m_opened = std::move(opened);
    // Cleared only on success; pictures of the former preview can be fetched until then, also
    // after a Stop.
    m_original = m_render = m_picture = QImage();
    return true;
}

bool QFFPreviewWrapper::start(bool paused)
{
    if (!m_setup)
        return false;
    // Runs only when idle, so there is no session to replace. Init has made the sound objects
    // whenever m_setup is set.
    m_soundQueue->clear();
    const bool sound = m_sound->available();
    // The source Init opened serves the first start only; a later one opens it anew.
    const std::unique_ptr<preview::OpenedSource> opened = std::move(m_opened);
    // The session gets the sound queue only when there is a device to empty it. The wake may come
    // before the lines below have run: deliver is queued, and so finds the state already set.
    m_session = std::make_unique<preview::Session>(
        *m_setup, opened ? std::move(*opened) : preview::OpenedSource{}, sound ? m_soundQueue.get() : nullptr,
        paused ? preview::Session::Mode::Paused : preview::Session::Mode::Playing,
        [this] { QMetaObject::invokeMethod(this, &QFFPreviewWrapper::deliver, Qt::QueuedConnection); });
    ++m_generation;
    m_state = paused ? Paused : Playing;
    m_sound->setPlaying(!paused);
    return true;
}

bool QFFPreviewWrapper::Play()
{
    if (m_state == Playing)
        return true;
    if (m_state == Idle)
        return start(false);
    m_session->play();
    m_state = Playing;
    m_sound->setPlaying(true);
    return true;
}

bool QFFPreviewWrapper::PauseAfterPlay()
{
    return m_state == Idle ? start(true) : Pause();
}

bool QFFPreviewWrapper::Pause()
{
    if (m_state == Idle)
        return false;
    m_session->pause();
    m_state = Paused;
    m_sound->setPlaying(false);
    return true;
}

bool QFFPreviewWrapper::Stop()
{
    if (m_state == Idle)
        return false;
    // The state is Idle before the signal goes out, so a slot may call Init or Play again. No
    // member is used after the emit, as the slot may also delete the object.
    endSession();
    emit previewStopped(false);
    return true;
}

void QFFPreviewWrapper::endSession()
{
    // The session goes first, so that its thread can't add sound after the queue is cleared below.
    m_session.reset();
    ++m_generation;
    m_state = Idle;
    if (m_sound)
        m_sound->setPlaying(false);
    if (m_soundQueue)
        m_soundQueue->clear();
}

bool QFFPreviewWrapper::SeekNext()
{
    if (m_state == Idle)
        return false;
    m_session->step();
    m_state = Paused;
    m_sound->setPlaying(false);
    return true;
}

bool QFFPreviewWrapper::SeekPos(int seconds)
{
    if (m_state == Idle)
        return false;
    m_session->seek(seconds, nullptr, false);
    return true;
}

bool QFFPreviewWrapper::SeekPosWithCookie(double seconds, void* cookie)
{
    if (m_state == Idle || !std::isfinite(seconds))
        return false;
    // The last argument tells this seek from that of SeekPos, which a null cookie alone couldn't
    // do.
    m_session->seek(seconds, cookie, true);
    return true;
}

bool QFFPreviewWrapper::Snap()
{
    if (m_state == Idle)
        return false;
    m_session->snap();
    return true;
}

QFFPreviewWrapper::FfPreviewState QFFPreviewWrapper::ffPreviewState() const
{
    return m_state;
}

QFFPreviewWrapper::FfPreviewState QFFPreviewWrapper::GetProgress(int* position) const
{
    // Cut to whole seconds, so 12.9 gives 12; without a session it is 0.
    if (position)
        *position = m_session ? int(m_session->position()) : 0;
    return m_state;
}

void QFFPreviewWrapper::SetV3D(const AVVideo3D* video3D)
{
    if (!m_setup || !video3D)
        return;
    m_setup->edits.video3D = *video3D;
    editsChanged();
}

void QFFPreviewWrapper::SetCropAndZoom(const CICrop* crop, int zoomMode)
{
    if (!m_setup)
        return;
    // A null crop only switches cropping off; the old rectangle stays in the setup without effect.
    m_setup->edits.cropOn = crop != nullptr;
    if (crop)
        m_setup->edits.crop = *crop;
    // As the converter has it: the zoom belongs to the crop.
    m_setup->edits.zoomMode = crop ? zoomMode : zoom::Full;
    editsChanged();
}

void QFFPreviewWrapper::SetEffect(const CIEffect* effect)
{
    if (!m_setup || !effect)
        return;
    m_setup->edits.effect = *effect;
    // The volume is kept apart from the edits: the setup's copy serves the next start, and a
    // running session is told directly.
    m_setup->volume = effect->volume;
    if (m_session)
        m_session->setVolume(effect->volume);
    editsChanged();
}

void QFFPreviewWrapper::SetWaterMark(const AVWaterMark* waterMark)
{
    if (!m_setup)
        return;
    // A record without a file switches the watermark off, as a null one does.
    m_setup->edits.waterMarkOn = waterMark && waterMark->file;
    if (waterMark)
        m_setup->edits.waterMark = *waterMark;
    editsChanged();
}

void QFFPreviewWrapper::SetOriginalSize(QSize size)
{
    // A size given here can't switch source pictures on when Init was told that none are wanted.
    if (!m_setup || m_setup->sourceView.isEmpty() || size.isEmpty())
        return;
    m_setup->sourceView = size;
    if (m_session)
        m_session->setSourceView(size);
}

void QFFPreviewWrapper::editsChanged()
{
    // With no session there is nothing to tell: start passes the whole setup, edits included.
    if (m_session)
        m_session->setEdits(m_setup->edits);
}

bool QFFPreviewWrapper::retrieveOutputOriginal(QImage& image) const
{
    // Fetching doesn't use the picture up; the same one is returned until deliver replaces it or
    // Init clears it.
    if (m_original.isNull())
        return false;
    image = m_original;
    return true;
}

bool QFFPreviewWrapper::retrieveOutputRender(QImage& image) const
{
    if (m_render.isNull())
        return false;
    image = m_render;
    return true;
}

bool QFFPreviewWrapper::retrieveOutputPicture(QImage& image) const
{
    if (m_picture.isNull())
        return false;
    image = m_picture;
    return true;
}

void QFFPreviewWrapper::deliver()
{
    if (!m_session)
        return;
    // A receiver may stop, restart or delete this object from its slot; then what is left belongs to no one.
    const QPointer<QFFPreviewWrapper> self(this);
    const quint64 generation = m_generation;
    for (preview::Event& event : m_session->outbox().take()) {
        // `self` is tested first, because m_generation is gone with a deleted object. If a slot
        // calls Stop and Play during the first session, the count goes from 1 over 2 to 3, and the
        // rest of the old events are dropped.
        if (!self || m_generation != generation)
            return;
        switch (event.kind) {
        case preview::Event::Started:
            emit previewStarted();
            break;
        case preview::Event::Paused:
            emit previewPaused();
            break;
        case preview::Event::Stopped:
            // The session ended by itself. It is cleared away before the signal, as in Stop, and
            // the return keeps later events from following previewStopped.
            endSession();
            emit previewStopped(event.failed);
            return;
        case preview::Event::Progress:
            emit progressChanged(int(event.seconds));
            break;
        case preview::Event::SeekDone:
            emit seekDone(event.cookie);
            break;
        case preview::Event::Original:
            // Stored before the signal, so that the slot can fetch it at once; the same holds for
            // the two kinds below.
            m_original = std::move(event.image);
            emit gotOutputOriginal(event.seconds);
            break;
        case preview::Event::Render:
            m_render = std::move(event.image);
            emit gotOutputRender(event.seconds);
            break;
        case preview::Event::Picture:
            m_picture = std::move(event.image);
            emit gotOutputPicture(event.seconds);
            break;
        case preview::Event::Log:
            emit gotOutputLog(text::logLine(event.text));
            break;
        }
    }
}
