// The player's preview: starting the engine for the task, the transport and position bars of both forms, and the
// frames it shows.

#include "ridezuzari/view/FfVideoPlayer.h"

#include "ridezuzari/model/items/FfVideoModelItem.h"
#include "ridezuzari/model/items/FfWatermarkHelper.h"
#include "ui_FfVideoControlBar.h"
#include "ui_FfVideoPlayer.h"

#include "framework/ZyResourceMgr.h"
#include "raziredu/ZyClockText.h"
#include "raziredu/ZyPreviewSound.h"
#include "raziredu/ZyVideoFullScreenViewer.h"
#include "zaruvi/QFFPreviewWrapper.h"

// Runs the engine preview of the bound task and mirrors its state into the form and the
// full-screen bar. play() makes the wrapper once, hands it the task when it is idle and then
// plays; the wrapper's signals come back to the slots here, which set buttons, bars, pictures and
// the task's play state. A seek passes through m_bSeeking: the first slider slot arms it, the
// second spends it, and progress reports are ignored in between. The task and its input record are
// borrowed and may go away, so the slots that use them check them first.
bool FfVideoPlayer::updatePlayRangeState()
{
    if (!m_task.item() || !m_pInput) {
        ui->sliderPlayPos->setRange(0, 100);
        ui->sliderPlayPos->setUsableRange(0, 100);
        ui->sliderPlayPos->setValue(0);
        return true;
    }
    // A trim length that comes to less than one whole second counts as no trim, and the full
    // duration is taken. With a duration of 120, a trim start of 10 and a trim length of 30, both
    // bars span 0 to 120, allow 10 to 40 and stand at 10.
    int length = int(m_pInput->trimLength);
    if (length < 1)
        length = durationSeconds();
    const int start = int(m_pInput->trimStart);
    forBothBars([&](auto& form) {
        form.sliderPlayPos->setRange(0, durationSeconds());
        form.sliderPlayPos->setUsableRange(start, start + length);
        form.sliderPlayPos->setValue(start);
    });
    return true;
}

void FfVideoPlayer::updatePlayPosition(int current, int total)
{
    ui->labelCurrentTime->setText(zyClockText(current));
    ui->labelTotalTime->setText(zyClockText(total));
}

// Makes the wrapper at most once between two calls of uninitFfPreview(), so each signal is
// connected once and a second play doesn't double the reports.
bool FfVideoPlayer::initFFPreview()
{
    if (m_pPreview)
        return true;
    m_pPreview = new QFFPreviewWrapper(this);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputPicture, this, &FfVideoPlayer::onGotOutputPicture);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputOriginal, this, &FfVideoPlayer::onGotOutputOriginal);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputRender, this, &FfVideoPlayer::onGotOutputRender);
    connect(m_pPreview, &QFFPreviewWrapper::previewStarted, this, &FfVideoPlayer::onPreviewStarted);
    connect(m_pPreview, &QFFPreviewWrapper::previewPaused, this, &FfVideoPlayer::onPreviewPaused);
    connect(m_pPreview, &QFFPreviewWrapper::previewStopped, this, &FfVideoPlayer::onPreviewStopped);
    connect(m_pPreview, &QFFPreviewWrapper::progressChanged, this, &FfVideoPlayer::onProgressChanged);
    return true;
}

// The pointer must be cleared with the delete: the slots and initFFPreview() take a null pointer
// to mean that there is no preview.
void FfVideoPlayer::uninitFfPreview()
{
    delete m_pPreview;
    m_pPreview = nullptr;
}

// Needs m_pInput; both callers check it before they come here.
int FfVideoPlayer::previewedVolume() const
{
    return m_pSound->scaled(m_pInput->effect.volume);
}

// Fits the picture widgets and the engine to the task, then calls Init. It returns false, with
// nothing changed, when the preview, the task, its input or an output is lacking.
bool FfVideoPlayer::startFFPreview()
{
    if (!m_pPreview || !m_task.item() || !m_pInput)
        return false;
    // A row without outputs of its own uses those of its parent; a row with neither can't be
    // previewed.
    FfVideoModelItem* owner = m_task.item()->outputCount(false) > 0 ? m_task.item() : m_task.item()->parentItem();
    const COOutput* output = owner ? owner->output(0, false) : nullptr;
    if (!output)
        return false;

    // These sizes stay for a task without video, so Init still gets a size that isn't empty.
    m_sourceVideoSize = m_renderVideoSize = QSize(100, 100);
    QSize engineSize(100, 100);
    const AVFileMediaInfo& info = m_pInput->mediaInfo;
    const AVVideo3D& video3D = m_pInput->video3D;
    const bool video = hasVideo();
    // The watermark is placed at its size in the output, scaled to the rendered picture, for Init only.
    const AVWaterMark savedMark = m_pInput->waterMark;
    if (video) {
        bool is3D = false, topBottom = false, half = false;
        const QSize sourceFrame(info.width, info.height);
        m_sourceVideoSize = ui->wdgSource->calcVideoHint(sourceFrame, info.aspectNum, info.aspectDen);
        getInput3DScreenInfo(video3D.inputType, is3D, topBottom, half);
        ui->wdgSource->setInputVideo(m_sourceVideoSize, is3D, topBottom, half);

        // An audio-only output, or one with a zero width or height, gives no frame to fit, so the
        // rendered picture then takes the source's size and aspect.
        const bool outputFrame = output->audioOnly != 1 && output->width != 0 && output->height != 0;
        const QSize reference = outputFrame ? QSize(output->width, output->height) : sourceFrame;
        m_renderVideoSize = outputFrame
                                ? ui->wdgRender->calcVideoHint(reference, output->aspectWidth, output->aspectHeight)
                                : ui->wdgRender->calcVideoHint(sourceFrame, info.aspectNum, info.aspectDen);
        getOutput3DScreenInfo(stereo::outputOf(*m_pInput), is3D, topBottom, half);
        ui->wdgRender->setInputVideo(m_renderVideoSize, is3D, topBottom, half);

        engineSize = QFFPreviewWrapper::engineSizeOf(info);
        // The check keeps the divisions below from a zero size. If an output of 1920 by 1080 is
        // shown at 960 by 540, both factors are 0.5 and the watermark is scaled by half.
        if (reference.width() > 0 && reference.height() > 0) {
            const double sx = double(m_renderVideoSize.width()) / reference.width();
            const double sy = double(m_renderVideoSize.height()) / reference.height();
            m_pInput->waterMark = FfWatermarkHelper::scaled(m_pInput->waterMark, sx, sy);
        }
    }
    // The task's record holds the preview's volume, and above the scaled watermark, only until
    // Init returns. Both must be put back whether Init succeeds or not, or the task would keep
    // values meant for the preview.
    const int savedVolume = m_pInput->effect.volume;
    m_pInput->effect.volume = previewedVolume();
    const bool started =
        m_pPreview->Init(false, QSize(0, 0), m_renderVideoSize, engineSize, false, window()->winId(), m_pInput);
    m_pInput->effect.volume = savedVolume;
    if (video)
        m_pInput->waterMark = savedMark;

    const QString picture = video ? QString() : ZyResourceMgr::instance()->previewAudioPicturePath();
    ui->wdgSource->setShowStaticPicture(!video, picture);
    ui->wdgRender->setShowStaticPicture(!video, picture);
    if (m_pFullScreenViewer)
        m_pFullScreenViewer->setShowStaticPicture(!video, picture);
    return started;
}

void FfVideoPlayer::play()
{
    initFFPreview();
    // A paused preview isn't idle, so it skips the setup and just plays on.
    if (m_pPreview->ffPreviewState() == QFFPreviewWrapper::Idle)
        startFFPreview();
    m_pPreview->Play();
}

void FfVideoPlayer::onBtnPlayClicked()
{
    if (m_task.item())
        play();
}

// Unlike the button's slot, this also asks whether the play button is enabled, so a host can't
// start what the user couldn't.
void FfVideoPlayer::startPreview()
{
    if (m_task.item() && ui->btnPlay->isEnabled())
        play();
}

void FfVideoPlayer::pausePreview()
{
    if (ui->btnPause->isEnabled() && m_pPreview)
        m_pPreview->Pause();
}

// The Stop button's slot keeps the wrapper for the next play; this one deletes it even when there
// was nothing to stop, and the next play builds a new one.
void FfVideoPlayer::stopPreview()
{
    if (ui->btnStop->isEnabled() && m_pPreview)
        m_pPreview->Stop();
    uninitFfPreview();
}

void FfVideoPlayer::onBtnPauseClicked()
{
    if (m_pPreview)
        m_pPreview->Pause();
}

void FfVideoPlayer::onBtnStepFrameClicked()
{
    if (m_pPreview)
        m_pPreview->SeekNext();
}

void FfVideoPlayer::onBtnStopClicked()
{
    if (m_pPreview)
        m_pPreview->Stop();
}

void FfVideoPlayer::onPreviewVolumeChanged()
{
    if (m_pPreview && m_pInput) {
        // The volume is changed in a copy, so muting or moving the slider never alters the task's
        // own effect settings.
        CIEffect effect = m_pInput->effect;
        effect.volume = previewedVolume();
        m_pPreview->SetEffect(&effect);
    }
}

void FfVideoPlayer::onPlaySeekingBarPlayPosPreChanged(int)
{
    // Without a preview there is nothing to seek, and an action that leaves the value has no change to end the seek:
    // neither may leave one pending.
    bool moves = false;
    // The user may have acted on either bar, so a pending move on one of them is enough.
    forBothBars([&](auto& form) { moves = moves || form.sliderPlayPos->isMovePending(); });
    m_bSeeking = m_pPreview && moves;
}

void FfVideoPlayer::onPlaySeekingBarPlayPosChanged(int value)
{
    // Only a user's action on a bar seeks; the values the player sets don't.
    if (m_pPreview && m_bSeeking) {
        m_pPreview->SeekPos(value);
        // Spent here, so that progress reports move the bars again and the values they set don't
        // seek.
        m_bSeeking = false;
    }
}

void FfVideoPlayer::showRunning(bool running, bool playing)
{
    const bool video = hasVideo();
    m_transport.show(running, playing, video);
    forBothBars([&](auto& form) {
        // Snapshots need a running picture: a running audio task leaves both buttons disabled.
        form.btnSnap->setEnabled(running && video);
        form.btnThumbnail->setEnabled(running && video);
    });
}

void FfVideoPlayer::onPreviewStarted()
{
    if (!m_task.item() || !m_pInput)
        return;
    showRunning(true, true);
    m_task.item()->setPlayState(FfVideoModelItem::Playing);
    emit previewStarted();
}

void FfVideoPlayer::onPreviewPaused()
{
    // Only play and pause change places; the other buttons keep their running state.
    forBothBars([](auto& form) {
        form.btnPause->hide();
        form.btnPlay->show();
    });
    if (m_task.item())
        m_task.item()->setPlayState(FfVideoModelItem::Paused);
    emit previewPaused();
}

void FfVideoPlayer::onPreviewStopped(bool failed)
{
    // The viewer is hidden before the task is checked, so it closes even when the task is already
    // gone.
    if (m_pFullScreenViewer)
        hideFullScreenViewer();
    if (!m_task.item() || !m_pInput)
        return;
    updatePlayPosition(0, durationSeconds());
    showRunning(false, false);
    forBothBars([&](auto& form) { form.sliderPlayPos->setValue(int(m_pInput->trimStart)); });
    // Late frames and repaints go first, so that the start picture is what stays.
    const QPointer<FfVideoPlayer> self(this);
    QCoreApplication::processEvents();
    // Handling events can delete the player or take its task away, so both are checked again
    // before either is used.
    if (!self || !m_task.item())
        return;
    showStartPicture();
    m_task.item()->setPlayState(FfVideoModelItem::Stopped);
    emit previewStopped(failed);
}

void FfVideoPlayer::showStartPicture()
{
    const QString picture = ZyResourceMgr::instance()->previewInitPictruePath();
    ui->wdgSource->setShowStaticPicture(true, picture);
    ui->wdgRender->setShowStaticPicture(true, picture);
    if (m_pFullScreenViewer)
        m_pFullScreenViewer->setShowStaticPicture(true, picture);
}

void FfVideoPlayer::onProgressChanged(int seconds)
{
    // A report from the old position would pull the handle away from where the user is moving it.
    if (m_bSeeking)
        return;
    forBothBars([&](auto& form) { form.sliderPlayPos->setValue(seconds); });
    updatePlayPosition(seconds, durationSeconds());
}

void FfVideoPlayer::onGotOutputOriginal()
{
    QImage frame;
    // The signal carries no picture: the frame is fetched here, and when there is none the last
    // one stays.
    if (!m_pPreview || !m_pPreview->retrieveOutputOriginal(frame))
        return;
    ui->wdgSource->onUpdateVideo(frame);
    if (m_bFullScreenSource && m_pFullScreenViewer)
        m_pFullScreenViewer->onUpdateVideo(frame);
}

void FfVideoPlayer::onGotOutputRender()
{
    QImage frame;
    if (!m_pPreview || !m_pPreview->retrieveOutputRender(frame))
        return;
    ui->wdgRender->onUpdateVideo(frame);
    // The viewer shows one of the two pictures, and this flag lets rendered frames through only
    // while it shows the render.
    if (m_bFullScreenRender && m_pFullScreenViewer)
        m_pFullScreenViewer->onUpdateVideo(frame);
}
