#pragma once

#include "zaruvi/av/Av.h"

#include <QSize>

#include <memory>

struct AVFilterGraph;
struct AVFilterContext;

namespace picture {

/// Deinterlaces a frame and turns it upright, with libavfilter. It takes one frame and gives one back, so that it
/// keeps the pipeline's pace: a paused preview can send the same frame again.
class Upright {
public:
    explicit Upright(int threads);
    ~Upright();
    Upright(const Upright&) = delete;
    Upright& operator=(const Upright&) = delete;

    /// The size a frame of `size` has once turned by `rotation` degrees clockwise.
    static QSize turned(QSize size, int rotation);

    /// `frame` deinterlaced and turned; `frame` itself when neither is asked for, null when the filters fail.
    const AVFrame* apply(const AVFrame& frame, bool deinterlace, int rotation);

private:
    struct Graph;
    bool build(const AVFrame& frame, bool deinterlace, int rotation);

    int m_threads;
    std::unique_ptr<Graph> m_graph;
    av::FramePtr m_out;
};

} // namespace picture
