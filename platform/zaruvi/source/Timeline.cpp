/*
 * Adds a running offset to each stamp's seconds and checks the result against the frame before;
 * only a jump changes the offset, which then holds for later frames until another jump or
 * restart().
 */
#include "zaruvi/source/Timeline.h"

#include <cmath>

namespace source {

Timeline::Timeline(AVRational timeBase, double origin, bool discontinuous, Resets& resets)
    : m_timeBase(timeBase), m_origin(origin), m_discontinuous(discontinuous), m_resets(resets)
{
}

double Timeline::place(std::int64_t stamp, double duration)
{
    const double expected = m_placed ? m_last + m_lastDuration : 0.0;
    double seconds = stamp == AV_NOPTS_VALUE ? expected : stamp * av_q2d(m_timeBase) - m_origin + m_offset;
    if (!std::isfinite(seconds))
        seconds = expected;
    if (m_placed && (seconds < m_last - BackJump || (m_discontinuous && seconds > expected + NextJump))) {
        const double raw = seconds - m_offset;
        // Another stream met this reset first: its correction holds, unless it doesn't fit this stream.
        const bool metBefore = m_resetsMet < m_resets.count;
        if (metBefore && std::abs(raw + m_resets.offset - expected) < BackJump) {
            m_offset = m_resets.offset;
        } else {
            // From offset 0, with the last frame at 100 s lasting 0.04 s, a stamp of 0 s makes the
            // offset 100.04.
            m_offset += expected - seconds;
            if (!metBefore) {
                m_resets.offset = m_offset;
                ++m_resets.count;
            }
        }
        m_resetsMet = m_resets.count;
        seconds = raw + m_offset;
    }
    m_placed = true;
    m_last = seconds;
    if (duration > 0)
        m_lastDuration = duration;
    return seconds;
}

void Timeline::restart()
{
    m_placed = false;
    m_offset = 0;
    // Unless the shared count goes back to 0 too, the next jump counts as already met by another
    // stream.
    m_resetsMet = 0;
}

} // namespace source
