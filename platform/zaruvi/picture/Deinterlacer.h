#pragma once

#include "zaruvi/av/Av.h"

#include <memory>
#include <vector>

namespace picture {

class FilterGraph;

/// Deinterlaces a stream of decoded frames with bwdif, as it is meant to run: each frame once and in order, in the
/// field order that the frame states. bwdif looks at the fields of the frames before and after, so a frame comes out
/// once the next one is in, and the last one at the end. Frames that say they are progressive pass through.
class Deinterlacer {
public:
    explicit Deinterlacer(int threads);
    ~Deinterlacer();
    Deinterlacer(const Deinterlacer&) = delete;
    Deinterlacer& operator=(const Deinterlacer&) = delete;

    /// Hands a frame in and appends what came out, in order, to `out`. False when the filters fail.
    bool push(const AVFrame& frame, std::vector<av::FramePtr>& out);
    /// Appends what is still held to `out`: at the end, or before the frames change.
    bool flush(std::vector<av::FramePtr>& out);
    /// Forgets what is held, after a seek.
    void reset();

private:
    bool drain(std::vector<av::FramePtr>& out);

    int m_threads;
    std::unique_ptr<FilterGraph> m_graph;
};

} // namespace picture
