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
constexpr int SmoothingPasses = 8;
/// Luma steps at which a neighbour counts half: the edges that the smoothing keeps.
constexpr float EdgeLuma = 10;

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

    // The ramp, then smoothed where the picture has no edge: repeated, it pulls each region towards one depth.
    std::vector<float> depth(luma.size());
    for (int cy = 0; cy < h; ++cy)
        std::fill_n(depth.begin() + std::ptrdiff_t(cy) * w, w, (cy + 0.5f) / h);
    std::array<float, 256> weightOf{};
    for (int d = 0; d < 256; ++d)
        weightOf[d] = 1 / (1 + (d / EdgeLuma) * (d / EdgeLuma));
    std::vector<float> next(depth.size());
    for (int pass = 0; pass < SmoothingPasses; ++pass) {
        for (int cy = 0; cy < h; ++cy) {
            for (int cx = 0; cx < w; ++cx) {
                const float centre = luma[std::size_t(cy) * w + cx];
                float sum = 0, weights = 0;
                for (int ny = std::max(0, cy - 1); ny <= std::min(h - 1, cy + 1); ++ny) {
                    for (int nx = std::max(0, cx - 1); nx <= std::min(w - 1, cx + 1); ++nx) {
                        const std::size_t i = std::size_t(ny) * w + nx;
                        const float weight = weightOf[std::min(255, int(std::abs(luma[i] - centre)))];
                        sum += weight * depth[i];
                        weights += weight;
                    }
                }
                next[std::size_t(cy) * w + cx] = sum / weights;
            }
        }
        depth.swap(next);
    }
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
    // Parallax in 1/256 of this plane's pixels, by depth map column, for the rows in between map rows.
    const double scale = 256 * span / (plane ? 1 << from.shiftX : 1);
    std::vector<int> column(width), weight(width);
    for (int x = 0; x < width; ++x) {
        const double position = std::clamp((x + 0.5) * m_width / width - 0.5, 0.0, m_width - 1.0);
        column[x] = std::min(int(position), m_width - 2 < 0 ? 0 : m_width - 2);
        weight[x] = int(std::lround((position - column[x]) * 256));
    }
    runner.rows(height, 1, [&](int first, int end) {
        std::vector<int> rowParallax(m_width + 1);
        for (int y = first; y < end; ++y) {
            const double position = std::clamp((y + 0.5) * m_height / height - 0.5, 0.0, m_height - 1.0);
            const int r0 = std::min(int(position), m_height - 1);
            const int r1 = std::min(r0 + 1, m_height - 1);
            const float t = float(position - r0);
            for (int c = 0; c < m_width; ++c) {
                const float depth =
                    m_depth[std::size_t(r0) * m_width + c] * (1 - t) + m_depth[std::size_t(r1) * m_width + c] * t;
                rowParallax[c] = int(std::lround(parallax(depth, scale)));
            }
            rowParallax[m_width] = rowParallax[m_width - 1];
            const std::uint8_t* source = from.row(plane, y);
            std::uint8_t* target = to.row(plane, y);
            const int last = (width - 1) << 8;
            for (int x = 0; x < width; ++x) {
                const int c = column[x];
                const int p = (rowParallax[c] * (256 - weight[x]) + rowParallax[c + 1] * weight[x]) >> 8;
                // Backward: the pixel of the view at x shows the picture at x - parallax.
                const int at = std::clamp((x << 8) - p, 0, last);
                const int i = at >> 8, f = at & 255;
                const int next = std::min(i + 1, width - 1);
                target[x] = std::uint8_t((source[i] * (256 - f) + source[next] * f + 128) >> 8);
            }
        }
    });
}

} // namespace picture
