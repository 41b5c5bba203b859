/*
 * Turns brightness, contrast, saturation and hue into a luma table and a fixed-point chroma
 * matrix, then applies both in place to 8-bit planes. The floating-point work is done once, at
 * construction.
 */
#include "zaruvi/picture/ColourEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace picture {

ColourEffect::ColourEffect(const CIEffect& effect, bool fullRange)
{
    const auto unit = [](double value) { return std::clamp(value, -100.0, 100.0) / 100; };
    const double brightness = unit(effect.brightness);
    const double contrast = 1 + unit(effect.contrast);
    const double saturation = 1 + unit(effect.saturation);
    const double hue = unit(effect.hue) * std::numbers::pi;
    // With neutral settings samples outside the range survive; otherwise even a pure hue change
    // clips luma through the table.
    m_active = brightness != 0 || contrast != 1 || saturation != 1 || hue != 0;
    m_chroma = saturation != 1 || hue != 0;

    const double black = fullRange ? 0 : 16;
    const double white = fullRange ? 255 : 235;
    const double middle = (black + white) / 2;
    for (int y = 0; y < 256; ++y) {
        // Contrast pivots on the middle: in limited range at contrast 50, luma 200 gives 74.5 ·
        // 1.5 + 125.5 = 237.25, clipped to 235.
        const double value = (y - middle) * contrast + middle + brightness * (white - black) / 2;
        m_luma[y] = std::uint8_t(std::clamp(std::lround(value), long(black), long(white)));
    }
    // Rotation by the hue scaled by saturation, in 1/4096: hue 50 is a quarter turn, taking (10,
    // 0) to (0, 10).
    m_uu = int(std::lround(4096 * saturation * std::cos(hue)));
    m_uv = int(std::lround(-4096 * saturation * std::sin(hue)));
    m_vu = int(std::lround(4096 * saturation * std::sin(hue)));
    m_vv = m_uu;
    m_low = fullRange ? 0 : 16;
    m_high = fullRange ? 255 : 240;
}

void ColourEffect::apply(const Planes& planes, SliceRunner& runner) const
{
    if (!m_active)
        return;
    runner.rows(planes.height, 1 << planes.shiftY, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            std::uint8_t* row = planes.row(0, y);
            for (int x = 0; x < planes.width; ++x)
                row[x] = m_luma[row[x]];
        }
        if (!m_chroma)
            return;
        // Rounded up for an odd height: end 5 at shift 1 gives 3. Slices must start on whole
        // chroma rows, or one would be turned twice.
        const int chromaEnd = std::min(planes.chromaHeight(), -((-end) >> planes.shiftY));
        for (int y = first >> planes.shiftY; y < chromaEnd; ++y) {
            std::uint8_t* us = planes.row(1, y);
            std::uint8_t* vs = planes.row(2, y);
            for (int x = 0; x < planes.chromaWidth(); ++x) {
                // Both are read before either is written, as each result needs both.
                const int u = us[x] - 128;
                const int v = vs[x] - 128;
                us[x] = std::uint8_t(std::clamp(128 + ((m_uu * u + m_uv * v + 2048) >> 12), m_low, m_high));
                vs[x] = std::uint8_t(std::clamp(128 + ((m_vu * u + m_vv * v + 2048) >> 12), m_low, m_high));
            }
        }
    });
}

} // namespace picture
