#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

/// The transport buttons that every preview has: Play and Pause in one place, one of them shown at a time, Step
/// frame and Stop, and optionally Play section and the position bar. They follow the preview's state, never the
/// clicks, so an owner tells this what its engine reported.
///
/// The buttons belong to the forms that hold them; several sets (a full-screen bar) show the same.
class ZyPreviewTransport {
public:
    struct Buttons {
        QAbstractButton* play;
        QAbstractButton* pause;
        QAbstractButton* step; ///< May be null.
        QAbstractButton* stop;
        /// Play section, usable only while nothing plays; may be null.
        QAbstractButton* section = nullptr;
        /// The position bar, usable only while the preview runs; may be null.
        QWidget* bar = nullptr;
    };

    /// `stepsWhenIdle`: a preview that is ready at its first picture steps also before it runs.
    explicit ZyPreviewTransport(bool stepsWhenIdle = false) : m_stepsWhenIdle(stepsWhenIdle) {}

    void add(const Buttons& buttons);
    /// `running`: started, playing or paused; `playing`: it plays; `canStep`: the source has pictures.
    void show(bool running, bool playing, bool canStep);

private:
    QList<Buttons> m_sets;
    bool m_stepsWhenIdle;
};
