#include "zaruvi/picture/MatrixConversion.h"

#include <algorithm>
#include <cmath>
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
    const int sx = planes.shiftX, sy = planes.shiftY;
    runner.rows(planes.height, 1 << sy, [&](int first, int end) {
        std::vector<int> term(planes.width);
        for (int y = first; y < end; ++y) {
            const std::uint8_t* us = planes.row(1, y >> sy);
            const std::uint8_t* vs = planes.row(2, y >> sy);
            for (int x = 0; x < planes.width; ++x)
                term[x] = m_yu * (us[x >> sx] - 128) + m_yv * (vs[x >> sx] - 128) + 8192;
            std::uint8_t* ys = planes.row(0, y);
            for (int x = 0; x < planes.width; ++x)
                ys[x] = std::uint8_t(std::clamp(ys[x] + (term[x] >> 14), m_black, m_white));
        }
        // The chroma rows of this band, once the luma above has read them.
        for (int cy = first >> sy; cy < std::min(planes.chromaHeight(), -((-end) >> sy)); ++cy) {
            std::uint8_t* us = planes.row(1, cy);
            std::uint8_t* vs = planes.row(2, cy);
            for (int x = 0; x < planes.chromaWidth(); ++x) {
                const int u = us[x] - 128, v = vs[x] - 128;
                us[x] = std::uint8_t(std::clamp(128 + ((m_uu * u + m_uv * v + 8192) >> 14), m_low, m_high));
                vs[x] = std::uint8_t(std::clamp(128 + ((m_vu * u + m_vv * v + 8192) >> 14), m_low, m_high));
            }
        }
    });
}

} // namespace picture
