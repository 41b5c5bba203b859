// The single-task panel's live preview: the two viewers, the engine, the transport and the position bar.

#include "ridezuzari/editing/Ridezuzari.h"

#include "ridezuzari/editing/FfCropEditor.h"
#include "ridezuzari/editing/FfWatermarkEditor.h"

#include "raziredu/ZyClockText.h"
#include "raziredu/ZyPreviewSound.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_Ridezuzari.h"

void Ridezuzari::UpdatePlayPos(int position, int total)
{
    Ui::Ridezuzari& ui = *m_pUi;
    ui.trimSeekingBar->setValue(position);
    ui.labelCurrentTime->setText(zyClockText(position));
    ui.labelTotalTime->setText(zyClockText(total));
    // Each button is usable only where the position would leave a selection. With a trim from 10
    // to 40, position 5 allows a new start only, 25 allows both and 50 a new end only.
    ui.btnTrimEnd->setEnabled(trimStart() < position);
    ui.btnTrimStart->setEnabled(position < trimEnd());
}

// Marks the start of a seek by the user. Until on_playPosChanged() ends it, onProgressChanged()
// leaves the bar alone, so playback can't pull it away from the chosen place.
void Ridezuzari::on_playPosPreChanged(int)
{
    // An action that leaves the value brings no change to end the seek.
    m_bSeeking = m_pPreview && m_pUi->trimSeekingBar->isMovePending();
}

void Ridezuzari::on_playPosChanged(int value)
{
    // The bar's value also changes with each progress update. Those come without the seek mark and
    // must not be sent back to the engine as seeks.
    if (m_pPreview && m_bSeeking) {
        m_pPreview->SeekPos(value);
        // Cleared after the seek, so that progress signalled from within SeekPos() is still
        // ignored.
        m_bSeeking = false;
    }
}

void Ridezuzari::onProgressChanged(int seconds)
{
    if (!m_bSeeking)
        UpdatePlayPos(seconds, duration());
}

// Prepares both viewers and hands back the picture sizes that InitFFPreview() passes to the
// engine. The crop rectangle is given in source pixels, the watermark's in pixels of the output
// frame.
void Ridezuzari::setupViewers(QSize& sourceView, QSize& renderView)
{
    Ui::Ridezuzari& ui = *m_pUi;
    const AVFileMediaInfo& info = m_pInput->mediaInfo;
    const QSize source(info.width, info.height);
    const CICrop& crop = m_pInput->crop;
    const AVWaterMark& mark = m_pInput->waterMark;
    sourceView = ui.wdgOrgVideo->calcVideoHint(source, info.aspectNum, info.aspectDen);
    ui.wdgOrgVideo->setInputVideo(sourceView, false, false, false);
    ui.wdgOrgVideo->setLogicVideo(source, info.aspectNum, info.aspectDen,
                                  QRect(crop.left, crop.top, crop.width, crop.height), m_pCrop->smallest());
    m_pCrop->keepAspectRatio(true);
    // The output's own frame counts only if it has a picture and both sizes are set: 1280 by 0
    // falls back to the source's size and aspect ratio.
    const bool ownFrame = m_pOutput->audioOnly != 1 && m_pOutput->width != 0 && m_pOutput->height != 0;
    const QSize frame = ownFrame ? QSize(m_pOutput->width, m_pOutput->height) : source;
    const int num = ownFrame ? m_pOutput->aspectWidth : info.aspectNum;
    const int den = ownFrame ? m_pOutput->aspectHeight : info.aspectDen;
    renderView = ui.wdgOutVideo->calcVideoHint(frame, num, den);
    ui.wdgOutVideo->setInputVideo(renderView, false, false, false);
    ui.wdgOutVideo->setLogicVideo(frame, num, den, QRect(mark.left, mark.top, mark.width, mark.height),
                                  m_pCrop->smallest());
}

// Creates the engine unless there is one; an existing preview is kept as it is, whatever `trimmed`
// says. The input is changed for the length of Init() only and then restored, so the task's
// settings survive both success and failure.
bool Ridezuzari::InitFFPreview(bool trimmed)
{
    if (m_pPreview)
        return true;
    if (!m_task.item() || !m_pOutput)
        return false;
    m_pPreview = new QFFPreviewWrapper(this);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputOriginal, this, &Ridezuzari::onGotOutputOriginal);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputRender, this, &Ridezuzari::onGotOutputRender);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputLog, this, &Ridezuzari::gotOutputLog);
    connect(m_pPreview, &QFFPreviewWrapper::previewStarted, this, &Ridezuzari::onPreviewStarted);
    connect(m_pPreview, &QFFPreviewWrapper::previewPaused, this, &Ridezuzari::onPreviewPaused);
    connect(m_pPreview, &QFFPreviewWrapper::previewStopped, this, &Ridezuzari::onPreviewStopped);
    connect(m_pPreview, &QFFPreviewWrapper::progressChanged, this, &Ridezuzari::onProgressChanged);

    CIInput& input = *m_pInput;
    // Init() takes the whole input by pointer, so the values that differ for the preview are saved
    // here and put back after it.
    const double start = input.trimStart, length = input.trimLength;
    const CIEffect effect = input.effect;
    const AVWaterMark mark = input.waterMark;
    // Zero start and length remove the trim, so that plain Play isn't confined to the selection.
    if (!trimmed)
        input.trimStart = input.trimLength = 0;
    input.effect = previewedEffect();

    Ui::Ridezuzari& ui = *m_pUi;
    const AVFileMediaInfo& info = input.mediaInfo;
    const QSize source(info.width, info.height);
    // Without video these sizes stay as they are, since setupViewers() isn't called.
    QSize sourceView(100, 100), renderView(100, 100), engineSize(100, 100);
    const bool video = hasVideo();
    if (video) {
        setupViewers(sourceView, renderView);
        engineSize = QFFPreviewWrapper::engineSizeOf(info);
    }
    ui.wdgOutVideo->setMaskUnfocusZone(false);
    ui.wdgOutVideo->setShowFocusZone(m_watermarkHelper.enabled);
    if (video) {
        // The watermark's place is in the frame it was set for; the preview renders at the viewer's size.
        const QSize reference = m_pOutput->audioOnly == 1 ? source : QSize(m_pOutput->width, m_pOutput->height);
        // A frame 1920 wide in a view 480 wide gives 0.25, so 200 frame pixels take up 50 in the
        // view. A frame without a width keeps the scale at 1, which avoids a division by zero.
        m_dMarkScaleX = reference.width() > 0 ? double(renderView.width()) / reference.width() : 1.0;
        m_dMarkScaleY = reference.height() > 0 ? double(renderView.height()) / reference.height() : 1.0;
        input.waterMark = m_pMark->scaled(m_dMarkScaleX, m_dMarkScaleY);
    }
    const bool ok = m_pPreview->Init(video, sourceView, renderView, engineSize, false, window()->winId(), &input);
    // Must come before the input is restored: trimStart still holds the preview's start, which is
    // 0 for the whole source.
    UpdatePlayPos(int(input.trimStart), duration());
    input.trimStart = start;
    input.trimLength = length;
    input.effect = effect;
    input.waterMark = mark;
    if (!ok) {
        // The next Play tries again with a new preview object.
        releasePreview();
    }
    return ok;
}

void Ridezuzari::releasePreview()
{
    if (!m_pPreview)
        return;
    // The object lives on until the event loop deletes it, and what it emits until then must not
    // reach the panel.
    disconnect(m_pPreview, nullptr, this, nullptr);
    // Not deleted here: this may run inside the object's own signal.
    std::exchange(m_pPreview, nullptr)->deleteLater();
}

void Ridezuzari::on_play()
{
    if (!m_pPreview && !InitFFPreview(false))
        return;
    m_pPreview->Play();
}

void Ridezuzari::on_playTrim()
{
    // The trim is applied only when the preview is created here. onPreviewStarted() disables the
    // button for as long as a preview exists that may have been made without it.
    if (!m_pPreview && !InitFFPreview(true))
        return;
    m_pPreview->Play();
}

void Ridezuzari::on_pause()
{
    if (m_pPreview)
        m_pPreview->Pause();
}

void Ridezuzari::on_stepFrame()
{
    if (m_pPreview)
        m_pPreview->SeekNext();
}

void Ridezuzari::on_stop()
{
    if (m_pPreview)
        m_pPreview->Stop();
}

// The speaker slots are named after the state that the click ends: this one turns the sound off,
// on_speakerOff() turns it on.
void Ridezuzari::on_speakerOn()
{
    m_pSound->setSoundOn(false);
}

void Ridezuzari::on_speakerOff()
{
    m_pSound->setSoundOn(true);
}

void Ridezuzari::onPreviewStarted()
{
    if (!m_task.item())
        return;
    Ui::Ridezuzari& ui = *m_pUi;
    m_transport.show(true, true, hasVideo());
    ui.btnPlayTrim->setEnabled(false);
    int position = 0;
    if (m_pPreview)
        m_pPreview->GetProgress(&position);
    // The same rule as in UpdatePlayPos(), applied at once instead of with the first progress
    // signal.
    ui.btnTrimEnd->setEnabled(trimStart() < position);
    ui.btnTrimStart->setEnabled(position < trimEnd());
}

void Ridezuzari::onPreviewPaused()
{
    m_transport.show(true, false, hasVideo());
}

void Ridezuzari::onPreviewStopped(bool)
{
    Ui::Ridezuzari& ui = *m_pUi;
    // Must precede the button changes below, because position 0 enables the trim start button,
    // which has to be off while nothing plays.
    UpdatePlayPos(0, duration());
    m_transport.show(false, false, false);
    ui.btnPlayTrim->setEnabled(true);
    ui.btnTrimStart->setEnabled(false);
    ui.btnTrimEnd->setEnabled(false);
    // A static picture stays in view after the stop; the source viewer's state decides for both
    // viewers.
    if (!ui.wdgOrgVideo->isShowStaticPicture()) {
        ui.wdgOrgVideo->clearVideo();
        ui.wdgOutVideo->clearVideo();
    }
    // Each stop gives up the engine, so the next Play builds a new one from the input as it is
    // then.
    releasePreview();
}

void Ridezuzari::onGotOutputOriginal()
{
    QImage frame;
    // The signal only announces a frame, which is fetched here. If none can be had, the viewer
    // keeps its last picture.
    if (m_pPreview && m_pPreview->retrieveOutputOriginal(frame))
        m_pUi->wdgOrgVideo->onUpdateVideo(frame);
}

void Ridezuzari::onGotOutputRender()
{
    QImage frame;
    if (m_pPreview && m_pPreview->retrieveOutputRender(frame))
        m_pUi->wdgOutVideo->onUpdateVideo(frame);
}
