// The clip dialog's preview of the whole source: the engine, the transport and position bar, the sound and the log.

#include "ridezuzari/editing/FfTrimEditDialog.h"

#include "ridezuzari/editing/EngineLog.h"
#include "ridezuzari/editing/FfTrimPieceListView.h"
#include "ridezuzari/editing/FfTrimPieceWidget.h"

#include "raziredu/ZyClockText.h"
#include "raziredu/ZyPreviewSound.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_FfTrimEditDialog.h"

#include <QTimer>

// Builds the engine on the first call. While m_pPreview is set, a further call changes nothing and
// returns true; otherwise the result is what Init answers.
bool FfTrimEditDialog::initFfPreview()
{
    if (m_pPreview)
        return true;
    m_pPreview = new QFFPreviewWrapper(this);
    // The slots are connected before Init, so that log text or a frame sent while the engine
    // starts already finds them.
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputRender, this, &FfTrimEditDialog::onGotOutputOriginal);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputLog, this, &FfTrimEditDialog::onGotOutputLog);
    connect(m_pPreview, &QFFPreviewWrapper::seekDone, this, &FfTrimEditDialog::onSeekDone);
    connect(m_pPreview, &QFFPreviewWrapper::previewStarted, this, &FfTrimEditDialog::onPreviewStarted);
    connect(m_pPreview, &QFFPreviewWrapper::previewPaused, this, &FfTrimEditDialog::onPreviewPaused);
    connect(m_pPreview, &QFFPreviewWrapper::previewStopped, this, &FfTrimEditDialog::onPreviewStopped);
    connect(m_pPreview, &QFFPreviewWrapper::progressChanged, this, &FfTrimEditDialog::onProgressChanged);

    // The whole source as it is, without the task's edits.
    CIInput& input = *m_pInput;
    const AVFileMediaInfo& info = input.mediaInfo;
    input.effect.brightness = input.effect.contrast = input.effect.hue = input.effect.saturation = 0;
    input.effect.volume = 256;
    input.effect.deinterlace = info.interlaced;
    input.crop = {0, 0, info.width, info.height};
    input.zoomMode = zoom::Letterbox;
    input.waterMark.file = {};
    input.waterMark.transparency = 50;
    input.video3D.inputType = input.video3D.outputType = input.video3D.depth = input.video3D.switchLR = 0;
    input.partMask = 0x7001E;

    // Trim and volume are changed for the Init call only. With both trims at 0 the engine gets the
    // whole source, and the dialog's own values go back into m_pInput afterwards. The stored
    // volume must stay unscaled, because onPreviewVolumeChanged scales it again on its way to the
    // engine.
    const double trimStart = input.trimStart, trimLength = input.trimLength;
    const int volume = input.effect.volume;
    input.trimStart = input.trimLength = 0;
    input.effect.volume = m_pSound->scaled(volume);
    // Without video these small sizes go to Init as they are.
    QSize display(100, 100), source(100, 100);
    if (hasVideo()) {
        display = m_pUi->wdgOrgVideo->calcVideoHint(QSize(info.width, info.height), info.aspectNum, info.aspectDen);
        m_pUi->wdgOrgVideo->setInputVideo(display, false, false, false);
        source = QFFPreviewWrapper::engineSizeOf(info);
    }
    const bool ok = m_pPreview->Init(hasVideo(), display, display, source, false, window()->winId(), &input);
    m_pPreview->PauseAfterPlay();
    input.trimStart = trimStart;
    input.trimLength = trimLength;
    input.effect.volume = volume;
    updatePiecesInfo();
    return ok;
}

// The order matters. With the signals cut first, the stop cannot reach onPreviewStopped, which
// would change the buttons and ask for a restart. The member is null before the engine's
// destructor runs, so the null tests in the other methods already hold by then.
void FfTrimEditDialog::uninitFfPreview()
{
    if (!m_pPreview)
        return;
    disconnect(m_pPreview, nullptr, this, nullptr);
    m_pPreview->Stop();
    delete std::exchange(m_pPreview, nullptr);
}

// The transport clicks only pass a command on. The buttons change when the engine reports back
// through onPreviewStarted, onPreviewPaused or onPreviewStopped.
void FfTrimEditDialog::onBtnPlayClicked()
{
    if (m_pPreview)
        m_pPreview->Play();
}

void FfTrimEditDialog::onBtnPauseClicked()
{
    if (m_pPreview)
        m_pPreview->Pause();
}

void FfTrimEditDialog::onBtnStepFrameClicked()
{
    if (m_pPreview)
        m_pPreview->SeekNext();
}

void FfTrimEditDialog::onBtnStopClicked()
{
    if (m_pPreview)
        m_pPreview->Stop();
}

void FfTrimEditDialog::onPreviewStarted()
{
    m_transport.show(true, true, hasVideo());
}

void FfTrimEditDialog::onPreviewPaused()
{
    m_transport.show(true, false, hasVideo());
}

void FfTrimEditDialog::onPreviewStopped(bool)
{
    m_transport.show(false, false, hasVideo());
    // A stop of any kind ends the playing of a section. The flag has to fall before the call
    // below, which reads it to free the list's buttons.
    m_bPlaySection = false;
    updatePieceCtrlButtonState();
    // Not from inside the engine's own signal: the restart waits for the events of the stop.
    QTimer::singleShot(1, this, &FfTrimEditDialog::postPreviewStopped);
}

// Runs a moment after the stop, so the engine may be gone by now. The display goes back to 0
// unless the user is just moving the bar.
void FfTrimEditDialog::postPreviewStopped()
{
    if (!m_pPreview)
        return;
    m_pPreview->PauseAfterPlay();
    if (!m_bUserSeeking)
        updatePlayPosition(0, duration());
    updateBtnTrimStartEndState(0);
}

void FfTrimEditDialog::onBtnPlayTrimClicked()
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!m_pPreview || !row)
        return;
    // Until onPreviewStopped clears it, this flag locks the buttons that change the list and makes
    // onProgressChanged watch for the row's end.
    m_bPlaySection = true;
    updatePieceCtrlButtonState();
    m_pPreview->SeekPos(row->trimStart());
    // Shows the new position without waiting for the engine's report. This also turns off the
    // split button, which updatePieceCtrlButtonState leaves alone.
    onProgressChanged(row->trimStart());
    QTimer::singleShot(1, this, &FfTrimEditDialog::postBtnPlayTrimClicked);
}

void FfTrimEditDialog::onProgressChanged(int position)
{
    // During a user's seek the bar keeps the user's position, while the trim buttons below still
    // follow the engine.
    if (!m_bUserSeeking)
        updatePlayPosition(position, duration());
    updateBtnTrimStartEndState(position);
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    // Ends a section at the current row's end: for a row from 10 to 25 a report of 24 plays on and
    // 25 stops. Ordinary playback runs past the mark.
    if (m_bPlaySection && row && position >= row->trimEnd() && m_pPreview)
        m_pPreview->Stop();
}

void FfTrimEditDialog::onTrimSeekingBarPlayPosPreChanged(int)
{
    // An action that leaves the value brings no change to end the seek.
    m_bUserSeeking = m_pPreview && m_pUi->trimSeekingBar->isMovePending();
}

// A seek follows only if the slot above marked a move by the user. A value set by
// updatePlayPosition during playback must not turn into a seek.
void FfTrimEditDialog::onTrimSeekingBarPlayPosChanged(int value)
{
    if (m_pPreview && m_bUserSeeking) {
        m_pPreview->SeekPos(value);
        m_bUserSeeking = false;
    }
}

void FfTrimEditDialog::updatePlayPosition(int position, int total)
{
    m_pUi->trimSeekingBar->setValue(position);
    m_pUi->labelCurrentTime->setText(zyClockText(position));
    m_pUi->labelTotalTime->setText(zyClockText(total));
}

// Each speaker button is named for the state it ends, not for the one it brings.
void FfTrimEditDialog::onBtnSpeakerOnClicked()
{
    m_pSound->setSoundOn(false);
}

void FfTrimEditDialog::onBtnSpeakerOffClicked()
{
    m_pSound->setSoundOn(true);
}

void FfTrimEditDialog::onPreviewVolumeChanged()
{
    if (!m_pPreview)
        return;
    // The scaled volume goes into a copy. Written back to m_pInput, it would be scaled once more
    // at the next change.
    CIEffect effect = m_pInput->effect;
    effect.volume = m_pSound->scaled(effect.volume);
    m_pPreview->SetEffect(&effect);
}

// Gives the percentage through the reference and the on/off state as the result; setPreviewVolume
// takes the same pair back.
bool FfTrimEditDialog::previewVolume(int& volume) const
{
    volume = m_pSound->percent();
    return m_pSound->isSoundOn();
}

void FfTrimEditDialog::setPreviewVolume(bool soundOn, int volume)
{
    m_pSound->set(soundOn, volume);
}

void FfTrimEditDialog::onGotOutputLog(const QString& text)
{
    enginelog::append(m_logFile, text);
}
