/*
 * Keeps one or more sets of mute, unmute and volume controls in step. A slider move or a click on
 * either button ends in sliderMoved(), which copies the value and tooltip to the sets and emits
 * changed() once. No copy of the state is kept: the first set's slider holds the volume in its
 * value and the sound state in its enabled flag.
 */
#include "raziredu/ZyPreviewSound.h"

#include <QAbstractButton>
#include <QAbstractSlider>

ZyPreviewSound::ZyPreviewSound(QAbstractButton* mute, QAbstractButton* unmute, QAbstractSlider* slider, QObject* parent,
                               Clicks clicks)
    : QObject(parent), m_clicks(clicks)
{
    attach({mute, unmute, slider});
    unmute->hide();
    slider->setToolTip(QString("%1%").arg(slider->value()));
}

void ZyPreviewSound::attach(const Controls& controls)
{
    m_sets.append(controls);
    if (m_clicks == Clicks::Handled) {
        connect(controls.mute, &QAbstractButton::clicked, this, [this] { setSoundOn(false); });
        connect(controls.unmute, &QAbstractButton::clicked, this, [this] { setSoundOn(true); });
    }
    connect(controls.slider, &QAbstractSlider::valueChanged, this, &ZyPreviewSound::sliderMoved);
}

void ZyPreviewSound::mirror(QAbstractButton* mute, QAbstractButton* unmute, QAbstractSlider* slider)
{
    // The reference points into m_sets, so attach() has to come last: its append may move the
    // list's storage.
    const Controls& first = m_sets.first();
    slider->setRange(first.slider->minimum(), first.slider->maximum());
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(first.slider->value());
    }
    slider->setToolTip(first.slider->toolTip());
    slider->setEnabled(first.slider->isEnabled());
    // isHidden() reads the button's own flag, so this also works while the form itself isn't shown
    // yet.
    mute->setVisible(!first.mute->isHidden());
    unmute->setVisible(!first.unmute->isHidden());
    attach({mute, unmute, slider});
}

bool ZyPreviewSound::isSoundOn() const
{
    return m_sets.first().slider->isEnabled();
}

int ZyPreviewSound::percent() const
{
    return m_sets.first().slider->value();
}

void ZyPreviewSound::set(bool soundOn, int percent)
{
    // The values are set quietly; setSoundOn() then updates the tooltips and emits a single
    // changed().
    for (const Controls& controls : m_sets) {
        const QSignalBlocker quiet(controls.slider);
        controls.slider->setValue(percent);
    }
    setSoundOn(soundOn);
}

int ZyPreviewSound::scaled(int volume) const
{
    // Integer division drops the fraction: volume 75 at 33 percent gives 24.
    return isSoundOn() ? volume * percent() / 100 : 0;
}

void ZyPreviewSound::setSoundOn(bool on)
{
    for (const Controls& controls : m_sets) {
        controls.mute->setVisible(on);
        controls.unmute->setVisible(!on);
        controls.slider->setEnabled(on);
    }
    sliderMoved(percent());
}

void ZyPreviewSound::sliderMoved(int value)
{
    const QString tip = QString("%1%").arg(value);
    for (const Controls& controls : m_sets) {
        // Without the blocker each setValue() would come back here through valueChanged().
        const QSignalBlocker quiet(controls.slider);
        controls.slider->setValue(value);
        controls.slider->setToolTip(tip);
    }
    emit changed();
}
