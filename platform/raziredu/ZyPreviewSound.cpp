#include "raziredu/ZyPreviewSound.h"

#include <QAbstractButton>
#include <QAbstractSlider>

ZyPreviewSound::ZyPreviewSound(QAbstractButton* mute, QAbstractButton* unmute, QAbstractSlider* slider, QObject* parent)
    : QObject(parent), m_pMute(mute), m_pUnmute(unmute), m_pSlider(slider)
{
    connect(mute, &QAbstractButton::clicked, this, [this] { showSound(false); });
    connect(unmute, &QAbstractButton::clicked, this, [this] { showSound(true); });
    connect(slider, &QAbstractSlider::valueChanged, this, &ZyPreviewSound::sliderMoved);
    m_pUnmute->hide();
    m_pSlider->setToolTip(QString("%1%").arg(m_pSlider->value()));
}

bool ZyPreviewSound::isSoundOn() const
{
    return m_pSlider->isEnabled();
}

int ZyPreviewSound::percent() const
{
    return m_pSlider->value();
}

void ZyPreviewSound::set(bool soundOn, int percent)
{
    {
        const QSignalBlocker quiet(m_pSlider);
        m_pSlider->setValue(percent);
    }
    showSound(soundOn);
}

int ZyPreviewSound::scaled(int volume) const
{
    return isSoundOn() ? volume * percent() / 100 : 0;
}

void ZyPreviewSound::showSound(bool on)
{
    m_pMute->setVisible(on);
    m_pUnmute->setVisible(!on);
    m_pSlider->setEnabled(on);
    sliderMoved();
}

void ZyPreviewSound::sliderMoved()
{
    m_pSlider->setToolTip(QString("%1%").arg(m_pSlider->value()));
    emit changed();
}
