// The main window's live preview: the engine's preview object, the two viewers, the play controls, the position
// bar and the preview volume.

#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "ridezuzari/model/items/FfVideoModelItem.h"

#include "raziredu/ZyClockText.h"
#include "raziredu/ZyPreviewSound.h"

#include "framework/ZyResourceMgr.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QScopedValueRollback>

void MainWindow::connectPreviewControls()
{
    // The controls start in the stopped state. The engine's signals are connected later in
    // createPreview, as there is no preview object yet.
    m_transport.show(false, false, false);
    connect(ui->btnPlay, &QToolButton::clicked, this, &MainWindow::onbtnPlayClicked);
    connect(ui->btnPause, &QToolButton::clicked, this, &MainWindow::onbtnPauseClicked);
    connect(ui->btnStop, &QToolButton::clicked, this, &MainWindow::onbtnStopClicked);
    // Qt sends actionTriggered before valueChanged. The first handler marks a user's move, and the
    // second then performs the seek.
    connect(ui->playSeekingBar, &QAbstractSlider::actionTriggered, this,
            &MainWindow::onPlaySeekingBarPlayPosPreChanged);
    connect(ui->playSeekingBar, &QAbstractSlider::valueChanged, this, &MainWindow::onPlaySeekingBarPlayPosChanged);
    connect(m_pSound, &ZyPreviewSound::changed, this, &MainWindow::onPreviewVolumeChanged);
    connect(ui->cmbAudioTrack, &QComboBox::activated, this, &MainWindow::onAudioTrackSelectChanged);
    connect(ui->cmbSubtitle, &QComboBox::activated, this, &MainWindow::onSubtitleSelectChanged);
}

bool MainWindow::createPreview()
{
    // An existing preview is kept, so its signals are not connected twice.
    if (m_pPreview)
        return true;
    m_pPreview = new QFFPreviewWrapper(this);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputOriginal, this, &MainWindow::onGotOutputOriginal);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputRender, this, &MainWindow::onGotOutputRender);
    connect(m_pPreview, &QFFPreviewWrapper::previewStarted, this, &MainWindow::onPreviewStarted);
    connect(m_pPreview, &QFFPreviewWrapper::previewPaused, this, &MainWindow::onPreviewPaused);
    connect(m_pPreview, &QFFPreviewWrapper::previewStopped, this, &MainWindow::onPreviewStopped);
    connect(m_pPreview, &QFFPreviewWrapper::progressChanged, this, &MainWindow::onProgressChanged);
    return true;
}

void MainWindow::destroyPreview()
{
    if (!m_pPreview)
        return;
    // Cut off first, so that nothing the preview emits while being deleted reaches the window. The
    // exchange also empties m_pPreview before the destructor runs.
    disconnect(m_pPreview, nullptr, this, nullptr);
    delete std::exchange(m_pPreview, nullptr);
}

// Returns a copy with the speaker's volume worked in. The volume in m_pInput stays the task's own
// and is not altered by the speaker control.
CIEffect MainWindow::previewEffect() const
{
    CIEffect effect = m_pInput->effect;
    effect.volume = m_pSound->scaled(effect.volume);
    return effect;
}

bool MainWindow::initPreview()
{
    if (!m_pPreview)
        return false;
    // Init takes the whole input, so the scaled volume is lent to it for the call and put back on
    // return. Left in place, it would be scaled again at every start.
    const QScopedValueRollback volume(m_pInput->effect.volume, previewEffect().volume);
    return m_pPreview->Init(m_pInput->mediaInfo.videoCount != 0, m_sizeSourceView, m_sizeRenderView, m_sizeSourceFrame,
                            false, window()->winId(), m_pInput.get());
}

void MainWindow::onbtnPlayClicked()
{
    if (!m_pPreview && !createPreview())
        return;
    // Only an idle preview is initialised. A paused one goes straight to Play and keeps its
    // current setup.
    if (m_pPreview->ffPreviewState() == QFFPreviewWrapper::Idle && !initPreview()) {
        // A preview that can't start leaves the controls as a stopped one does.
        onPreviewStopped(true);
        return;
    }
    m_pPreview->Play();
}

void MainWindow::onbtnPauseClicked()
{
    if (m_pPreview)
        m_pPreview->Pause();
}

void MainWindow::onbtnStopClicked()
{
    m_bReplayPlays = false; // a stop after a change is not undone by its replay
    if (m_pPreview)
        m_pPreview->Stop();
}

void MainWindow::onPlaySeekingBarPlayPosPreChanged(int)
{
    // An action that leaves the value brings no change to end the seek.
    m_bSeeking = m_pPreview && ui->playSeekingBar->isMovePending();
}

void MainWindow::onPlaySeekingBarPlayPosChanged(int value)
{
    // Progress updates move the bar too and arrive here with the same signal. Only a move marked
    // as a seek is passed on; otherwise each progress step would make the engine seek.
    if (m_pPreview && m_bSeeking) {
        m_pPreview->SeekPos(value);
        m_bSeeking = false;
    }
}

void MainWindow::onGotOutputOriginal()
{
    // The stop button's state tells whether frames are still wanted, so one that arrives late,
    // while it is disabled, is not drawn.
    if (QImage frame; m_pPreview && ui->btnStop->isEnabled() && m_pPreview->retrieveOutputOriginal(frame))
        ui->frmVideoView->onUpdateVideo(frame);
}

void MainWindow::onGotOutputRender()
{
    if (QImage frame; m_pPreview && ui->btnStop->isEnabled() && m_pPreview->retrieveOutputRender(frame))
        ui->frmVideoView_out->onUpdateVideo(frame);
}

void MainWindow::onPreviewStarted()
{
    if (m_pTaskItem)
        m_transport.show(true, true, false);
}

void MainWindow::onPreviewPaused()
{
    m_transport.show(true, false, false);
}

// Also called by onbtnPlayClicked when a start fails, so it can't assume that anything was
// playing.
void MainWindow::onPreviewStopped(bool)
{
    showPlayPosition(int(m_pInput->trimStart), int(m_pInput->mediaInfo.duration));
    m_transport.show(false, false, false);
    // Moves only the bar; the clock text set above still gives the trim start.
    ui->playSeekingBar->setValue(0);
    // Lets events that are already waiting, such as a last frame, be handled before the viewers
    // are cleared. Other handlers can run inside this call as well.
    QCoreApplication::processEvents();
    for (ZyVideoViewer* viewer : {ui->frmVideoView, ui->frmVideoView_out}) {
        // The still picture shown for audio sources is left in place.
        if (!viewer->isShowStaticPicture())
            viewer->clearVideo();
    }
}

void MainWindow::onProgressChanged(int seconds)
{
    // During a seek the engine's reports are ignored, so the bar does not jump back from where the
    // user put it.
    if (!m_bSeeking)
        showPlayPosition(seconds, int(m_pInput->mediaInfo.duration));
}

void MainWindow::showPlayPosition(int position, int duration)
{
    ui->playSeekingBar->setValue(position);
    ui->lblPlayPosition->setText(QString("%1/%2").arg(zyClockText(position), zyClockText(duration)));
}

void MainWindow::onPreviewVolumeChanged()
{
    if (m_pPreview) {
        // The scaled copy goes to the engine, so a volume change is heard at once without touching
        // m_pInput.
        const CIEffect effect = previewEffect();
        m_pPreview->SetEffect(&effect);
    }
}

void MainWindow::onbtnSpeakerOnClicked()
{
    // The percentage is handed back unchanged, so switching the speaker keeps its level.
    m_pSound->set(false, m_pSound->percent());
}

void MainWindow::onbtnSpeakerOffClicked()
{
    m_pSound->set(true, m_pSound->percent());
}

// Shows the current input and output and works out the three sizes that initPreview hands to the
// engine, so it has to run before a preview starts. With `clear` it blanks the display and returns
// without reading m_pInput.
void MainWindow::loadPreviewItem(bool clear)
{
    if (clear) {
        showSourceInfo(nullptr);
        showOutputInfo(nullptr, nullptr);
        ui->btnPlay->setEnabled(false);
        ui->playSeekingBar->setRange(0, 1);
        ui->playSeekingBar->setUsableRange(0, 0);
        ui->playSeekingBar->setValue(0);
        showPlayPosition(0, 0);
        ui->playSeekingBar->setEnabled(false);
        return;
    }
    showSourceInfo(m_pInput.get());
    showOutputInfo(m_pInput.get(), m_pOutput);
    ui->btnPlay->setEnabled(true);
    const int duration = int(m_pInput->mediaInfo.duration);
    ui->playSeekingBar->setRange(0, duration);
    // The bar spans the whole source, but only the trimmed part can be used: a start of 30 and a
    // length of 60 allow 30 to 90.
    ui->playSeekingBar->setUsableRange(int(m_pInput->trimStart), int(m_pInput->trimStart + m_pInput->trimLength));
    ui->playSeekingBar->setEnabled(true);
    showDepthAndSwap(m_pInput->video3D.outputType, m_pInput->video3D.depth, m_pInput->video3D.switchLR);

    // Placeholder sizes for a source without video; the branches below replace those that apply.
    m_sizeSourceView = m_sizeRenderView = m_sizeSourceFrame = QSize(200, 100);
    const AVFileMediaInfo& info = m_pInput->mediaInfo;
    const bool video = info.videoCount != 0;
    const QSize engineFrame = QFFPreviewWrapper::engineSizeOf(info);
    if (video) {
        bool is3D = false, topBottom = false, half = false;
        int num = m_pInput->video3D.inputAspectNum, den = m_pInput->video3D.inputAspectDen;
        // May change num and den for the layout. updateSourceViewer compares them with the stored
        // aspect to see which side was changed.
        inputLayoutFlags(m_pInput->video3D.inputType, is3D, topBottom, half, num, den);
        updateSourceViewer(is3D, topBottom, half, num, den);
        m_sizeSourceFrame = engineFrame;
    }
    // An audio source still needs a render size when its output has a picture. If there is no
    // output, or it is audio only, the source's own size and aspect are used.
    if (video || (m_pOutput && m_pOutput->audioOnly == 0)) {
        bool is3D = false, topBottom = false, half = false;
        outputLayoutFlags(stereo::outputOf(*m_pInput), is3D, topBottom, half);
        const bool audioOnly = m_pOutput && m_pOutput->audioOnly == 1;
        const QSize picture =
            audioOnly || !m_pOutput ? QSize(info.width, info.height) : QSize(m_pOutput->width, m_pOutput->height);
        const int aspectNum = audioOnly || !m_pOutput ? m_pInput->video3D.inputAspectNum : m_pOutput->aspectWidth;
        const int aspectDen = audioOnly || !m_pOutput ? m_pInput->video3D.inputAspectDen : m_pOutput->aspectHeight;
        // The source viewer may be hidden, and the hint is then measured on the output viewer
        // instead.
        ZyVideoViewer* reference = ui->frmVideoView->isVisible() ? ui->frmVideoView : ui->frmVideoView_out;
        m_sizeRenderView = reference->calcVideoHint(picture, aspectNum, aspectDen);
        ui->frmVideoView_out->setInputVideo(m_sizeRenderView, is3D, topBottom, half);
        if (video)
            m_sizeSourceFrame = engineFrame;
    }
    if (video) {
        ui->frmVideoView->setShowStaticPicture(false, {});
        ui->frmVideoView_out->setShowStaticPicture(false, {});
    } else {
        const QString picture = ZyResourceMgr::instance()->previewAudioPicturePath("audiopreview.png");
        ui->frmVideoView_out->setShowStaticPicture(true, picture);
        ui->frmVideoView->setShowStaticPicture(true, picture);
    }
}

void MainWindow::updateSourceViewer(bool is3D, bool topBottom, bool half, int num, int den)
{
    ZyVideoViewer* reference = ui->frmVideoView->isVisible() ? ui->frmVideoView : ui->frmVideoView_out;
    const QSize hint = reference->calcVideoHint(QSize(m_pInput->mediaInfo.width, m_pInput->mediaInfo.height), num, den);
    // A full layout is shown one eye at a time in the size of the whole frame's hint.
    QSize eye = hint;
    // Whichever number differs from the stored aspect tells the direction of the doubling. With a
    // stored 16:9, a num of 32 and a hint of 640*180, the eye becomes 320*180.
    if (num != m_pInput->video3D.inputAspectNum)
        eye.setWidth(hint.width() / 2);
    else if (den != m_pInput->video3D.inputAspectDen)
        eye.setHeight(hint.height() / 2);
    ui->frmVideoView->setInputVideo(eye, is3D, topBottom, half);
    // The engine works with the whole frame's hint, not the eye's size. An existing preview is
    // told at once, a later one through initPreview.
    m_sizeSourceView = hint;
    if (m_pPreview)
        m_pPreview->SetOriginalSize(hint);
}

// Fills the source labels, with dashes for no input or one without video. The ratio box is written
// only if m_bUpdatingOrgAspect was set beforehand.
void MainWindow::showSourceInfo(const CIInput* input)
{
    if (input && input->mediaInfo.videoCount != 0) {
        const AVFileMediaInfo& info = input->mediaInfo;
        ui->lblOrgresolution->setText(QString(" %1*%2").arg(info.width).arg(info.height));
        const QSize eye = stereo::eyeSize({info.width, info.height}, input->video3D.inputType);
        ui->lbllreyesize->setText(QString(" %1*%2").arg(eye.width()).arg(eye.height()));
        if (m_bUpdatingOrgAspect)
            ui->cmbOrgAspectRatio->setEditText(
                info.aspectNum != 0 && info.aspectDen != 0
                    ? QString(" %1:%2").arg(input->video3D.inputAspectNum).arg(input->video3D.inputAspectDen)
                    : QString(" -"));
    } else {
        ui->lblOrgresolution->setText(" -");
        ui->lbllreyesize->setText(" -");
        if (m_bUpdatingOrgAspect)
            ui->cmbOrgAspectRatio->setEditText(" -");
    }
    // Cleared on every path, so setting the flag buys one refresh and the user's own edits count
    // again afterwards.
    m_bUpdatingOrgAspect = false;
}
