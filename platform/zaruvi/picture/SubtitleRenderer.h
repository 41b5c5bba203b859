#pragma once

#include "zaruvi/av/Av.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

namespace picture {

class Pipeline;

/// Keeps the subtitles of one stream and draws the one that shows at a time, for burning into each eye. It is used
/// from one thread at a time.
class SubtitleRenderer {
public:
    /// `canvas` is the size that bitmap subtitles are placed in (the source's); `eye` the size drawn into.
    SubtitleRenderer(QSize canvas, QSize eye);
    ~SubtitleRenderer();
    SubtitleRenderer(const SubtitleRenderer&) = delete;
    SubtitleRenderer& operator=(const SubtitleRenderer&) = delete;

    /// Takes a decoded subtitle that starts at `seconds` on the source's timeline.
    void add(const AVSubtitle& subtitle, double seconds);
    /// Shows the part `canvas` of the canvas over the part `eye` of the eye, as the picture is cropped and fitted
    /// (Pipeline::placement()). By default the whole canvas covers the whole eye.
    void setPlacement(QRect canvas, QRect eye);
    /// Places the subtitles as the pipeline last cropped and fitted the picture that they belong to.
    void follow(const Pipeline& pipeline);
    /// The picture of the eye's size that shows at `seconds`; null when none does.
    QImage at(double seconds);
    /// Forgets every subtitle, after a seek.
    void clear();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace picture
