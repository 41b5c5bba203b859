#include "zaruvi/picture/MatrixConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace picture {

MatrixConversion::MatrixConversion(const YuvMatrix& from, const YuvMatrix& to)
{
    m_active = from.kr != to.kr || from.kb != to.kb;
    if (!m_active)
        return;
    // Both sides have the same range here; the scale has dealt with that already.
    const YuvMatrix::Affine map = compose(to.fromRgb(), from.toRgb());
    const auto fixed = [](double value) { return int(std::lround(value * 16384)); };
    m_yu = fixed(map[0][1]);
    m_yv = fixed(map[0][2]);
    m_uu = fixed(map[1][1]);
    m_uv = fixed(map[1][2]);
    m_vu = fixed(map[2][1]);
    m_vv = fixed(map[2][2]);
    m_black = to.black();
    m_white = to.white();
    m_low = to.chromaLow();
    m_high = to.chromaHigh();
}

void MatrixConversion::apply(const Planes& planes, SliceRunner& runner) const
{
    if (!m_active)
        return;
    runner.rows(planes.height, 1 << planes.shiftY, [&](int first, int end) {
        // Held in locals, which the stores to bytes below can't overwrite as far as the compiler knows, so that the
        // loops run on whole vectors.
        const int sx = planes.shiftX, sy = planes.shiftY;
        const int yu = m_yu, yv = m_yv, uu = m_uu, uv = m_uv, vu = m_vu, vv = m_vv;
        const int black = m_black, white = m_white, low = m_low, high = m_high;
        const int width = planes.width, chromaWidth = planes.chromaWidth();
        // What the chroma adds to the luma, worked out once for each chroma row and spread over its pixels, so that
        // the luma's loop is a plain one over whole vectors.
        std::vector<std::int16_t> chroma(chromaWidth), term(width);
        int termRow = -1;
        for (int y = first; y < end; ++y) {
            if (const int cy = y >> sy; cy != termRow) {
                termRow = cy;
                const std::uint8_t* us = planes.row(1, cy);
                const std::uint8_t* vs = planes.row(2, cy);
                for (int x = 0; x < chromaWidth; ++x)
                    chroma[x] = std::int16_t((yu * (us[x] - 128) + yv * (vs[x] - 128) + 8192) >> 14);
                for (int x = 0; x < width; ++x)
                    term[x] = chroma[x >> sx];
            }
            std::uint8_t* ys = planes.row(0, y);
            for (int x = 0; x < width; ++x)
                ys[x] = std::uint8_t(std::clamp(ys[x] + term[x], black, white));
        }
        // The chroma rows of this band, once the luma above has read them.
        for (int cy = first >> sy; cy < std::min(planes.chromaHeight(), -((-end) >> sy)); ++cy) {
            std::uint8_t* us = planes.row(1, cy);
            std::uint8_t* vs = planes.row(2, cy);
            for (int x = 0; x < chromaWidth; ++x) {
                const int u = us[x] - 128, v = vs[x] - 128;
                us[x] = std::uint8_t(std::clamp(128 + ((uu * u + uv * v + 8192) >> 14), low, high));
                vs[x] = std::uint8_t(std::clamp(128 + ((vu * u + vv * v + 8192) >> 14), low, high));
            }
        }
    });
}

} // namespace picture
