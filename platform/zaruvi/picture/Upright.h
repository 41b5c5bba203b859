#pragma once

#include "zaruvi/av/Av.h"

#include <QByteArray>
#include <QSize>

#include <memory>

namespace picture {

class FilterGraph;

/// Brings high dynamic range and wide-gamut colours to standard BT.709, and turns the picture upright, with
/// libavfilter. It takes one frame and gives one back, so that it keeps the pipeline's pace: a paused preview can send
/// the same frame again.
class Upright {
public:
    explicit Upright(int threads);
    ~Upright();
    Upright(const Upright&) = delete;
    Upright& operator=(const Upright&) = delete;

    /// The size a frame of `size` has once turned by `rotation` degrees clockwise.
    static QSize turned(QSize size, int rotation);

    /// Whether a frame's colours lie beyond standard BT.709: a PQ or HLG curve, or BT.2020 primaries. Only such frames
    /// go through the costly tone mapping.
    static bool isWideColour(const AVFrame& frame);

    /// `frame` tone-mapped where isWideColour(), turned and then mirrored from left to right where `mirrored`;
    /// `frame` itself when none of these is needed, null when the filters fail.
    const AVFrame* apply(const AVFrame& frame, int rotation, bool mirrored = false);

private:
    int m_threads;
    std::unique_ptr<FilterGraph> m_graph; ///< Tone mapping and turning.
    av::FramePtr m_out;
};

} // namespace picture
