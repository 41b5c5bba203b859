#include "zaruvi/source/Timeline.h"

#include <cmath>

namespace source {

Timeline::Timeline(AVRational timeBase, double origin, bool discontinuous, double& offset)
    : m_timeBase(timeBase), m_origin(origin), m_discontinuous(discontinuous), m_offset(offset)
{
}

double Timeline::place(std::int64_t stamp, double duration)
{
    const double expected = m_placed ? m_last + m_lastDuration : 0.0;
    double seconds = stamp == AV_NOPTS_VALUE ? expected : stamp * av_q2d(m_timeBase) - m_origin + m_offset;
    if (!std::isfinite(seconds))
        seconds = expected;
    if (m_placed && (seconds < m_last - BackJump || (m_discontinuous && seconds > expected + NextJump))) {
        m_offset += expected - seconds;
        seconds = expected;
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
}

} // namespace source
