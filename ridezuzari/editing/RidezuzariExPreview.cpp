// The edit panel's live preview, its play controls and the information labels.

#include "ridezuzari/editing/RidezuzariEx.h"

#include "ridezuzari/editing/FfCropEditor.h"
#include "ridezuzari/editing/FfWatermarkEditor.h"

#include "vavuridu/DisplayRatio.h"

#include "raziredu/ZyClockText.h"
#include "raziredu/ZyPreviewSound.h"
#include "raziredu/ZyVideoOperationViewer.h"

#include "framework/ZyResourceMgr.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_RidezuzariEx.h"

namespace {

// Adds the space itself, so the label texts can end at their colon.
QString withValue(const QString& label, const QString& value)
{
    return label + " " + value;
}

} // namespace

// Creates the preview once. A later call finds it and returns before the connects, which would
// otherwise deliver each signal twice. Playing needs startFFPreview as well, which gives the
// wrapper its input and sizes.
bool RidezuzariEx::initFFPreview()
{
    if (m_pPreview)
        return true;
    m_pPreview = new QFFPreviewWrapper(this);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputOriginal, this, &RidezuzariEx::onGotOutputOriginal);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputRender, this, &RidezuzariEx::onGotOutputRender);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputLog, this, &RidezuzariEx::gotOutputLog);
    connect(m_pPreview, &QFFPreviewWrapper::previewStarted, this, &RidezuzariEx::onPreviewStarted);
    connect(m_pPreview, &QFFPreviewWrapper::previewPaused, this, &RidezuzariEx::onPreviewPaused);
    connect(m_pPreview, &QFFPreviewWrapper::previewStopped, this, &RidezuzariEx::onPreviewStopped);
    connect(m_pPreview, &QFFPreviewWrapper::progressChanged, this, &RidezuzariEx::onProgressChanged);
    return true;
}

// Disconnecting first keeps signals sent during destruction away from the panel. std::exchange
// sets the member to null before the delete runs, so code that tests m_pPreview meanwhile finds no
// preview.
void RidezuzariEx::uninitFfPreview()
{
    if (!m_pPreview)
        return;
    disconnect(m_pPreview, nullptr, this, nullptr);
    delete std::exchange(m_pPreview, nullptr);
}

// Stops while the connections still stand, so a previewStopped sent directly from Stop can reset
// the play controls.
void RidezuzariEx::stopAndReleasePreview()
{
    if (m_pPreview)
        m_pPreview->Stop();
    uninitFfPreview();
}

// Puts preview values into the shared input for the length of Init, then restores the user's
// volume and watermark whether Init succeeded or not. An early return between the two would leave
// the scaled values in the settings.
bool RidezuzariEx::startFFPreview()
{
    if (!m_pPreview || !m_pOutput)
        return false;
    CIInput& input = *m_pInput;
    const int volume = input.effect.volume;
    input.effect.volume = m_pSound->scaled(volume);
    const AVWaterMark mark = input.waterMark;
    const bool video = input.mediaInfo.videoCount != 0;
    if (video) {
        // The watermark's place is in the output frame; the preview renders at the viewer's size.
        const bool audioOnly = m_pOutput->audioOnly == 1;
        const QSize frame = audioOnly ? QSize(input.mediaInfo.width, input.mediaInfo.height)
                                      : QSize(m_pOutput->width, m_pOutput->height);
        // A frame 1920 wide in a viewer 480 wide gives 0.25; a frame of no size falls back to 1.0.
        // The scales stay in the members, because onWatermarkSettingChanged uses them for edits
        // made while the preview runs.
        m_dMarkScaleX = frame.width() > 0 ? double(m_outViewSize.width()) / frame.width() : 1.0;
        m_dMarkScaleY = frame.height() > 0 ? double(m_outViewSize.height()) / frame.height() : 1.0;
        input.waterMark = m_pMark->scaled(m_dMarkScaleX, m_dMarkScaleY);
    }
    const bool ok =
        m_pPreview->Init(video, m_orgViewSize, m_outViewSize, m_engineSize, false, window()->winId(), &input);
    input.effect.volume = volume;
    if (video)
        input.waterMark = mark;
    return ok;
}

void RidezuzariEx::onBtnPlayClicked()
{
    initFFPreview();
    // Only an idle preview is initialised. In other states Play goes on with what the earlier Init
    // set up, and the mark scales stay as they were.
    if (m_pPreview->ffPreviewState() == QFFPreviewWrapper::Idle)
        startFFPreview();
    m_pPreview->Play();
}

// The button's enabled state decides, so a call from code can start playing only when the user
// could.
void RidezuzariEx::startPreview()
{
    if (ui->btnPlay->isEnabled())
        onBtnPlayClicked();
}

void RidezuzariEx::pausePreview()
{
    if (ui->btnPause->isEnabled() && m_pPreview)
        m_pPreview->Pause();
}

void RidezuzariEx::stopPreview()
{
    if (ui->btnStop->isEnabled() && m_pPreview)
        m_pPreview->Stop();
}

void RidezuzariEx::onBtnPauseClicked()
{
    if (m_pPreview)
        m_pPreview->Pause();
}

void RidezuzariEx::onBtnStepFrameClicked()
{
    if (m_pPreview)
        m_pPreview->SeekNext();
}

void RidezuzariEx::onBtnStopClicked()
{
    if (m_pPreview)
        m_pPreview->Stop();
}

// The button stands for the present state, not the action: a click on the "on" speaker turns the
// sound off.
void RidezuzariEx::onBtnSpeakerOnClicked()
{
    m_pSound->setSoundOn(false);
}

void RidezuzariEx::onBtnSpeakerOffClicked()
{
    m_pSound->setSoundOn(true);
}

// The crop editor is asked first and the watermark editor only if it declines. A true result stops
// the event from reaching the watched object.
bool RidezuzariEx::eventFilter(QObject* watched, QEvent* event)
{
    return m_pCrop->takesKey(watched, event) || m_pMark->takesKey(watched, event) ||
           QFrame::eventFilter(watched, event);
}

void RidezuzariEx::onPreviewStarted()
{
    if (m_task.item())
        m_transport.show(true, true, m_pInput->mediaInfo.videoCount != 0);
}

void RidezuzariEx::onPreviewPaused()
{
    m_transport.show(true, false, m_pInput->mediaInfo.videoCount != 0);
}

// Goes back to the trim start, not to 0. Viewers showing the static picture are not cleared, and
// the original viewer's state decides for both.
void RidezuzariEx::onPreviewStopped(bool)
{
    updatePlayPosition(int(m_pInput->trimStart), int(m_pInput->mediaInfo.duration));
    m_transport.show(false, false, false);
    if (!ui->frmOrgVideoViewer->isShowStaticPicture()) {
        ui->frmOrgVideoViewer->clearVideo();
        ui->frmOutVideoViewer->clearVideo();
    }
}

void RidezuzariEx::onProgressChanged(int seconds)
{
    // Progress is ignored during a seek, or it would pull the bar away from the position the user
    // is choosing.
    if (!m_bSeeking)
        updatePlayPosition(seconds, int(m_pInput->mediaInfo.duration));
}

void RidezuzariEx::onPlaySeekingBarPlayPosPreChanged(int)
{
    // An action that leaves the value brings no change to end the seek.
    m_bSeeking = m_pPreview && ui->playSeekingBar->isMovePending();
}

// m_bSeeking tells the user's move from the setValue calls in updatePlayPosition; without it,
// ordinary progress could make the preview seek. Clearing it lets progress move the bar again.
void RidezuzariEx::onPlaySeekingBarPlayPosChanged(int value)
{
    if (m_pPreview && m_bSeeking) {
        m_pPreview->SeekPos(value);
        m_bSeeking = false;
    }
}

void RidezuzariEx::onGotOutputOriginal()
{
    QImage frame;
    if (m_pPreview && m_pPreview->retrieveOutputOriginal(frame))
        ui->frmOrgVideoViewer->onUpdateVideo(frame);
}

void RidezuzariEx::onGotOutputRender()
{
    QImage frame;
    if (m_pPreview && m_pPreview->retrieveOutputRender(frame))
        ui->frmOutVideoViewer->onUpdateVideo(frame);
}

void RidezuzariEx::updatePlayPosition(int current, int total)
{
    ui->playSeekingBar->setValue(current);
    ui->labelPlayPosition->setText(QString("%1/%2").arg(zyClockText(current), zyClockText(total)));
}

// The percentage is filled in even when the sound is off; the return value tells only whether it
// is on.
bool RidezuzariEx::previewVolume(int& volume) const
{
    volume = m_pSound->percent();
    return m_pSound->isSoundOn();
}

void RidezuzariEx::setPreviewVolume(bool soundOn, int volume)
{
    m_pSound->set(soundOn, volume);
}

// Sends the effect again because its volume depends on m_pSound. No edit signal follows, as the
// stored settings are unchanged.
void RidezuzariEx::onPreviewVolumeChanged()
{
    sendEffect();
}

// Sets the viewers' frames, zones and pictures and the three sizes that startFFPreview passes to
// Init. m_pInput and m_pOutput must be set. The sizes start at 100x100, so an input without video
// still has usable ones.
void RidezuzariEx::setupViewers()
{
    m_orgViewSize = m_outViewSize = m_engineSize = QSize(100, 100);
    ZyVideoOperationViewer& org = *ui->frmOrgVideoViewer;
    ZyVideoOperationViewer& out = *ui->frmOutVideoViewer;
    org.reset();
    out.reset();
    const AVFileMediaInfo& info = m_pInput->mediaInfo;
    const bool video = info.videoCount != 0;
    const QSize source(info.width, info.height);
    const bool audioOnly = m_pOutput->audioOnly == 1;
    if (video) {
        m_orgViewSize = ZyVideoViewer::calcVideoHint(out.width(), source, info.aspectNum, info.aspectDen);
        const stereo::Flags in = stereo::flagsOf(m_pInput->video3D.inputType);
        org.setInputVideo(m_orgViewSize, in.is3D, in.topBottom, in.half);
        const CICrop& crop = m_pInput->crop;
        org.setLogicVideo(source, info.aspectNum, info.aspectDen, QRect(crop.left, crop.top, crop.width, crop.height),
                          QSize(16, 16));
        m_pCrop->keepAspectRatio(true);
        m_engineSize = QFFPreviewWrapper::engineSizeOf(info);
    }
    // With m_bViaChild set, the output viewer gets a frame even if the input has no video, unless
    // the output is audio only.
    if (video || (m_bViaChild && !audioOnly)) {
        const stereo::Flags flags = stereo::flagsOf(stereo::outputOf(*m_pInput));
        const AVWaterMark& mark = m_pInput->waterMark;
        const QRect zone(mark.left, mark.top, mark.width, mark.height);
        // An audio-only output has no frame of its own to show, so the source's size and aspect
        // ratio stand in.
        const QSize frame = audioOnly ? source : QSize(m_pOutput->width, m_pOutput->height);
        const int num = audioOnly ? info.aspectNum : m_pOutput->aspectWidth;
        const int den = audioOnly ? info.aspectDen : m_pOutput->aspectHeight;
        m_outViewSize = out.calcVideoHint(frame, num, den);
        out.setInputVideo(m_outViewSize, flags.is3D, flags.topBottom, flags.half);
        out.setLogicVideo(frame, num, den, zone, QSize(16, 16));
    }
    out.setMaskUnfocusZone(false);
    if (video) {
        org.setShowFocusZone(true);
        out.setShowFocusZone(m_watermarkHelper.enabled);
        org.setShowStaticPicture(false, {});
        out.setShowStaticPicture(false, {});
    } else {
        org.setShowFocusZone(false);
        out.setShowFocusZone(false);
        const QString picture = ZyResourceMgr::instance()->previewAudioPicturePath("audiopreview_edit.png");
        org.setShowStaticPicture(true, picture);
        // An output viewer that got its frame above shows no static picture over it.
        out.setShowStaticPicture(!(m_bViaChild && !audioOnly), picture);
    }
}

void RidezuzariEx::updateOriginalInfo(const CIInput* input)
{
    const bool video = input && input->mediaInfo.videoCount != 0;
    const AVFileMediaInfo* info = input ? &input->mediaInfo : nullptr;
    ui->labelOrgResolution->setText(
        withValue(tr("Resolution:"), video ? QString("%1*%2").arg(info->width).arg(info->height) : QString("-")));
    ui->labelOrgAspectRatio->setText(
        withValue(tr("Aspect Ratio:"), video && info->aspectNum != 0 && info->aspectDen != 0
                                           ? QString("%1:%2").arg(info->aspectNum).arg(info->aspectDen)
                                           : QString("-")));
    QString channels = "-";
    if (input && input->audioStreamId != CIInput::NoStream) {
        // The count is limited to MaxStreams, so a larger audioCount can't carry the loop past the
        // array. With no matching stream the label keeps its dash.
        for (int i = 0; i < std::clamp(info->audioCount, 0, AVFileMediaInfo::MaxStreams); ++i) {
            if (info->audioStreams[i].streamId == input->audioStreamId) {
                channels = QString::number(info->audioStreams[i].channels);
                break;
            }
        }
    }
    ui->labelOrgChannels->setText(withValue(tr("Channels:"), channels));
}

bool RidezuzariEx::reduceRatio(int& a, int& b)
{
    return displayratio::reduce(a, b);
}

// A null or audio-only output shows dashes for the picture values, while the channel count needs
// only an output. A null input counts as not stereo.
void RidezuzariEx::updateOutputInfo(const CIInput* input, const COOutput* output)
{
    QString resolution = "-", eye = "-", aspect = "-";
    if (output && output->audioOnly != 1) {
        const int code = input ? stereo::outputOf(*input) : stereo::None;
        QSize frame(output->width, output->height), eyes = frame;
        if (code != stereo::None) {
            // eyes keeps the plain output size from before this call. For side-by-side half at
            // 1920x1080 each eye is 960x1080, for top-bottom half 1920x540; other stereo codes
            // give each eye the full size.
            frame = stereo::frameSize(frame, code);
            if (code == stereo::SideBySideHalf)
                eyes.setWidth(output->width / 2);
            else if (code == stereo::TopBottomHalf)
                eyes.setHeight(output->height / 2);
            eye = QString("%1*%2").arg(eyes.width()).arg(eyes.height());
        }
        resolution = QString("%1*%2").arg(frame.width()).arg(frame.height());
        int a = output->aspectWidth, b = output->aspectHeight;
        // With no aspect ratio set, the label uses the output's width and height, reduced in
        // place.
        if (a == 0 || b == 0) {
            a = output->width;
            b = output->height;
            reduceRatio(a, b);
        }
        aspect = QString("%1:%2").arg(a).arg(b);
    }
    ui->labelOutResolution->setText(withValue(tr("Resolution:"), resolution));
    ui->labelOutLREyeResolution->setText(withValue(tr("Left/Right Eye Size:"), eye));
    ui->labelOutAspectRatio->setText(withValue(tr("Aspect Ratio:"), aspect));
    ui->labelOutChannels->setText(
        withValue(tr("Channels:"), output ? QString::number(output->channels) : QString("-")));
}
