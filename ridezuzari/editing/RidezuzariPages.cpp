// The single-task panel's pages behind their controls, and its live preview.

#include "ridezuzari/editing/Ridezuzari.h"

#include "ridezuzari/editing/FfCropEditor.h"
#include "ridezuzari/editing/FfWatermarkEditor.h"

#include "raziredu/ZyPreviewSound.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_Ridezuzari.h"

namespace {

QString clockText(int seconds)
{
    return QTime(0, 0, 0, 0).addSecs(seconds).toString("hh:mm:ss");
}

int secondsOf(const QTime& time)
{
    return QTime(0, 0, 0, 0).secsTo(time);
}

QTime timeOf(int seconds)
{
    return QTime(0, 0, 0, 0).addSecs(seconds);
}

} // namespace

void Ridezuzari::UpdatePlayPos(int position, int total)
{
    Ui::Ridezuzari& ui = *m_pUi;
    ui.trimSeekingBar->setValue(position);
    ui.labelCurrentTime->setText(clockText(position));
    ui.labelTotalTime->setText(clockText(total));
    ui.btnTrimEnd->setEnabled(trimStart() < position);
    ui.btnTrimStart->setEnabled(position < trimEnd());
}

void Ridezuzari::UpdateTrimRange()
{
    m_pUi->labelTrimStart->setText(clockText(trimStart()));
    m_pUi->labelTrimEnd->setText(clockText(trimEnd()));
}

void Ridezuzari::on_playPosPreChanged(int)
{
    if (m_pPreview)
        m_bSeeking = true;
}

void Ridezuzari::on_playPosChanged(int value)
{
    if (m_pPreview && m_bSeeking) {
        m_pPreview->SeekPos(value);
        m_bSeeking = false;
    }
}

void Ridezuzari::onProgressChanged(int seconds)
{
    if (!m_bSeeking)
        UpdatePlayPos(seconds, duration());
}

// Only the start editor writes the trim start and only the length editor the trim length; every other way of
// moving the selection ends in one of them. The selection is a second at least and ends within the source.

void Ridezuzari::on_trimStartChanged(const QTime& time)
{
    const int start = secondsOf(time), end = trimEnd();
    if (start + 1 > end) {
        m_pUi->tmTrimStart->setTime(timeOf(end - 1));
        return;
    }
    if (start == trimStart())
        return;
    m_pInput->trimStart = start;
    m_pUi->trimSeekingBar->onTrimStartChanged(start);
    m_pUi->tmTrimLength->setTime(timeOf(end - start));
}

void Ridezuzari::on_trimEndChanged(const QTime& time)
{
    const int end = secondsOf(time), start = trimStart();
    if (end - 1 < start) {
        m_pUi->tmTrimEnd->setTime(timeOf(start + 1));
        return;
    }
    if (end == trimEnd())
        return;
    m_pUi->tmTrimLength->setTime(timeOf(end - start));
    m_pUi->trimSeekingBar->onTrimEndChanged(end);
}

void Ridezuzari::on_trimLengthChanged(const QTime& time)
{
    const int length = secondsOf(time), start = trimStart();
    if (length + start > duration()) {
        m_pUi->tmTrimLength->setTime(timeOf(duration() - start));
        return;
    }
    if (length < 1) {
        m_pUi->tmTrimLength->setTime(timeOf(1));
        return;
    }
    if (length == int(m_pInput->trimLength))
        return;
    m_pInput->trimLength = length;
    m_pUi->tmTrimEnd->setTime(timeOf(start + length));
    UpdateTrimRange();
    m_pUi->trimSeekingBar->onTrimEndChanged(start + length);
}

void Ridezuzari::onTrimStartChanged(int value)
{
    if (value == trimStart())
        return;
    m_pUi->tmTrimStart->setTime(timeOf(value));
    if (m_pPreview)
        m_pPreview->SeekPos(value);
}

void Ridezuzari::onTrimEndChanged(int value)
{
    if (value == trimEnd())
        return;
    m_pUi->tmTrimEnd->setTime(timeOf(value));
    if (m_pPreview)
        m_pPreview->SeekPos(value);
}

void Ridezuzari::on_trimStart()
{
    int position = 0;
    if (m_pPreview && m_pPreview->GetProgress(&position) != QFFPreviewWrapper::Idle)
        m_pUi->tmTrimStart->setTime(timeOf(position));
}

void Ridezuzari::on_trimEnd()
{
    int position = 0;
    if (m_pPreview && m_pPreview->GetProgress(&position) != QFFPreviewWrapper::Idle)
        m_pUi->tmTrimEnd->setTime(timeOf(position));
}

void Ridezuzari::on_trimChanged()
{
    UpdateTrimRange();
}

void Ridezuzari::on_trimReset()
{
    m_pUi->tmTrimStart->setTime(timeOf(0));
    m_pUi->tmTrimEnd->setTime(timeOf(duration()));
    m_pUi->tmTrimLength->setTime(timeOf(duration()));
    UpdateTrimRange();
}

CIEffect Ridezuzari::previewedEffect() const
{
    CIEffect effect = m_pInput->effect;
    effect.volume = m_pSound->scaled(effect.volume);
    return effect;
}

void Ridezuzari::on_effectChanged()
{
    Ui::Ridezuzari& ui = *m_pUi;
    CIEffect& effect = m_pInput->effect;
    effect.brightness = ui.sliderBrightness->value();
    effect.contrast = ui.sliderContrast->value();
    effect.saturation = ui.sliderSaturation->value();
    effect.hue = ui.sliderHue->value();
    for (const auto& [spin, slider] :
         {std::pair{ui.spxBrightness, ui.sliderBrightness}, std::pair{ui.spxContrast, ui.sliderContrast},
          std::pair{ui.spxSaturation, ui.sliderSaturation}, std::pair{ui.spxHue, ui.sliderHue},
          std::pair{ui.spxOutputVolume, ui.outputVolume}}) {
        const QSignalBlocker quiet(spin);
        spin->setValue(slider->value());
    }
    effect.deinterlace = ui.chkDeinterlacing->isChecked() ? 1 : 0;
    effect.volume = (ui.outputVolume->value() * 256 + 99) / 100;
    if (m_pPreview) {
        const CIEffect previewed = previewedEffect();
        m_pPreview->SetEffect(&previewed);
    }
}

void Ridezuzari::on_effectReset()
{
    Ui::Ridezuzari& ui = *m_pUi;
    for (QSlider* slider : {static_cast<QSlider*>(ui.sliderBrightness), static_cast<QSlider*>(ui.sliderContrast),
                            static_cast<QSlider*>(ui.sliderSaturation), static_cast<QSlider*>(ui.sliderHue)})
        slider->setValue(0);
    ui.chkDeinterlacing->setChecked(m_pInput->mediaInfo.interlaced != 0);
    ui.chkApplyToAll->setChecked(false);
    ui.outputVolume->setValue(100);
    on_effectChanged();
}

void Ridezuzari::on_cropChanged()
{
    if (m_pPreview)
        m_pPreview->SetCropAndZoom(&m_pInput->crop, m_pInput->zoomMode);
}

void Ridezuzari::on_cropReset()
{
    m_pCrop->reset();
}

void Ridezuzari::on_watermarkChanged()
{
    if (m_pPreview) {
        const AVWaterMark shown = m_pMark->scaled(m_dMarkScaleX, m_dMarkScaleY);
        m_pPreview->SetWaterMark(&shown);
    }
}

void Ridezuzari::on_watermarkReset()
{
    m_pMark->reset();
}

void Ridezuzari::on_aspectRatioChanged(int)
{
    layout()->update();
}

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
    const bool ownFrame = m_pOutput->audioOnly != 1 && m_pOutput->width != 0 && m_pOutput->height != 0;
    const QSize frame = ownFrame ? QSize(m_pOutput->width, m_pOutput->height) : source;
    const int num = ownFrame ? m_pOutput->aspectWidth : info.aspectNum;
    const int den = ownFrame ? m_pOutput->aspectHeight : info.aspectDen;
    renderView = ui.wdgOutVideo->calcVideoHint(frame, num, den);
    ui.wdgOutVideo->setInputVideo(renderView, false, false, false);
    ui.wdgOutVideo->setLogicVideo(frame, num, den, QRect(mark.left, mark.top, mark.width, mark.height),
                                  m_pCrop->smallest());
}

bool Ridezuzari::InitFFPreview(bool trimmed)
{
    if (m_pPreview)
        return true;
    if (!m_pItem || !m_pOutput)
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
    const double start = input.trimStart, length = input.trimLength;
    const CIEffect effect = input.effect;
    const AVWaterMark mark = input.waterMark;
    if (!trimmed)
        input.trimStart = input.trimLength = 0;
    input.effect.volume = m_pSound->scaled(effect.volume);

    Ui::Ridezuzari& ui = *m_pUi;
    const AVFileMediaInfo& info = input.mediaInfo;
    const QSize source(info.width, info.height);
    QSize sourceView(100, 100), renderView(100, 100), engineSize(100, 100);
    const bool video = hasVideo();
    if (video) {
        setupViewers(sourceView, renderView);
        engineSize = QSize(info.width & ~7, info.height & ~3);
    }
    ui.wdgOutVideo->setMaskUnfocusZone(false);
    ui.wdgOutVideo->setShowFocusZone(m_watermarkHelper.enabled);
    if (video) {
        // The watermark's place is in the frame it was set for; the preview renders at the viewer's size.
        const QSize reference = m_pOutput->audioOnly == 1 ? source : QSize(m_pOutput->width, m_pOutput->height);
        m_dMarkScaleX = reference.width() > 0 ? double(renderView.width()) / reference.width() : 1.0;
        m_dMarkScaleY = reference.height() > 0 ? double(renderView.height()) / reference.height() : 1.0;
        input.waterMark = m_pMark->scaled(m_dMarkScaleX, m_dMarkScaleY);
    }
    const bool ok = m_pPreview->Init(video, sourceView, renderView, engineSize, false, window()->winId(), &input);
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

void Ridezuzari::onPreviewStarted()
{
    if (!m_pItem)
        return;
    Ui::Ridezuzari& ui = *m_pUi;
    m_transport.show(true, true, hasVideo());
    int position = 0;
    if (m_pPreview)
        m_pPreview->GetProgress(&position);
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
    UpdatePlayPos(0, duration());
    m_transport.show(false, false, false);
    ui.btnTrimStart->setEnabled(false);
    ui.btnTrimEnd->setEnabled(false);
    if (!ui.wdgOrgVideo->isShowStaticPicture()) {
        ui.wdgOrgVideo->clearVideo();
        ui.wdgOutVideo->clearVideo();
    }
    releasePreview();
}

void Ridezuzari::onGotOutputOriginal()
{
    QImage frame;
    if (m_pPreview && m_pPreview->retrieveOutputOriginal(frame))
        m_pUi->wdgOrgVideo->onUpdateVideo(frame);
}

void Ridezuzari::onGotOutputRender()
{
    QImage frame;
    if (m_pPreview && m_pPreview->retrieveOutputRender(frame))
        m_pUi->wdgOutVideo->onUpdateVideo(frame);
}
