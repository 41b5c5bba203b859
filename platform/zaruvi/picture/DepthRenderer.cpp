#include "zaruvi/picture/DepthRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace picture {

namespace {

/// A mean luma difference, per cell, above which the scene is taken as cut.
constexpr float CutDifference = 16;
/// How far the map moves towards a new estimate in one frame.
constexpr float Follow = 0.2f;
/// The smoothing's reach, as a share of the map's height, and the luma step that counts as far as that reach: the
/// edges that it keeps.
constexpr float Reach = 0.3f;
constexpr float EdgeLuma = 12;
constexpr int SmoothingPasses = 3;

/// An edge-aware smoothing in the manner of a domain transform's recursive filter: each pass runs forwards and back
/// along the rows and then the columns, and a neighbour's pull fades with the luma step between them, so that a
/// region of one look drifts towards one depth while the depth across an edge stays apart. Linear in the map's size.
void smoothAlongEdges(std::vector<float>& depth, const std::vector<float>& luma, int w, int h)
{
    const float reach = Reach * h;
    for (int pass = 0; pass < SmoothingPasses; ++pass) {
        // Each pass reaches less far, so that together they act like one smoothing of the full reach.
        const float sigma = reach * std::sqrt(3.0f) * std::pow(2.0f, float(SmoothingPasses - pass - 1)) /
                            std::sqrt(std::pow(4.0f, float(SmoothingPasses)) - 1);
        const float a = std::exp(-std::sqrt(2.0f) / sigma);
        std::array<float, 256> pull{};
        for (int d = 0; d < 256; ++d)
            pull[d] = std::pow(a, 1 + reach / EdgeLuma * d);
        const auto weight = [&](std::size_t i, std::size_t j) {
            return pull[std::min(255, int(std::abs(luma[i] - luma[j])))];
        };
        const auto run = [&](std::size_t start, std::size_t step, int count) {
            for (int k = 1; k < count; ++k) {
                const std::size_t i = start + k * step, before = i - step;
                depth[i] += weight(i, before) * (depth[before] - depth[i]);
            }
            for (int k = count - 2; k >= 0; --k) {
                const std::size_t i = start + k * step, after = i + step;
                depth[i] += weight(i, after) * (depth[after] - depth[i]);
            }
        };
        for (int y = 0; y < h; ++y)
            run(std::size_t(y) * w, 1, w);
        for (int x = 0; x < w; ++x)
            run(x, w, h);
    }
}

/// Pixels `first` to `end` of one row of the view, whose parallax starts at `p` and steps by `dp` (1/65536 pixel).
/// Kept out of line, so that the compiler gives the loops around it no say in its registers.
[[gnu::noinline]] void warpRun(const std::uint8_t* __restrict source, std::uint8_t* __restrict target, int first,
                               int end, int p, int dp, int width)
{
    // Backward: the pixel of the view at x shows the picture at x - parallax, between two of its pixels.
    const auto at = [&](int x, int parallax) { return (x << 8) - (parallax >> 8); };
    const int lastP = p + dp * (end - 1 - first);
    if (at(first, p) >= 0 && at(end - 1, lastP) >= 0 && at(first, p) < (width - 1) << 8 &&
        at(end - 1, lastP) < (width - 1) << 8) {
        // Inside the row all along (positions move monotonically across a run): no clipping.
        for (int x = first; x < end; ++x, p += dp) {
            const int position = at(x, p);
            const int i = position >> 8, f = position & 255;
            target[x] = std::uint8_t((source[i] * (256 - f) + source[i + 1] * f + 128) >> 8);
        }
        return;
    }
    const int last = (width - 1) << 8;
    for (int x = first; x < end; ++x, p += dp) {
        const int position = std::clamp(at(x, p), 0, last);
        const int i = position >> 8, f = position & 255;
        const int next = i + (i < width - 1);
        target[x] = std::uint8_t((source[i] * (256 - f) + source[next] * f + 128) >> 8);
    }
}

} // namespace

void DepthRenderer::reset()
{
    m_width = m_height = 0;
    m_luma.clear();
    m_depth.clear();
}

void DepthRenderer::estimate(const Planes& picture)
{
    const int w = std::clamp(picture.width / 16, 4, MapWidth);
    const int h = std::clamp(int(std::lround(double(w) * picture.height / std::max(1, picture.width))), 4, MapWidth);

    // The small picture: each cell the mean of a sparse grid of its pixels.
    std::vector<float> luma(std::size_t(w) * h);
    for (int cy = 0; cy < h; ++cy) {
        const int y0 = cy * picture.height / h, y1 = std::max(y0 + 1, (cy + 1) * picture.height / h);
        for (int cx = 0; cx < w; ++cx) {
            const int x0 = cx * picture.width / w, x1 = std::max(x0 + 1, (cx + 1) * picture.width / w);
            int sum = 0, count = 0;
            for (int y = y0; y < y1; y += 2) {
                const std::uint8_t* row = picture.row(0, y);
                for (int x = x0; x < x1; x += 2, ++count)
                    sum += row[x];
            }
            luma[std::size_t(cy) * w + cx] = float(sum) / std::max(1, count);
        }
    }

    bool cut = w != m_width || h != m_height;
    if (!cut) {
        float difference = 0;
        for (std::size_t i = 0; i < luma.size(); ++i)
            difference += std::abs(luma[i] - m_luma[i]);
        cut = difference / float(luma.size()) > CutDifference;
    }

    // The ramp, then smoothed along the picture's edges.
    std::vector<float> depth(luma.size());
    for (int cy = 0; cy < h; ++cy)
        std::fill_n(depth.begin() + std::ptrdiff_t(cy) * w, w, (cy + 0.5f) / h);
    smoothAlongEdges(depth, luma, w, h);
    // Farthest to nearest spans the whole range, so that the parallax spans what `depth` asks for.
    const auto [low, high] = std::minmax_element(depth.begin(), depth.end());
    if (*high - *low > 1e-3f) {
        const float lowest = *low, scale = 1 / (*high - *low);
        for (float& value : depth)
            value = (value - lowest) * scale;
    }

    if (cut) {
        m_depth = depth;
    } else {
        for (std::size_t i = 0; i < depth.size(); ++i)
            m_depth[i] += Follow * (depth[i] - m_depth[i]);
    }
    m_luma = std::move(luma);
    m_width = w;
    m_height = h;
}

void DepthRenderer::render(const Planes& picture, const Planes& view, double span, SliceRunner& runner)
{
    estimate(picture);
    for (int plane = 0; plane < 3; ++plane)
        warpPlane(picture, view, plane, span, runner);
}

void DepthRenderer::warpPlane(const Planes& from, const Planes& to, int plane, double span, SliceRunner& runner) const
{
    const int width = from.planeWidth(plane);
    const int height = from.planeHeight(plane);
    if (width < 2)
        return;
    // Along a row the parallax is linear between two map columns, so it is stepped in fixed point (1/65536 of a
    // pixel) across each map cell rather than interpolated anew at each pixel. Which pixels each cell covers, and how
    // far into it the first one lies, is the same for every row.
    const double scale = 65536 * span / (plane ? 1 << from.shiftX : 1);
    const double step = double(m_width) / width;
    // Cell c + 1 holds the pixels whose map position lies in [c, c + 1); the first and last cells hold still.
    std::vector<int> cellEnd(m_width + 1);
    std::vector<double> cellStart(m_width + 1);
    for (int c = -1, x = 0; c < m_width; ++c) {
        const int end = c + 1 < m_width ? std::clamp(int(std::ceil((c + 1.5) / step - 0.5)), x, width) : width;
        cellEnd[c + 1] = end;
        cellStart[c + 1] = (x + 0.5) * step - 0.5 - c;
        x = end;
    }
    const auto toFixed = [](double value) {
        const int whole = int(value);
        return whole - (value < whole); // the floor, without a call
    };
    runner.rows(height, 1, [&](int first, int end) {
        std::vector<double> rowParallax(m_width);
        for (int y = first; y < end; ++y) {
            const double position = std::clamp((y + 0.5) * m_height / height - 0.5, 0.0, m_height - 1.0);
            const int r0 = std::min(int(position), m_height - 1);
            const int r1 = std::min(r0 + 1, m_height - 1);
            const float t = float(position - r0);
            const float* row0 = &m_depth[std::size_t(r0) * m_width];
            const float* row1 = &m_depth[std::size_t(r1) * m_width];
            for (int c = 0; c < m_width; ++c)
                rowParallax[c] = parallax(row0[c] * (1 - t) + row1[c] * t, scale);
            const std::uint8_t* source = from.row(plane, y);
            std::uint8_t* target = to.row(plane, y);
            int x = 0;
            for (int c = -1; c < m_width; ++c) {
                const int cellEndX = cellEnd[c + 1];
                if (cellEndX <= x)
                    continue;
                double p0 = rowParallax[std::clamp(c, 0, m_width - 1)], slope = 0;
                if (c >= 0 && c + 1 < m_width) {
                    const double rise = rowParallax[c + 1] - rowParallax[c];
                    slope = rise * step;
                    p0 += cellStart[c + 1] * rise;
                }
                warpRun(source, target, x, cellEndX, toFixed(p0 + 0.5), toFixed(slope + 0.5), width);
                x = cellEndX;
            }
        }
    });
}

} // namespace picture
