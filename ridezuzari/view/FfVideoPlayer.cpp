#include "ridezuzari/view/FfVideoPlayer.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoModelItem.h"
#include "ui_FfVideoControlBar.h"
#include "ui_FfVideoPlayer.h"

#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "raziredu/ZyClockText.h"
#include "raziredu/ZyPreviewSound.h"
#include "raziredu/ZyPreviewTransport.h"
#include "raziredu/ZyVideoFullScreenViewer.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

FfVideoPlayer::FfVideoPlayer(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::FfVideoPlayer>()), m_pControlBar(new FfVideoControlBar)
{
    ui->setupUi(this);
    ui->wdgRender->setMinimumSize(320, 0);
    ui->wdgSource->setMinimumSize(320, 0);
    ui->frmRender->show();
    ui->frmSource->hide();
    ui->wdgRender->setShowStaticPicture(true, ZyResourceMgr::instance()->previewInitPictruePath());

    forBothBars([](auto& form) {
        form.sliderPlayPos->setRange(0, 100);
        form.sliderPlayPos->setUsableRange(0, 100);
        form.sliderPlayPos->setValue(0);
        form.sliderPlayPos->setEnabled(false);
        form.btnPlay->show();
        form.btnPause->hide();
        form.btnStepFrame->setEnabled(false);
        form.btnStop->setEnabled(false);
        form.btnSnap->setEnabled(false);
        form.btnThumbnail->setEnabled(false);
    });
    ui->btnPlay->setEnabled(false);
    ui->btnThumbnail->hide();
    ui->btnSnapFolder->setEnabled(true);
    ui->previewVolume->setRange(0, 100);
    ui->previewVolume->setValue(100);

    forBothBars([this](auto& form) {
        m_transport.add({form.btnPlay, form.btnPause, form.btnStepFrame, form.btnStop, nullptr, form.sliderPlayPos});
        connect(form.btnPlay, &QToolButton::clicked, this, &FfVideoPlayer::onBtnPlayClicked);
        connect(form.btnPause, &QToolButton::clicked, this, &FfVideoPlayer::onBtnPauseClicked);
        connect(form.btnStepFrame, &QToolButton::clicked, this, &FfVideoPlayer::onBtnStepFrameClicked);
        connect(form.btnStop, &QToolButton::clicked, this, &FfVideoPlayer::onBtnStopClicked);
        connect(form.btnSnapFolder, &QToolButton::clicked, this, &FfVideoPlayer::onBtnOpenSnapshotFolder);
        connect(form.btnSnap, &QToolButton::clicked, this, &FfVideoPlayer::onBtnSnapClicked);
        connect(form.btnThumbnail, &QToolButton::clicked, this, &FfVideoPlayer::onBtnThumbnailClicked);
        connect(form.sliderPlayPos, &QSlider::actionTriggered, this, &FfVideoPlayer::onPlaySeekingBarPlayPosPreChanged);
        connect(form.sliderPlayPos, &QSlider::valueChanged, this, &FfVideoPlayer::onPlaySeekingBarPlayPosChanged);
    });
    // The full-screen bar's sound controls follow the form's, from 0 to 100, which are the ones that count.
    Ui::FfVideoControlBar& bar = *m_pControlBar->ui;
    m_pSound = new ZyPreviewSound(ui->btnSpeakerOn, ui->btnSpeakerOff, ui->previewVolume, this);
    m_pSound->mirror(bar.btnSpeakerOn, bar.btnSpeakerOff, bar.previewVolume);
    connect(m_pSound, &ZyPreviewSound::changed, this, &FfVideoPlayer::onPreviewVolumeChanged);
    connect(bar.btnRestore, &QToolButton::clicked, this, &FfVideoPlayer::hideFullScreenViewer);

    ui->wdgSource->installEventFilter(this);
    ui->wdgRender->installEventFilter(this);
}

FfVideoPlayer::~FfVideoPlayer()
{
    destroyFullScreenViewer();
    delete m_pControlBar;
    ui.reset();
    delete m_pPreview;
}

template <class Apply> void FfVideoPlayer::forBothBars(Apply apply)
{
    apply(*ui);
    apply(*m_pControlBar->ui);
}

bool FfVideoPlayer::hasVideo() const
{
    return m_pInput && m_pInput->mediaInfo.videoCount != 0;
}

int FfVideoPlayer::durationSeconds() const
{
    return m_pInput ? int(m_pInput->mediaInfo.duration) : 0;
}

bool FfVideoPlayer::setCurrentItem(const QModelIndex& index)
{
    const auto* model = qobject_cast<const FfVideoModel*>(index.model());
    FfVideoModelItem* item =
        model && index.row() >= 0 && index.column() >= 0 ? model->itemByModelIndex(index) : nullptr;
    if (ui->btnStop->isEnabled() && m_pPreview)
        m_pPreview->Stop();
    uninitFfPreview();

    watchModel(item ? model : nullptr);
    m_pCurItem = item;
    m_bSeeking = false;
    m_bSnapAsThumbnail = false;
    showStartPicture();
    m_pInput = item ? item->input() : nullptr;
    ui->btnPlay->setEnabled(m_pInput != nullptr);
    updatePlayPosition(0, durationSeconds());
    updatePlayRangeState();
    return true;
}

void FfVideoPlayer::watchModel(const FfVideoModel* model)
{
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &FfVideoPlayer::onRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { setCurrentItem({}); });
}

void FfVideoPlayer::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // The task goes with its own row or with a group that holds it; its preview stops before it goes.
    for (int row = first; row <= last && m_pCurItem; ++row) {
        const FfVideoModelItem* removed = m_model->itemByModelIndex(m_model->index(row, 0, parent));
        for (const FfVideoModelItem* item = m_pCurItem; item; item = item->parentItem()) {
            if (item == removed) {
                setCurrentItem({});
                return;
            }
        }
    }
}

FfVideoPlayer::PlayerState FfVideoPlayer::playerState() const
{
    if (!m_pPreview)
        return Stopped;
    switch (m_pPreview->ffPreviewState()) {
    case QFFPreviewWrapper::Playing:
        return Playing;
    case QFFPreviewWrapper::Paused:
        return Paused;
    default:
        return Stopped;
    }
}

bool FfVideoPlayer::previewVolume(int& volume) const
{
    volume = m_pSound->percent();
    return m_pSound->isSoundOn();
}

void FfVideoPlayer::setPreviewVolume(bool soundOn, int volume)
{
    m_pSound->set(soundOn, volume);
}

void FfVideoPlayer::getInput3DScreenInfo(int code, bool& is3D, bool& topBottom, bool& half)
{
    const stereo::Flags flags = stereo::flagsOf(code);
    is3D = flags.is3D;
    topBottom = flags.topBottom;
    half = flags.half;
}

bool FfVideoPlayer::updatePlayRangeState()
{
    if (!m_pCurItem || !m_pInput) {
        ui->sliderPlayPos->setRange(0, 100);
        ui->sliderPlayPos->setUsableRange(0, 100);
        ui->sliderPlayPos->setValue(0);
        return true;
    }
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

void FfVideoPlayer::uninitFfPreview()
{
    delete m_pPreview;
    m_pPreview = nullptr;
}

int FfVideoPlayer::previewedVolume() const
{
    return m_pSound->scaled(m_pInput->effect.volume);
}

bool FfVideoPlayer::startFFPreview()
{
    if (!m_pPreview || !m_pCurItem || !m_pInput)
        return false;
    FfVideoModelItem* owner = m_pCurItem->outputCount(false) > 0 ? m_pCurItem : m_pCurItem->parentItem();
    const COOutput* output = owner ? owner->output(0, false) : nullptr;
    if (!output)
        return false;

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

        const bool outputFrame = output->audioOnly != 1 && output->width != 0 && output->height != 0;
        const QSize reference = outputFrame ? QSize(output->width, output->height) : sourceFrame;
        m_renderVideoSize = outputFrame
                                ? ui->wdgRender->calcVideoHint(reference, output->aspectWidth, output->aspectHeight)
                                : ui->wdgRender->calcVideoHint(sourceFrame, info.aspectNum, info.aspectDen);
        getOutput3DScreenInfo(stereo::outputOf(*m_pInput), is3D, topBottom, half);
        ui->wdgRender->setInputVideo(m_renderVideoSize, is3D, topBottom, half);

        engineSize = QSize(info.width / 8 * 8, info.height / 4 * 4);
        if (reference.width() > 0 && reference.height() > 0) {
            const double sx = double(m_renderVideoSize.width()) / reference.width();
            const double sy = double(m_renderVideoSize.height()) / reference.height();
            AVWaterMark& mark = m_pInput->waterMark;
            mark.left = int(mark.left * sx);
            mark.width = int(mark.width * sx);
            mark.top = int(mark.top * sy);
            mark.height = int(mark.height * sy);
        }
    }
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
    if (m_pPreview->ffPreviewState() == QFFPreviewWrapper::Idle)
        startFFPreview();
    m_pPreview->Play();
}

void FfVideoPlayer::onBtnPlayClicked()
{
    if (m_pCurItem)
        play();
}

void FfVideoPlayer::startPreview()
{
    if (m_pCurItem && ui->btnPlay->isEnabled())
        play();
}

void FfVideoPlayer::pausePreview()
{
    if (ui->btnPause->isEnabled() && m_pPreview)
        m_pPreview->Pause();
}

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
        CIEffect effect = m_pInput->effect;
        effect.volume = previewedVolume();
        m_pPreview->SetEffect(&effect);
    }
}

void FfVideoPlayer::onBtnOpenSnapshotFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(ZySettings::instance()->snapshotDir()));
}

void FfVideoPlayer::onBtnSnapClicked()
{
    if (m_pPreview)
        m_pPreview->Snap();
}

void FfVideoPlayer::onBtnThumbnailClicked()
{
    if (!m_pPreview)
        return;
    m_bSnapAsThumbnail = true;
    m_pPreview->Snap();
}

void FfVideoPlayer::onPlaySeekingBarPlayPosPreChanged(int)
{
    // Without a preview there is nothing to seek, and nothing may stay pending.
    m_bSeeking = m_pPreview != nullptr;
}

void FfVideoPlayer::onPlaySeekingBarPlayPosChanged(int value)
{
    // Only a user's action on a bar seeks; the values the player sets don't.
    if (m_pPreview && m_bSeeking) {
        m_pPreview->SeekPos(value);
        m_bSeeking = false;
    }
}

void FfVideoPlayer::showRunning(bool running, bool playing)
{
    const bool video = hasVideo();
    m_transport.show(running, playing, video);
    forBothBars([&](auto& form) {
        form.btnSnap->setEnabled(running && video);
        form.btnThumbnail->setEnabled(running && video);
    });
}

void FfVideoPlayer::onPreviewStarted()
{
    if (!m_pCurItem || !m_pInput)
        return;
    showRunning(true, true);
    m_pCurItem->setPlayState(FfVideoModelItem::Playing);
    emit previewStarted();
}

void FfVideoPlayer::onPreviewPaused()
{
    forBothBars([](auto& form) {
        form.btnPause->hide();
        form.btnPlay->show();
    });
    if (m_pCurItem)
        m_pCurItem->setPlayState(FfVideoModelItem::Paused);
    emit previewPaused();
}

void FfVideoPlayer::onPreviewStopped(bool failed)
{
    if (m_pFullScreenViewer)
        hideFullScreenViewer();
    if (!m_pCurItem || !m_pInput)
        return;
    updatePlayPosition(0, durationSeconds());
    showRunning(false, false);
    forBothBars([&](auto& form) { form.sliderPlayPos->setValue(int(m_pInput->trimStart)); });
    // Late frames and repaints go first, so that the start picture is what stays.
    const QPointer<FfVideoPlayer> self(this);
    QCoreApplication::processEvents();
    if (!self || !m_pCurItem)
        return;
    showStartPicture();
    m_pCurItem->setPlayState(FfVideoModelItem::Stopped);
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
    if (m_bSeeking)
        return;
    forBothBars([&](auto& form) { form.sliderPlayPos->setValue(seconds); });
    updatePlayPosition(seconds, durationSeconds());
}

void FfVideoPlayer::onGotOutputPicture()
{
    QImage picture;
    if (!m_pCurItem || !m_pPreview || !m_pPreview->retrieveOutputPicture(picture))
        return;
    m_pCurItem->saveSnapshotPicture(picture, m_bSnapAsThumbnail);
    m_bSnapAsThumbnail = false;
}

void FfVideoPlayer::onGotOutputOriginal()
{
    QImage frame;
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
    if (m_bFullScreenRender && m_pFullScreenViewer)
        m_pFullScreenViewer->onUpdateVideo(frame);
}

void FfVideoPlayer::createFullScreenViewer()
{
    if (m_pFullScreenViewer)
        return;
    m_pFullScreenViewer = new ZyVideoFullScreenViewer;
    m_pFullScreenViewer->installEventFilter(this);
    m_pFullScreenViewer->setControlBar(m_pControlBar);
    m_pFullScreenViewer->hide();
    if (const QScreen* shown = screen())
        m_pFullScreenViewer->setGeometry(shown->geometry());
}

void FfVideoPlayer::showSourceVideoFullScreen()
{
    createFullScreenViewer();
    if (!m_pPreview)
        return;
    m_pFullScreenViewer->setInputVideo(m_sourceVideoSize, false, false, false);
    m_bFullScreenSource = true;
    m_pFullScreenViewer->show();
}

void FfVideoPlayer::showRenderVideoFullScreen()
{
    createFullScreenViewer();
    if (!m_pPreview)
        return;
    m_pFullScreenViewer->setInputVideo(m_renderVideoSize, false, false, false);
    m_bFullScreenRender = true;
    m_pFullScreenViewer->show();
}

void FfVideoPlayer::hideFullScreenViewer()
{
    if (!m_pFullScreenViewer)
        return;
    m_bFullScreenSource = m_bFullScreenRender = false;
    m_pFullScreenViewer->hide();
}

void FfVideoPlayer::destroyFullScreenViewer()
{
    if (!m_pFullScreenViewer)
        return;
    hideFullScreenViewer();
    m_pFullScreenViewer->setControlBar(nullptr);
    delete m_pFullScreenViewer;
    m_pFullScreenViewer = nullptr;
}

bool FfVideoPlayer::eventFilter(QObject* watched, QEvent* event)
{
    return QFrame::eventFilter(watched, event);
}

void FfVideoPlayer::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
