// The player's structure: set-up, the task it is bound to and that task's model, the sound, snapshots and the
// full-screen viewer.

#include "ridezuzari/view/FfVideoPlayer.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoModelItem.h"
#include "ui_FfVideoControlBar.h"
#include "ui_FfVideoPlayer.h"

#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "raziredu/ZyPreviewSound.h"
#include "raziredu/ZyVideoFullScreenViewer.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

// The control bar is made without a parent, since it is shown in the full-screen viewer and not in
// this frame. The destructor deletes it.
FfVideoPlayer::FfVideoPlayer(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::FfVideoPlayer>()), m_pControlBar(new FfVideoControlBar)
{
    ui->setupUi(this);
    ui->wdgRender->setMinimumSize(320, 0);
    ui->wdgSource->setMinimumSize(320, 0);
    ui->frmRender->show();
    ui->frmSource->hide();
    ui->wdgRender->setShowStaticPicture(true, ZyResourceMgr::instance()->previewInitPictruePath());

    // The form and the full-screen bar name their controls alike, so one generic lambda sets up
    // both. The values are set before the second pass connects the signals, so none of them
    // reaches a slot.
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
    // Play stays off until setCurrentItem() binds a task that has an input record.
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
        connect(form.btnSpeakerOn, &QToolButton::clicked, this, &FfVideoPlayer::onBtnSpeakerOnClicked);
        connect(form.btnSpeakerOff, &QToolButton::clicked, this, &FfVideoPlayer::onBtnSpeakerOffClicked);
        connect(form.btnSnapFolder, &QToolButton::clicked, this, &FfVideoPlayer::onBtnOpenSnapshotFolder);
        connect(form.btnSnap, &QToolButton::clicked, this, &FfVideoPlayer::onBtnSnapClicked);
        connect(form.btnThumbnail, &QToolButton::clicked, this, &FfVideoPlayer::onBtnThumbnailClicked);
        // Qt sends actionTriggered for a user's action before the slider's value changes, and
        // valueChanged after it. Setting the value from code sends valueChanged alone.
        connect(form.sliderPlayPos, &QSlider::actionTriggered, this, &FfVideoPlayer::onPlaySeekingBarPlayPosPreChanged);
        connect(form.sliderPlayPos, &QSlider::valueChanged, this, &FfVideoPlayer::onPlaySeekingBarPlayPosChanged);
    });
    // The full-screen bar's sound controls follow the form's, from 0 to 100, which are the ones that count.
    Ui::FfVideoControlBar& bar = *m_pControlBar->ui;
    // The sound object leaves button clicks to this class, which is why the speaker buttons of
    // both bars are connected to slots above.
    m_pSound = new ZyPreviewSound(ui->btnSpeakerOn, ui->btnSpeakerOff, ui->previewVolume, this,
                                  ZyPreviewSound::Clicks::LeftToOwner);
    m_pSound->mirror(bar.btnSpeakerOn, bar.btnSpeakerOff, bar.previewVolume);
    connect(m_pSound, &ZyPreviewSound::changed, this, &FfVideoPlayer::onPreviewVolumeChanged);
    connect(bar.btnRestore, &QToolButton::clicked, this, &FfVideoPlayer::hideFullScreenViewer);

    ui->wdgSource->installEventFilter(this);
    ui->wdgRender->installEventFilter(this);
    connect(&m_task, &FfItemTracker::lost, this, &FfVideoPlayer::onTaskLost);
}

FfVideoPlayer::~FfVideoPlayer()
{
    // Must come first: it detaches the control bar from the viewer, so that the bar is still there
    // to be deleted, exactly once, on the next line.
    destroyFullScreenViewer();
    delete m_pControlBar;
    // Frees only the form's structure of pointers. The widgets are children of this frame and go
    // with its base class.
    ui.reset();
    delete m_pPreview;
}

bool FfVideoPlayer::hasVideo() const
{
    return m_pInput && m_pInput->mediaInfo.videoCount != 0;
}

// Any fraction is cut off, so 12.9 would count as 12. Without a record the length is 0.
int FfVideoPlayer::durationSeconds() const
{
    return m_pInput ? int(m_pInput->mediaInfo.duration) : 0;
}

// Binds the player to another task, or to none when the index is invalid or belongs to another
// model. The old preview is stopped and released before the task and record change, so it never
// runs against the new ones.
bool FfVideoPlayer::setCurrentItem(const QModelIndex& index)
{
    const auto* model = qobject_cast<const FfVideoModel*>(index.model());
    FfVideoModelItem* item =
        model && index.row() >= 0 && index.column() >= 0 ? model->itemByModelIndex(index) : nullptr;
    // An enabled Stop button serves as the sign that there is playback to stop.
    if (ui->btnStop->isEnabled() && m_pPreview)
        m_pPreview->Stop();
    uninitFfPreview();

    m_task.setItem(item);
    m_bSeeking = false;
    // Drops a thumbnail request still open for the old task; the new task's first snapshot would
    // otherwise be saved as its thumbnail.
    m_bSnapAsThumbnail = false;
    showStartPicture();
    m_pInput = item ? item->input() : nullptr;
    ui->btnPlay->setEnabled(m_pInput != nullptr);
    // Has to follow the assignment of m_pInput, because durationSeconds() reads the length from
    // it.
    updatePlayPosition(0, durationSeconds());
    updatePlayRangeState();
    return true;
}

void FfVideoPlayer::onTaskLost()
{
    // The record is the task's: nothing reads it from here on, not even a stop that the engine reports at once.
    m_pInput = nullptr;
    // The empty index takes the normal path with no item: the preview is released, the start
    // picture returns and Play is disabled.
    setCurrentItem({});
}

FfVideoPlayer::PlayerState FfVideoPlayer::playerState() const
{
    // Having no preview counts as Stopped, and so does every engine state other than Playing and
    // Paused, so callers need no case of their own for either.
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

// The result tells whether the sound is on. The volume is filled in either case, so a muted player
// still reports its percentage.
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

void FfVideoPlayer::onBtnSpeakerOnClicked()
{
    // The button shows the present state, not the action: a click on "speaker on" turns the sound
    // off, and the other button turns it on.
    m_pSound->setSoundOn(false);
}

void FfVideoPlayer::onBtnSpeakerOffClicked()
{
    m_pSound->setSoundOn(true);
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
    // Set before Snap(), because the picture is handled in onGotOutputPicture(), which reads the
    // flag to tell a thumbnail from a plain snapshot. Setting it later could miss a picture that
    // arrives during the call.
    m_bSnapAsThumbnail = true;
    m_pPreview->Snap();
}

void FfVideoPlayer::onGotOutputPicture()
{
    QImage picture;
    if (!m_task.item() || !m_pPreview || !m_pPreview->retrieveOutputPicture(picture))
        return;
    m_task.item()->saveSnapshotPicture(picture, m_bSnapAsThumbnail);
    // The request covers one picture; the next snapshot is a plain one again.
    m_bSnapAsThumbnail = false;
}

void FfVideoPlayer::createFullScreenViewer()
{
    // The viewer is made on first use and then kept, hidden between uses, until the player is
    // destroyed. It has no parent, so destroyFullScreenViewer() must delete it.
    if (m_pFullScreenViewer)
        return;
    m_pFullScreenViewer = new ZyVideoFullScreenViewer;
    m_pFullScreenViewer->installEventFilter(this);
    connect(m_pFullScreenViewer, &ZyVideoFullScreenViewer::escapePressed, this, &FfVideoPlayer::hideFullScreenViewer);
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
    // The flag records which of the two pictures the viewer shows. It is set before the viewer
    // appears, and hideFullScreenViewer() clears both flags.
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
    // The bar belongs to the player, so the viewer has to let go of it before being deleted; a bar
    // still held as the viewer's child would be deleted along with it.
    m_pFullScreenViewer->setControlBar(nullptr);
    delete m_pFullScreenViewer;
    m_pFullScreenViewer = nullptr;
}

bool FfVideoPlayer::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on a picture shows it on the whole screen, and one there brings it back.
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Until the viewer exists its pointer is null, which no watched object equals, so the last
        // branch can't match by accident. The event is not swallowed: the base call lets it go on
        // to the widget.
        if (watched == ui->wdgRender)
            showRenderVideoFullScreen();
        else if (watched == ui->wdgSource)
            showSourceVideoFullScreen();
        else if (watched == m_pFullScreenViewer)
            hideFullScreenViewer();
    }
    return QFrame::eventFilter(watched, event);
}

void FfVideoPlayer::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
