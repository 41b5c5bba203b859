#pragma once

#include "zaruvi/av/Av.h"

#include <QByteArray>
#include <QSize>

#include <memory>

struct AVFilterGraph;
struct AVFilterContext;

namespace picture {

/// Deinterlaces a frame, brings high dynamic range and wide-gamut colours to standard BT.709, and turns the picture
/// upright, with libavfilter. It takes one frame and gives one back, so that it keeps the pipeline's pace: a paused
/// preview can send the same frame again.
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

    /// `frame` deinterlaced, tone-mapped where isWideColour(), turned and then mirrored from left to right where
    /// `mirrored`; `frame` itself when none of these is needed, null when the filters fail.
    const AVFrame* apply(const AVFrame& frame, bool deinterlace, int rotation, bool mirrored = false);

private:
    struct Graph;
    /// Makes `graph` the chain of filters for such frames, if it isn't already. False when FFmpeg refuses it.
    bool prepare(std::unique_ptr<Graph>& graph, const AVFrame& frame, const QByteArray& chain);
    const AVFrame* deinterlaced(const AVFrame& frame);

    int m_threads;
    std::unique_ptr<Graph> m_deinterlacer;
    av::FramePtr m_deinterlacedFrame;
    std::unique_ptr<Graph> m_graph; ///< Tone mapping and turning.
    av::FramePtr m_out;
};

} // namespace picture
