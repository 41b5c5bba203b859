#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QAbstractSlider;

/// The sound controls that every preview has: a button that mutes, one that brings the sound back, and a volume
/// slider in percent whose tooltip shows its value. Only one of the buttons shows at a time, and the slider is off
/// while the sound is.
///
/// The controls belong to the form that holds them; this only keeps them in step, also with a mirror set elsewhere
/// (a full-screen bar), and says when the volume heard changed. An owner with slots of its own for the two buttons
/// connects them itself and calls setSoundOn().
class ZyPreviewSound : public QObject {
    Q_OBJECT

public:
    enum class Clicks { Handled, LeftToOwner };

    ZyPreviewSound(QAbstractButton* mute, QAbstractButton* unmute, QAbstractSlider* slider, QObject* parent,
                   Clicks clicks = Clicks::Handled);

    /// Another set of the same controls, which shows and sets the same.
    void mirror(QAbstractButton* mute, QAbstractButton* unmute, QAbstractSlider* slider);
    bool isSoundOn() const;
    int percent() const;
    void set(bool soundOn, int percent);
    /// What the mute button (false) and the one that brings the sound back (true) do.
    void setSoundOn(bool on);
    /// An engine volume as the preview plays it: scaled by the slider, and 0 while muted.
    int scaled(int volume) const;

signals:
    void changed();

private:
    struct Controls {
        QAbstractButton* mute;
        QAbstractButton* unmute;
        QAbstractSlider* slider;
    };

    void attach(const Controls& controls);
    void sliderMoved(int value);

    QList<Controls> m_sets; ///< The first set is the one that counts.
    Clicks m_clicks;
};
