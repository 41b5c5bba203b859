// The edit panel's effect, watermark and audio pages; the watermark editor itself is FfWatermarkEditor.

#include "ridezuzari/editing/RidezuzariEx.h"

#include "ridezuzari/editing/EffectVolume.h"
#include "ridezuzari/editing/FfWatermarkEditor.h"

#include "raziredu/ZyPreviewSound.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_RidezuzariEx.h"

#include <QScopedValueRollback>

void RidezuzariEx::loadEffectPage()
{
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

void RidezuzariEx::sendEffect()
{
    if (!m_pPreview)
        return;
    CIEffect effect = m_pInput->effect;
    effect.volume = m_pSound ? m_pSound->scaled(effect.volume) : effect.volume;
    m_pPreview->SetEffect(&effect);
}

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

void RidezuzariEx::onEffectSettingReset()
{
    {
        const QScopedValueRollback updating(m_bEffectUpdating, true);
        for (QSlider* slider : {static_cast<QSlider*>(ui->sliderBrightness), static_cast<QSlider*>(ui->sliderContrast),
                                static_cast<QSlider*>(ui->sliderSaturation), static_cast<QSlider*>(ui->sliderHue)})
            slider->setValue(0);
        for (QSpinBox* spin : {ui->spinBrightness, ui->spinContrast, ui->spinSaturation, ui->spinHue})
            spin->setValue(0);
        ui->chkDeinterlacing->setChecked(m_pInput->mediaInfo.interlaced != 0);
    }
    onEffectSettingChanged();
}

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

void RidezuzariEx::onAudioSettingReset()
{
    {
        const QScopedValueRollback updating(m_bAudioUpdating, true);
        ui->outputVolume->setValue(100);
        ui->spinOutputVolume->setValue(100);
    }
    onAudioSettingChanged();
}
