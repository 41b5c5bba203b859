#pragma once

#include "ridezuzari/model/FfItemTracker.h"
#include "ridezuzari/view/FfVideoControlBar.h"

#include "raziredu/ZyPreviewTransport.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class FfVideoModel;
class FfVideoModelItem;
class QFFPreviewWrapper;
class QModelIndex;
class ZyPreviewSound;
class ZyVideoFullScreenViewer;
struct CIInput;

namespace Ui {
class FfVideoPlayer;
}

/// An embeddable preview of one task: the rendered picture, a position bar, transport, sound and snapshot buttons,
/// and a full-screen viewer with its own control bar.
///
/// A host binds it to a task with setCurrentItem() and drives it with startPreview(), pausePreview() and
/// stopPreview(). The engine's preview object is made on the first play and discarded whenever the task changes or
/// the preview is stopped through stopPreview(); what it reports arrives on the GUI thread. The player tells the task
/// its play state, which the task list shows.
class FfVideoPlayer : public QFrame {
    Q_OBJECT

public:
    enum PlayerState { Stopped = 0, Playing = 1, Paused = 2 };

    explicit FfVideoPlayer(QWidget* parent = nullptr);
    ~FfVideoPlayer() override;

    bool setCurrentItem(const QModelIndex& index);
    PlayerState playerState() const;
    /// The volume slider's value; the result says whether sound is on.
    bool previewVolume(int& volume) const;
    void setPreviewVolume(bool soundOn, int volume);

    /// How a 3D layout code packs a frame: (is 3D, top and bottom, half). Anything but the four layouts is 2D.
    static void getInput3DScreenInfo(int code, bool& is3D, bool& topBottom, bool& half);
    static void getOutput3DScreenInfo(int code, bool& is3D, bool& topBottom, bool& half)
    {
        getInput3DScreenInfo(code, is3D, topBottom, half);
    }

public slots:
    void startPreview();
    void pausePreview();
    void stopPreview();

signals:
    void previewStarted();
    void previewPaused();
    void previewStopped(bool failed);

protected:
    bool initFFPreview();
    void uninitFfPreview();
    bool startFFPreview();
    bool updatePlayRangeState();
    void updatePlayPosition(int current, int total);
    void createFullScreenViewer();
    void showSourceVideoFullScreen();
    void showRenderVideoFullScreen();
    void destroyFullScreenViewer();
    void retranslateUi() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void onBtnPlayClicked();
    void onBtnPauseClicked();
    void onBtnStepFrameClicked();
    void onBtnStopClicked();
    void onBtnSpeakerOnClicked();
    void onBtnSpeakerOffClicked();
    void onPreviewVolumeChanged();
    void onBtnOpenSnapshotFolder();
    void onBtnSnapClicked();
    void onBtnThumbnailClicked();
    void onPlaySeekingBarPlayPosPreChanged(int);
    void onPlaySeekingBarPlayPosChanged(int value);
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool failed);
    void onProgressChanged(int seconds);
    void onGotOutputPicture();
    void onGotOutputOriginal();
    void onGotOutputRender();
    void hideFullScreenViewer();

private:
    bool hasVideo() const;
    int durationSeconds() const;
    /// The task's volume as the preview plays it: 0 while muted, else scaled by the slider.
    int previewedVolume() const;
    /// Plays the current task, starting the engine when it is idle.
    void play();
    /// Both sets of buttons, the form's and the full-screen bar's, in the stopped or the running form.
    void showRunning(bool running, bool playing);
    void showStartPicture();
    /// Runs `apply` on the form and on the full-screen bar's, which hold the same controls by the same names.
    template <class Apply> void forBothBars(Apply apply);
    /// The task went (its row, its model or the task itself): the player lets go of it and of its record first.
    void onTaskLost();

    std::unique_ptr<Ui::FfVideoPlayer> ui;
    QFFPreviewWrapper* m_pPreview = nullptr;
    FfItemTracker m_task; ///< The current task, borrowed from its model.
    bool m_bSeeking = false;
    bool m_bSnapAsThumbnail = false;
    ZyVideoFullScreenViewer* m_pFullScreenViewer = nullptr;
    FfVideoControlBar* m_pControlBar = nullptr;
    QSize m_sourceVideoSize{-1, -1};
    QSize m_renderVideoSize{-1, -1};
    CIInput* m_pInput = nullptr;
    bool m_bFullScreenSource = false;
    bool m_bFullScreenRender = false;
    ZyPreviewSound* m_pSound = nullptr;
    ZyPreviewTransport m_transport;
};

template <class Apply> void FfVideoPlayer::forBothBars(Apply apply)
{
    apply(*ui);
    apply(*m_pControlBar->ui);
}
