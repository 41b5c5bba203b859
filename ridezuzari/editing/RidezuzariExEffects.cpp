// The edit panel's effect, watermark and audio pages; the watermark editor itself is FfWatermarkEditor.

#include "ridezuzari/editing/RidezuzariEx.h"

#include "ridezuzari/editing/EffectVolume.h"
#include "ridezuzari/editing/FfWatermarkEditor.h"

#include "raziredu/ZyPreviewSound.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_RidezuzariEx.h"

#include <QScopedValueRollback>

// Moves effect, watermark and audio settings between the panel's widgets, the input in m_pInput
// and the preview. An edited slider or spin box is passed to mirror with its partner widget and
// the page's change method; onEffectSettingChanged and onAudioSettingChanged then store the
// values, call sendEffect and emit editSettingChanged. Those two methods return at once while
// their page's updating flag is set, so loads and resets can fill the widgets without storing a
// half-filled page. The watermark slots hand their work to m_pMark, and onWatermarkSettingChanged
// sends the scaled mark to the preview.
void RidezuzariEx::loadEffectPage()
{
    // Without the flag, the first slider change could run onEffectSettingChanged, which would
    // write the check box's old state into effect.deinterlace before the last line here reads it.
    const QScopedValueRollback updating(m_bEffectUpdating, true);
    const CIEffect& effect = m_pInput->effect;
    for (const auto& [slider, spin, value] : {std::tuple{ui->sliderBrightness, ui->spinBrightness, effect.brightness},
                                              std::tuple{ui->sliderContrast, ui->spinContrast, effect.contrast},
                                              std::tuple{ui->sliderSaturation, ui->spinSaturation, effect.saturation},
                                              std::tuple{ui->sliderHue, ui->spinHue, effect.hue}}) {
        slider->setValue(int(value));
        spin->setValue(int(value));
    }
    ui->chkDeinterlacing->setChecked(effect.deinterlace != 0);
}

// Works on a copy, because the volume sent is scaled by m_pSound for listening while m_pInput
// keeps the user's own setting. With no preview there is nothing to update; startFFPreview later
// passes the whole input.
void RidezuzariEx::sendEffect()
{
    if (!m_pPreview)
        return;
    CIEffect effect = m_pInput->effect;
    effect.volume = m_pSound ? m_pSound->scaled(effect.volume) : effect.volume;
    m_pPreview->SetEffect(&effect);
}

void RidezuzariEx::onSliderHueChanged(int value)
{
    mirror(m_bEffectUpdating, ui->spinHue, value, &RidezuzariEx::onEffectSettingChanged);
}

void RidezuzariEx::onSpinHueChanged(int value)
{
    // Hue is stored from sliderHue, so the slider has to take the value before
    // onEffectSettingChanged runs. The other effect spin boxes depend on the same order.
    mirror(m_bEffectUpdating, ui->sliderHue, value, &RidezuzariEx::onEffectSettingChanged);
}

void RidezuzariEx::onSliderContrastChanged(int value)
{
    mirror(m_bEffectUpdating, ui->spinContrast, value, &RidezuzariEx::onEffectSettingChanged);
}

void RidezuzariEx::onSpinContrastChanged(int value)
{
    mirror(m_bEffectUpdating, ui->sliderContrast, value, &RidezuzariEx::onEffectSettingChanged);
}

void RidezuzariEx::onSliderBrightnessChanged(int value)
{
    mirror(m_bEffectUpdating, ui->spinBrightness, value, &RidezuzariEx::onEffectSettingChanged);
}

void RidezuzariEx::onSpinBrightnessChanged(int value)
{
    mirror(m_bEffectUpdating, ui->sliderBrightness, value, &RidezuzariEx::onEffectSettingChanged);
}

void RidezuzariEx::onSliderSaturationChanged(int value)
{
    mirror(m_bEffectUpdating, ui->spinSaturation, value, &RidezuzariEx::onEffectSettingChanged);
}

void RidezuzariEx::onSpinSaturationChanged(int value)
{
    mirror(m_bEffectUpdating, ui->sliderSaturation, value, &RidezuzariEx::onEffectSettingChanged);
}

// Stores all five values at each change, whichever widget moved, so the sliders and the check box
// must all be loaded before the flag is released.
void RidezuzariEx::onEffectSettingChanged()
{
    if (m_bEffectUpdating)
        return;
    CIEffect& effect = m_pInput->effect;
    effect.brightness = ui->sliderBrightness->value();
    effect.contrast = ui->sliderContrast->value();
    effect.saturation = ui->sliderSaturation->value();
    effect.hue = ui->sliderHue->value();
    effect.deinterlace = ui->chkDeinterlacing->isChecked() ? 1 : 0;
    sendEffect();
    emit editSettingChanged();
}

// The inner block releases the flag before the last call, which would otherwise return at once and
// leave the zeros unstored.
void RidezuzariEx::onEffectSettingReset()
{
    {
        const QScopedValueRollback updating(m_bEffectUpdating, true);
        for (QSlider* slider : {static_cast<QSlider*>(ui->sliderBrightness), static_cast<QSlider*>(ui->sliderContrast),
                                static_cast<QSlider*>(ui->sliderSaturation), static_cast<QSlider*>(ui->sliderHue)})
            slider->setValue(0);
        for (QSpinBox* spin : {ui->spinBrightness, ui->spinContrast, ui->spinSaturation, ui->spinHue})
            spin->setValue(0);
        // Deinterlacing goes back to what the source needs, not to off: an interlaced source gets
        // the box ticked.
        ui->chkDeinterlacing->setChecked(m_pInput->mediaInfo.interlaced != 0);
    }
    onEffectSettingChanged();
}

void RidezuzariEx::updateWatermarkUsability()
{
    m_pMark->updateUsability();
}

bool RidezuzariEx::genTextMarkFile()
{
    m_pMark->renderText();
    return true;
}

bool RidezuzariEx::fitWatermarkToPicture()
{
    m_pMark->fitToPicture();
    return true;
}

void RidezuzariEx::onOutVideoFocusRectChanged(const QRect& rect)
{
    m_pMark->zoneDragged(rect);
}

void RidezuzariEx::onChkWatermarkEnableStateChanged(int state)
{
    m_pMark->enableChanged(state);
}

void RidezuzariEx::onRadioWatermarkTextToggled(bool on)
{
    m_pMark->textToggled(on);
}

void RidezuzariEx::onRadioWatermarkPicToggled(bool on)
{
    m_pMark->pictureToggled(on);
}

void RidezuzariEx::onEdtWatermarkTextEdited(const QString& text)
{
    m_pMark->textEdited(text);
}

void RidezuzariEx::onBtnWatermarkTextFontClicked()
{
    m_pMark->chooseFont();
}

void RidezuzariEx::onBtnWatermarkTextColorClicked()
{
    m_pMark->chooseColour();
}

// The names are translated here, in this class's tr() context, so the editor gets finished texts.
void RidezuzariEx::onBtnWatermarkPicSelClicked()
{
    m_pMark->choosePicture({tr("Select Picture"), tr("All Supported Images"), tr("JPEG Images"), tr("PNG Images"),
                            tr("BMP Images"), tr("GIF Images"), tr("TIF Images"), tr("TGA Images")});
}

// The editor gets the spin box itself instead of the new value, so one areaEdited serves all four
// sides.
void RidezuzariEx::onSpinWatermarkLeftChanged(int)
{
    m_pMark->areaEdited(ui->spinWatermarkLeft);
}

void RidezuzariEx::onSpinWatermarkTopChanged(int)
{
    m_pMark->areaEdited(ui->spinWatermarkTop);
}

void RidezuzariEx::onSpinWatermarkWidthChanged(int)
{
    m_pMark->areaEdited(ui->spinWatermarkWidth);
}

void RidezuzariEx::onSpinWatermarkHeightChanged(int)
{
    m_pMark->areaEdited(ui->spinWatermarkHeight);
}

void RidezuzariEx::onSpinWatermarkTransparentChanged(int value)
{
    m_pMark->transparencyChanged(value);
}

// The scales are viewer size over frame size, worked out in startFFPreview. Without a preview only
// the viewer is repainted.
void RidezuzariEx::onWatermarkSettingChanged()
{
    if (m_pPreview) {
        const AVWaterMark shown = m_pMark->scaled(m_dMarkScaleX, m_dMarkScaleY);
        m_pPreview->SetWaterMark(&shown);
    } else {
        ui->frmOutVideoViewer->update();
    }
    emit editSettingChanged();
}

void RidezuzariEx::onWatermarkSettingReset()
{
    m_pMark->reset();
}

void RidezuzariEx::loadAudioPage()
{
    const QScopedValueRollback updating(m_bAudioUpdating, true);
    const int percent = effectvolume::percentOf(m_pInput->effect.volume);
    ui->outputVolume->setValue(percent);
    ui->spinOutputVolume->setValue(percent);
}

void RidezuzariEx::onSliderOutputVolumeChanged(int value)
{
    // Unlike the effect page, onAudioSettingChanged reads the spin box, so a slider move must
    // reach spinOutputVolume first.
    mirror(m_bAudioUpdating, ui->spinOutputVolume, value, &RidezuzariEx::onAudioSettingChanged);
}

void RidezuzariEx::onSpinOutputVolumeChanged(int value)
{
    mirror(m_bAudioUpdating, ui->outputVolume, value, &RidezuzariEx::onAudioSettingChanged);
}

void RidezuzariEx::onAudioSettingChanged()
{
    if (m_bAudioUpdating)
        return;
    m_pInput->effect.volume = effectvolume::fromPercent(ui->spinOutputVolume->value());
    sendEffect();
    emit editSettingChanged();
}

// Both widgets are set under the flag and stored once afterwards. The 100 is a percentage, which
// effectvolume::fromPercent turns into the unit of effect.volume.
void RidezuzariEx::onAudioSettingReset()
{
    {
        const QScopedValueRollback updating(m_bAudioUpdating, true);
        ui->outputVolume->setValue(100);
        ui->spinOutputVolume->setValue(100);
    }
    onAudioSettingChanged();
}
