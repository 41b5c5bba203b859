#pragma once

#include "zaruvi/Records.h"
#include "zaruvi/picture/Planes.h"
#include "zaruvi/picture/SliceRunner.h"

#include <array>
#include <cstdint>

namespace picture {

/// Brightness, contrast, hue and saturation, straight on Y'CbCr: a table for the luma and one rotation and scale of
/// the chroma. Brightness ±100 moves by half the range, contrast and saturation run from none (-100) to double (100)
/// and hue ±100 turns by ±180°.
class ColourEffect {
public:
    ColourEffect() = default;
    ColourEffect(const CIEffect& effect, bool fullRange);

    /// Whether it changes anything at all.
    bool active() const { return m_active; }
    void apply(const Planes& planes, SliceRunner& runner) const;

private:
    bool m_active = false;
    bool m_chroma = false;
    std::array<std::uint8_t, 256> m_luma{};
    int m_uu = 4096, m_uv = 0, m_vu = 0, m_vv = 4096; ///< The chroma matrix, in 1/4096.
    int m_low = 16, m_high = 240;
};

} // namespace picture
