#pragma once

#include "zaruvi/av/Av.h"

namespace source {

/// The timestamp resets that the streams of one source have met, shared by their timelines.
struct Resets {
    int count = 0;
    double offset = 0; ///< The correction of the latest, as the stream that met it first set it.
};

/// Turns one stream's timestamps into seconds from the start of the source, and takes out the jumps of a timestamp
/// reset, so that the timeline runs on where the stamps start over: the first frame after a reset follows the last
/// one before it. Each stream corrects its own frames when it meets the reset itself, since decoders give frames
/// late; the stream that meets it first shares its correction, and the others take it, so that the streams stay as
/// far apart as the source has them. What remains (gaps, late starts, frames of varying length) is real timing,
/// which the reader's clocks fill in.
class Timeline {
public:
    /// `discontinuous`: the container's stamps may jump forward too (transport streams). `resets` outlives the
    /// timeline.
    Timeline(AVRational timeBase, double origin, bool discontinuous, Resets& resets);

    /// Seconds of a frame with its stamp (AV_NOPTS_VALUE when it has none) and its length in seconds.
    double place(std::int64_t stamp, double duration);
    /// Forgets the last frame and the corrections, after a seek; the shared resets are the caller's to clear.
    void restart();

private:
    /// A stamp that goes back by more than this, or forward by more than NextJump, has been reset.
    static constexpr double BackJump = 1.0;
    static constexpr double NextJump = 10.0;

    AVRational m_timeBase;
    double m_origin;
    bool m_discontinuous;
    Resets& m_resets;
    double m_offset = 0;
    int m_resetsMet = 0;
    bool m_placed = false;
    double m_last = 0;
    double m_lastDuration = 0;
};

} // namespace source
