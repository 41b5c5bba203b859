// The single-task panel's pages behind their controls: trim, effect, crop and watermark.

#include "ridezuzari/editing/Ridezuzari.h"

#include "ridezuzari/editing/EffectVolume.h"
#include "ridezuzari/editing/FfCropEditor.h"
#include "ridezuzari/editing/FfWatermarkEditor.h"

#include "raziredu/ZyClockText.h"
#include "raziredu/ZyPreviewSound.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_Ridezuzari.h"

namespace {

// Whole seconds since midnight: the time editors hold a length as a time of day, so 00:01:30 gives
// 90.
int secondsOf(const QTime& time)
{
    return QTime(0, 0, 0, 0).secsTo(time);
}

// The way back from secondsOf(), for 0 to 86399, the seconds of one day.
QTime timeOf(int seconds)
{
    return QTime(0, 0, 0, 0).addSecs(seconds);
}

} // namespace

void Ridezuzari::UpdateTrimRange()
{
    m_pUi->labelTrimStart->setText(zyClockText(trimStart()));
    m_pUi->labelTrimEnd->setText(zyClockText(trimEnd()));
}

// Only the start editor writes the trim start and only the length editor the trim length; every other way of
// moving the selection ends in one of them. The selection is a second at least and ends within the source.

void Ridezuzari::on_trimStartChanged(const QTime& time)
{
    // The end is read before the new start is stored: it is the end that has to stay in place when
    // the start moves.
    const int start = secondsOf(time), end = trimEnd();
    // A start on or after the end goes to one second before it: with the end at 40, 45 becomes 39.
    // Setting the editor runs this slot again with the corrected value, so nothing is stored in
    // this round.
    if (start + 1 > end) {
        m_pUi->tmTrimStart->setTime(timeOf(end - 1));
        return;
    }
    if (start == trimStart())
        return;
    // Stored before the bar and the length editor are told, as their slots compare and calculate
    // with trimStart().
    m_pInput->trimStart = start;
    m_pUi->trimSeekingBar->onTrimStartChanged(start);
    // The length makes up for the moved start: a selection from 10 to 40 whose start goes to 15
    // gets length 25, and the length slot arrives at 40 again.
    m_pUi->tmTrimLength->setTime(timeOf(end - start));
}

void Ridezuzari::on_trimEndChanged(const QTime& time)
{
    const int end = secondsOf(time), start = trimStart();
    if (end - 1 < start) {
        m_pUi->tmTrimEnd->setTime(timeOf(start + 1));
        return;
    }
    // An end that is already in force is the echo of the length slot, which sets this editor too.
    // Without the return the two would keep setting each other.
    if (end == trimEnd())
        return;
    // The end itself isn't stored. It becomes a length, which on_trimLengthChanged() checks
    // against the source and writes to the input.
    m_pUi->tmTrimLength->setTime(timeOf(end - start));
    m_pUi->trimSeekingBar->onTrimEndChanged(end);
}

void Ridezuzari::on_trimLengthChanged(const QTime& time)
{
    const int length = secondsOf(time), start = trimStart();
    // With a start of 10 in a source of 60 seconds, a length of 55 is cut to 50.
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
    // Stored before the end editor is set, so that on_trimEndChanged() finds its value in force
    // and stops there.
    m_pInput->trimLength = length;
    m_pUi->tmTrimEnd->setTime(timeOf(start + length));
    UpdateTrimRange();
    m_pUi->trimSeekingBar->onTrimEndChanged(start + length);
}

// Called for the seeking bar's start mark. It goes through the start editor, so the limits there
// hold for dragging as well, and the preview jumps to the chosen place. A value already in force
// is the bar's answer to on_trimStartChanged() and must not cause a seek.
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

// Takes the place being played as the new start; an idle preview has none, so the editor stays as
// it is. Whatever the position is, the start editor's slot keeps it before the end.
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
    // The start goes first, because the full duration is a valid length only from 0 on: with a
    // start of 20 in a source of 60, it would be cut to 40.
    m_pUi->tmTrimStart->setTime(timeOf(0));
    m_pUi->tmTrimEnd->setTime(timeOf(duration()));
    m_pUi->tmTrimLength->setTime(timeOf(duration()));
    UpdateTrimRange();
}

// Works on a copy, so that the preview's sound control changes what is heard but not the volume
// stored for the task.
CIEffect Ridezuzari::previewedEffect() const
{
    CIEffect effect = m_pInput->effect;
    effect.volume = m_pSound->scaled(effect.volume);
    return effect;
}

// Reads all the effect controls in one go, whichever of them changed, and passes the result to a
// running preview. While m_bEffectUpdating is set nothing is read, so controls that are only
// partly filled can't overwrite the input.
void Ridezuzari::on_effectChanged()
{
    if (m_bEffectUpdating)
        return;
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
        // The spin box only follows its slider here. Unblocked, its change would set the slider
        // and lead back into this method for each pair.
        const QSignalBlocker quiet(spin);
        spin->setValue(slider->value());
    }
    effect.deinterlace = ui.chkDeinterlacing->isChecked() ? 1 : 0;
    effect.volume = effectvolume::fromPercent(ui.outputVolume->value());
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
    // The default depends on the source: deinterlacing is on for interlaced material and off for
    // the rest.
    ui.chkDeinterlacing->setChecked(m_pInput->mediaInfo.interlaced != 0);
    ui.chkApplyToAll->setChecked(false);
    ui.outputVolume->setValue(100);
    // Called explicitly, as controls that stood at their defaults already signal no change, and
    // the input must match them in any case.
    on_effectChanged();
}

// This slot and the four after it only move the slider; on_effectChanged() takes its values from
// the sliders, not from the spin boxes.
void Ridezuzari::on_hueChanged(int value)
{
    m_pUi->sliderHue->setValue(value);
}

void Ridezuzari::on_contrastChanged(int value)
{
    m_pUi->sliderContrast->setValue(value);
}

void Ridezuzari::on_brightnessChanged(int value)
{
    m_pUi->sliderBrightness->setValue(value);
}

void Ridezuzari::on_saturationChanged(int value)
{
    m_pUi->sliderSaturation->setValue(value);
}

void Ridezuzari::on_volumeChanged(int value)
{
    m_pUi->outputVolume->setValue(value);
}

// The four crop slots pass their spin box along, which tells the crop editor which value was
// edited.
void Ridezuzari::on_cropLeftChanged(int value)
{
    m_pCrop->moveEdge(m_pUi->spinCropLeft, value);
}

void Ridezuzari::on_cropTopChanged(int value)
{
    m_pCrop->moveEdge(m_pUi->spinCropTop, value);
}

void Ridezuzari::on_cropWidthChanged(int value)
{
    m_pCrop->moveEdge(m_pUi->spinCropWidth, value);
}

void Ridezuzari::on_cropHeightChanged(int value)
{
    m_pCrop->moveEdge(m_pUi->spinCropHeight, value);
}

void Ridezuzari::onKeepAspectRatioStateChanged(int state)
{
    m_pCrop->keepAspectRatioChanged(state);
}

void Ridezuzari::onAspectRatioModeCurrentIndexChanged(int index)
{
    m_pCrop->aspectRatioModeChanged(index);
}

void Ridezuzari::onProcKeepAspectRatio(bool flag)
{
    m_pCrop->keepAspectRatio(flag);
}

void Ridezuzari::onOrgVideoFocusRectChanged(const QRect& rect)
{
    m_pCrop->zoneDragged(rect);
}

void Ridezuzari::on_cropChanged()
{
    // The crop editor hears of the zoom mode first; the preview is then given the crop and mode as
    // the input holds them.
    m_pCrop->zoomModeChanged(m_pUi->cmbZoomMode->currentIndex());
    if (m_pPreview)
        m_pPreview->SetCropAndZoom(&m_pInput->crop, m_pInput->zoomMode);
}

void Ridezuzari::on_cropReset()
{
    m_pCrop->reset();
}

void Ridezuzari::UpdateWatermarkUsability()
{
    m_pMark->updateUsability();
}

bool Ridezuzari::PrepareImageMarkFile()
{
    m_pMark->fitToPicture();
    return true;
}

bool Ridezuzari::GenTextMarkFile()
{
    m_pMark->renderText();
    return true;
}

void Ridezuzari::on_chkWatermarkEnableStateChanged(int state)
{
    m_pMark->enableChanged(state);
}

void Ridezuzari::on_radioWatermarkTextToggled(bool on)
{
    m_pMark->textToggled(on);
}

void Ridezuzari::on_radioWatermarkPicToggled(bool on)
{
    m_pMark->pictureToggled(on);
}

void Ridezuzari::on_edtWatermarkTextEdited(const QString& text)
{
    m_pMark->textEdited(text);
}

void Ridezuzari::on_btnWatermarkTextFontClicked()
{
    m_pMark->chooseFont();
}

void Ridezuzari::on_btnWatermarkTextColorClicked()
{
    m_pMark->chooseColour();
}

void Ridezuzari::on_btnWatermarkPicSelClicked()
{
    // The texts are translated here, in this class's context. Their order matters, as they are
    // passed by position: the caption first, then the filter names.
    m_pMark->choosePicture({tr("Select Picture"), tr("All Supported Images"), tr("JPEG Images"), tr("PNG Images"),
                            tr("BMP Images"), tr("GIF Images"), tr("TIF Images"), tr("TGA Images")});
}

void Ridezuzari::on_spinWatermarkLeftChanged(int)
{
    m_pMark->areaEdited(m_pUi->spinWatermarkLeft);
}

void Ridezuzari::on_spinWatermarkTopChanged(int)
{
    m_pMark->areaEdited(m_pUi->spinWatermarkTop);
}

void Ridezuzari::on_spinWatermarkWidthChanged(int)
{
    m_pMark->areaEdited(m_pUi->spinWatermarkWidth);
}

void Ridezuzari::on_spinWatermarkHeightChanged(int)
{
    m_pMark->areaEdited(m_pUi->spinWatermarkHeight);
}

void Ridezuzari::on_spinWatermarkTransparentChanged(int value)
{
    m_pMark->transparencyChanged(value);
}

// The focus zone in the rendered picture is the watermark's area, while the one in the source
// picture is the crop.
void Ridezuzari::onOutVideoFocusRectChanged(const QRect& rect)
{
    m_pMark->zoneDragged(rect);
}

void Ridezuzari::on_watermarkChanged()
{
    if (m_pPreview) {
        // The stored watermark is in pixels of the output frame. The preview gets a copy scaled by
        // the factors that InitFFPreview() worked out for the viewer's size.
        const AVWaterMark shown = m_pMark->scaled(m_dMarkScaleX, m_dMarkScaleY);
        m_pPreview->SetWaterMark(&shown);
    }
}

void Ridezuzari::on_watermarkReset()
{
    m_pMark->reset();
}

void Ridezuzari::on_showSourceClicked(bool on)
{
    m_pUi->wdgOrgVideo->setVisible(on);
}

void Ridezuzari::on_showRenderClicked(bool on)
{
    m_pUi->wdgOutVideo->setVisible(on);
}

void Ridezuzari::on_aspectRatioChanged(int index)
{
    // Item data 2 stands for 16:9; any other value gives 4:3, as does an index without an item,
    // whose data converts to 0.
    const QSize ratio = m_pUi->cmbAspectRatio->itemData(index).toInt() == 2 ? QSize(16, 9) : QSize(4, 3);
    for (ZyVideoViewer* viewer :
         {static_cast<ZyVideoViewer*>(m_pUi->wdgOrgVideo), static_cast<ZyVideoViewer*>(m_pUi->wdgOutVideo)})
        viewer->setAspectRatio(ratio.width(), ratio.height());
    layout()->update();
}
