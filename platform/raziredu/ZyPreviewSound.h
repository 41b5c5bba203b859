#pragma once

#include <QObject>

class QAbstractButton;
class QAbstractSlider;

/// The sound controls that every preview has: a button that mutes, one that brings the sound back, and a volume
/// slider in percent whose tooltip shows its value. Only one of the buttons shows at a time, and the slider is off
/// while the sound is.
///
/// The controls belong to the form that holds them; this only keeps them in step and says when the volume heard
/// changed.
class ZyPreviewSound : public QObject {
    Q_OBJECT

public:
    ZyPreviewSound(QAbstractButton* mute, QAbstractButton* unmute, QAbstractSlider* slider, QObject* parent);

    bool isSoundOn() const;
    int percent() const;
    void set(bool soundOn, int percent);
    /// An engine volume as the preview plays it: scaled by the slider, and 0 while muted.
    int scaled(int volume) const;

signals:
    void changed();

private:
    void showSound(bool on);
    void sliderMoved();

    QAbstractButton* m_pMute;
    QAbstractButton* m_pUnmute;
    QAbstractSlider* m_pSlider;
};
