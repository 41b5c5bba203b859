#pragma once

#include "zaruvi/av/Av.h"

namespace source {

/// Turns one stream's timestamps into seconds from the start of the source, and takes out the jumps of a timestamp
/// reset, so that the timeline runs on where the stamps start over. The streams of a source share the correction:
/// whichever notices a reset first sets it for all, so that they stay as far apart as the source has them. What remains
/// (gaps, late starts, frames of varying length) is real timing, which the reader's clocks fill in.
class Timeline {
public:
    /// `discontinuous`: the container's stamps may jump forward too (transport streams).
    /// `offset` is the correction that the source's timelines share; it outlives them.
    Timeline(AVRational timeBase, double origin, bool discontinuous, double& offset);

    /// Seconds of a frame with its stamp (AV_NOPTS_VALUE when it has none) and its length in seconds.
    double place(std::int64_t stamp, double duration);
    /// Forgets the last frame, after a seek; the shared correction is the caller's to reset.
    void restart();

private:
    /// A stamp that goes back by more than this, or forward by more than NextJump, has been reset.
    static constexpr double BackJump = 1.0;
    static constexpr double NextJump = 10.0;

    AVRational m_timeBase;
    double m_origin;
    bool m_discontinuous;
    double& m_offset;
    bool m_placed = false;
    double m_last = 0;
    double m_lastDuration = 0;
};

} // namespace source
