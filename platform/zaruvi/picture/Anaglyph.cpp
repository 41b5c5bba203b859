#include "zaruvi/picture/Anaglyph.h"
#include "zaruvi/picture/Clones.h"

#include "zaruvi/Records.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace picture {

namespace {

constexpr std::array<double, 3> Luma601{0.299, 0.587, 0.114};

constexpr Anaglyph::Matrix DuboisLeft{{{0.437, 0.449, 0.164}, {-0.062, -0.062, -0.024}, {-0.048, -0.050, -0.017}}};
constexpr Anaglyph::Matrix DuboisRight{{{-0.011, -0.032, -0.007}, {0.377, 0.761, 0.009}, {-0.026, -0.093, 1.234}}};

// The sRGB curve and its inverse, as arithmetic without tables or branches that the compiler can vectorise. Each is a
// polynomial above a straight foot: the polynomial takes its input clipped to its own part of the range, the foot takes
// it clipped to the rest, and the two add up, without a comparison of floats, which would keep the compiler from
// vectorising. The polynomials are fitted for the least largest error, at the degrees that 8-bit output needs: at any
// light the curve's error, times the slope of the inverse curve there (steepest in the dark), stays below 0.004 of a
// step of 8 bits; the inverse's error stays below 0.002 of a step.

/// `v` clipped to `low` to `high`, which aren't negative. The bits of floats that aren't negative order as integers do,
/// and those of negative ones lie below, so it is done on those.
inline float clip(float v, float low, float high)
{
    return std::bit_cast<float>(std::clamp(std::bit_cast<std::int32_t>(v), std::bit_cast<std::int32_t>(low),
                                           std::bit_cast<std::int32_t>(high)));
}

/// From sRGB-encoded values, clipped to 0 to 1, to linear light.
inline float srgbToLinear(float v)
{
    // ((v + 0.055) / 1.055)^2.4 above 0.04045, less the foot's value there, 0.04045 / 12.92.
    constexpr float Knee = 0.04045f;
    const float c = clip(v, Knee, 1);
    const float curve =
        -0.0022650200f +
        c * (0.034675763f +
             c * (0.49644892f + c * (0.77878347f + c * (-0.55461736f + c * (0.33570107f + c * -0.091892678f)))));
    return clip(v, 0, Knee) * (1 / 12.92f) + curve;
}

/// From linear light, clipped to 0 to 1, to sRGB-encoded 0 to 255.
inline float linearToSrgb255(float v)
{
    // 255 · (1.055 · v^(1/2.4) - 0.055) above 0.0031308, less the foot's value there, as 2^(log2(v) / 2.4): log2 from
    // the exponent of v and a polynomial of its mantissa, the power from its whole part put into an exponent and a
    // polynomial of the fraction. Plus 4 it is positive, where converting to an integer rounds down.
    constexpr float Knee = 0.0031308f;
    const std::int32_t bits = std::bit_cast<std::int32_t>(clip(v, Knee, 1));
    const float t = std::bit_cast<float>((bits & 0x7FFFFF) | 0x3F800000) - 1;
    // The biased exponent over 2.4, and (log2(1 + t) - 127) / 2.4 + 4.
    const float shifted =
        float(bits >> 23) * (1 / 2.4f) +
        (-48.916661f +
         t * (0.6007019f + t * (-0.29499696f + t * (0.17234592f + t * (-0.080081536f + t * 0.018697341f)))));
    const std::int32_t whole = std::int32_t(shifted);
    const float f = shifted - float(whole);
    // 269.025 · 2^(f - 4), its exponent raised by the whole part.
    const float scaled = 16.814106f + f * (11.652210f + f * (4.0596336f + f * (0.87452398f + f * 0.22756435f)));
    const float curve = std::bit_cast<float>(std::bit_cast<std::int32_t>(scaled) + whole * (1 << 23)) - 24.339734f;
    return clip(v, 0, Knee) * (12.92f * 255) + curve;
}

} // namespace

Anaglyph::Mix Anaglyph::mixOf(int format)
{
    // Which output channels the left eye gives (the first colour named); the right eye gives the others.
    std::array<bool, 3> fromLeft{};
    int first = stereo::RedCyanGray;
    if (format >= stereo::AmberBlueGray) {
        fromLeft = {true, true, false};
        first = stereo::AmberBlueGray;
    } else if (format >= stereo::GreenMagentaGray) {
        fromLeft = {false, true, false};
        first = stereo::GreenMagentaGray;
    } else {
        fromLeft = {true, false, false};
    }
    const int kind = format - first; // 0 monochrome, 1 half colour, 2 full colour
    const int leftChannels = int(std::count(fromLeft.begin(), fromLeft.end(), true));
    Mix mix;
    for (int c = 0; c < 3; ++c) {
        const bool left = fromLeft[c];
        // In half colour the eye that gives a single channel gives its luma.
        const bool single = left ? leftChannels == 1 : leftChannels == 2;
        const bool luma = kind == 0 || (kind == 1 && single);
        Matrix& eye = left ? mix.left : mix.right;
        if (luma)
            eye[c] = Luma601;
        else
            eye[c][c] = 1;
    }
    return mix;
}

Anaglyph::Anaglyph(int format, const YuvMatrix& matrix) : m_dubois(format == stereo::RedCyanDubois), m_matrix(matrix)
{
    const YuvMatrix::Affine toRgb = matrix.toRgb();
    const YuvMatrix::Affine fromRgb = matrix.fromRgb();
    if (!m_dubois) {
        const Mix mix = mixOf(format);
        const auto embed = [](const Matrix& m) {
            YuvMatrix::Affine a{};
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    a[r][c] = m[r][c];
            return a;
        };
        const YuvMatrix::Affine left = compose(fromRgb, compose(embed(mix.left), toRgb));
        const YuvMatrix::Affine right = compose(fromRgb, compose(embed(mix.right), toRgb));
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                m_left[r][c] = int(std::lround(left[r][c] * 16384));
                m_right[r][c] = int(std::lround(right[r][c] * 16384));
            }
            // Both composed maps carry the output offset; count it once.
            m_offset[r] = int(std::lround((left[r][3] + right[r][3] - fromRgb[r][3]) * 16384));
        }
        return;
    }
    m_toRgb = toRgb;
    m_toYuv = fromRgb;
    for (auto& row : m_toYuv)
        for (int c = 0; c < 3; ++c)
            row[c] /= 255;
}

void Anaglyph::mix(const Planes& left, const Planes& right, const Planes& out, SliceRunner& runner) const
{
    runner.rows(out.height, 1 << out.shiftY, [&](int first, int end) {
        if (m_dubois)
            mixDubois(left, right, out, first, end);
        else
            mixLinear(left, right, out, first, end);
    });
}

void Anaglyph::mixLinear(const Planes& left, const Planes& right, const Planes& out, int first, int end) const
{
    const int sx = out.shiftX;
    const int sy = out.shiftY;
    const int black = m_matrix.black(), white = m_matrix.white();
    const int low = m_matrix.chromaLow(), high = m_matrix.chromaHigh();
    // The chroma's share of each output luma, spread over the luma's width once per chroma row, so that the luma
    // loop is plain arithmetic on rows.
    std::vector<int> chromaTerm(out.width);
    const int aL = m_left[0][0], aR = m_right[0][0];
    for (int y = first; y < end; ++y) {
        if (y == first || (y & ((1 << sy) - 1)) == 0) {
            const std::uint8_t* lu = left.row(1, y >> sy);
            const std::uint8_t* lv = left.row(2, y >> sy);
            const std::uint8_t* ru = right.row(1, y >> sy);
            const std::uint8_t* rv = right.row(2, y >> sy);
            for (int x = 0; x < out.width; ++x) {
                const int c = x >> sx;
                chromaTerm[x] = m_left[0][1] * lu[c] + m_left[0][2] * lv[c] + m_right[0][1] * ru[c] +
                                m_right[0][2] * rv[c] + m_offset[0] + 8192;
            }
        }
        const std::uint8_t* ly = left.row(0, y);
        const std::uint8_t* ry = right.row(0, y);
        std::uint8_t* oy = out.row(0, y);
        const int* term = chromaTerm.data();
        for (int x = 0; x < out.width; ++x) {
            const int value = (aL * ly[x] + aR * ry[x] + term[x]) >> 14;
            oy[x] = std::uint8_t(value < black ? black : value > white ? white : value);
        }
    }
    // Chroma is linear too, so it comes from each block's mean luma.
    const int blockW = 1 << sx, blockH = 1 << sy;
    const int cw = out.chromaWidth();
    std::vector<int> means(2 * std::size_t(cw));
    int* const meanOf[2] = {&means[0], &means[cw]};
    for (int cy = first >> sy; cy < std::min(out.chromaHeight(), -((-end) >> sy)); ++cy) {
        const int y0 = cy << sy;
        const int rows = std::min(blockH, out.height - y0);
        for (int e = 0; e < 2; ++e) {
            const Planes& eye = e ? right : left;
            int* mean = meanOf[e];
            if (sx == 1 && sy == 1 && rows == 2 && out.width % 2 == 0) {
                const std::uint8_t* a = eye.row(0, y0);
                const std::uint8_t* b = eye.row(0, y0 + 1);
                for (int cx = 0; cx < cw; ++cx)
                    mean[cx] = (a[2 * cx] + a[2 * cx + 1] + b[2 * cx] + b[2 * cx + 1] + 2) >> 2;
                continue;
            }
            for (int cx = 0; cx < cw; ++cx) {
                const int x0 = cx << sx;
                const int cols = std::min(blockW, out.width - x0);
                int sum = 0;
                for (int dy = 0; dy < rows; ++dy)
                    for (int dx = 0; dx < cols; ++dx)
                        sum += eye.row(0, y0 + dy)[x0 + dx];
                mean[cx] = (sum + rows * cols / 2) / (rows * cols);
            }
        }
        const std::uint8_t* lu = left.row(1, cy);
        const std::uint8_t* lv = left.row(2, cy);
        const std::uint8_t* ru = right.row(1, cy);
        const std::uint8_t* rv = right.row(2, cy);
        for (int k = 1; k < 3; ++k) {
            const int a0 = m_left[k][0], a1 = m_left[k][1], a2 = m_left[k][2];
            const int b0 = m_right[k][0], b1 = m_right[k][1], b2 = m_right[k][2];
            const int offset = m_offset[k] + 8192;
            const int* yl = meanOf[0];
            const int* yr = meanOf[1];
            std::uint8_t* target = out.row(k, cy);
            for (int cx = 0; cx < cw; ++cx) {
                const int value =
                    (a0 * yl[cx] + a1 * lu[cx] + a2 * lv[cx] + b0 * yr[cx] + b1 * ru[cx] + b2 * rv[cx] + offset) >> 14;
                target[cx] = std::uint8_t(value < low ? low : value > high ? high : value);
            }
        }
    }
}

// The loops below are plain arithmetic on rows, which the compiler vectorises; where the processor has AVX2 and FMA,
// a second build of them runs eight pixels at a time. The loop that costs takes each row from both eyes' lumas through
// the curve, the matrices and the inverse curve in one pass. It reads the lumas widened to 16 bits, so that it runs
// sixteen pixels at a time, two sets of eight whose long chains of arithmetic overlap: with bytes it would run 32, more
// than the registers hold, with floats eight, which leaves the processor waiting on each chain.
VECTOR_CLONES void Anaglyph::mixDubois(const Planes& left, const Planes& right, const Planes& out, int first,
                                       int end) const
{
    // Over a block of columns at a time, small enough that its rows stay in the processor's nearest cache: the eyes'
    // chroma's share of their R'G'B', then for each row in one pass each eye's pixels to R'G'B' and on to linear light,
    // the matrices, and back through the inverse curve to R'G'B', and from that the output's luma. Two rows at a time
    // for 4:2:0, whose chroma comes from the mean of each block's output colours.
    constexpr int Columns = 256;
    constexpr int MostRows = 4; // of a chroma block, in 4:1:0
    const int sx = out.shiftX, sy = std::min(out.shiftY, 2);
    const int blockW = 1 << sx, blockH = 1 << sy;
    float chroma[2][3][Columns + 1], gamma[MostRows][3][Columns], terms[3][Columns + 1];
    float means[3][Columns];
    float dl[3][3], dr[3][3], toRgb[3][4], toYuv[3][4];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            dl[r][c] = float(DuboisLeft[r][c]);
            dr[r][c] = float(DuboisRight[r][c]);
        }
        for (int c = 0; c < 4; ++c) {
            toRgb[r][c] = float(m_toRgb[r][c]);
            toYuv[r][c] = float(m_toYuv[r][c]);
        }
    }
    const int black = m_matrix.black(), white = m_matrix.white();
    const int low = m_matrix.chromaLow(), high = m_matrix.chromaHigh();
    const float lumaOffset = toYuv[0][3] + 0.5f;

    for (int cy = first >> sy; cy < std::min(out.chromaHeight(), -((-end) >> sy)); ++cy) {
        const int y0 = cy << sy;
        const int rows = std::min(blockH, out.height - y0);
        for (int x0 = 0; x0 < out.width; x0 += Columns) {
            const int w = std::min(Columns, out.width - x0);
            const int c0 = x0 >> sx;
            const int cw = -((-w) >> sx);
            // The chroma's share of each eye's R'G'B', once for the rows of this block, spread over the luma's width.
            // The eyes may have half the output's chroma columns; the samples between theirs are interpolated.
            const int eyeSx = left.shiftX;
            const int eyeC0 = x0 >> eyeSx;
            const int eyeCw = -((-w) >> eyeSx);
            // One column more for interpolating, where the picture has it.
            const int read = std::min(eyeCw + 1, left.chromaWidth() - eyeC0);
            for (int e = 0; e < 2; ++e) {
                const Planes& eye = e ? right : left;
                const std::uint8_t* us = eye.row(1, cy) + eyeC0;
                const std::uint8_t* vs = eye.row(2, cy) + eyeC0;
                for (int k = 0; k < 3; ++k) {
                    const float fromU = toRgb[k][1], fromV = toRgb[k][2], offset = toRgb[k][3];
                    float* spread = chroma[e][k];
                    float* term = eyeSx == 0 ? spread : terms[k];
                    for (int c = 0; c < read; ++c)
                        term[c] = fromU * float(us[c]) + fromV * float(vs[c]) + offset;
                    if (eyeSx == 0)
                        continue;
                    if (read == eyeCw)
                        term[eyeCw] = term[eyeCw - 1];
                    if (eyeSx == 1 && sx == 0) {
                        for (int c = 0; c < eyeCw; ++c) {
                            spread[2 * c] = term[c];
                            spread[2 * c + 1] = 0.5f * (term[c] + term[c + 1]);
                        }
                    } else if (eyeSx == 1) {
                        for (int c = 0; c < eyeCw; ++c)
                            spread[2 * c] = spread[2 * c + 1] = term[c];
                    } else {
                        for (int x = 0; x < w; ++x)
                            spread[x] = term[x >> eyeSx];
                    }
                }
            }
            for (int dy = 0; dy < rows; ++dy) {
                const int y = y0 + dy;
                const std::uint8_t* ly = left.row(0, y) + x0;
                const std::uint8_t* ry = right.row(0, y) + x0;
                float* g0 = gamma[dy][0];
                float* g1 = gamma[dy][1];
                float* g2 = gamma[dy][2];
                std::uint16_t lumas[2][Columns]; // widened, as said above
                for (int x = 0; x < w; ++x) {
                    lumas[0][x] = ly[x];
                    lumas[1][x] = ry[x];
                }
                const float *lc0 = chroma[0][0], *lc1 = chroma[0][1], *lc2 = chroma[0][2];
                const float *rc0 = chroma[1][0], *rc1 = chroma[1][1], *rc2 = chroma[1][2];
                const float fromLuma0 = toRgb[0][0], fromLuma1 = toRgb[1][0], fromLuma2 = toRgb[2][0];
                for (int x = 0; x < w; ++x) {
                    const float lumaL = float(lumas[0][x]), lumaR = float(lumas[1][x]);
                    // Each colour of each eye joins the three mixes as soon as it is in linear light, which keeps
                    // fewer values at hand than the six colours first and the mixes after.
                    float light = srgbToLinear(fromLuma0 * lumaL + lc0[x]);
                    float mixed0 = dl[0][0] * light, mixed1 = dl[1][0] * light, mixed2 = dl[2][0] * light;
                    light = srgbToLinear(fromLuma1 * lumaL + lc1[x]);
                    mixed0 += dl[0][1] * light, mixed1 += dl[1][1] * light, mixed2 += dl[2][1] * light;
                    light = srgbToLinear(fromLuma2 * lumaL + lc2[x]);
                    mixed0 += dl[0][2] * light, mixed1 += dl[1][2] * light, mixed2 += dl[2][2] * light;
                    light = srgbToLinear(fromLuma0 * lumaR + rc0[x]);
                    mixed0 += dr[0][0] * light, mixed1 += dr[1][0] * light, mixed2 += dr[2][0] * light;
                    light = srgbToLinear(fromLuma1 * lumaR + rc1[x]);
                    mixed0 += dr[0][1] * light, mixed1 += dr[1][1] * light, mixed2 += dr[2][1] * light;
                    light = srgbToLinear(fromLuma2 * lumaR + rc2[x]);
                    mixed0 += dr[0][2] * light, mixed1 += dr[1][2] * light, mixed2 += dr[2][2] * light;
                    g0[x] = linearToSrgb255(mixed0);
                    g1[x] = linearToSrgb255(mixed1);
                    g2[x] = linearToSrgb255(mixed2);
                }
                std::uint8_t* oy = out.row(0, y) + x0;
                for (int x = 0; x < w; ++x) {
                    const int luma = int(toYuv[0][0] * g0[x] + toYuv[0][1] * g1[x] + toYuv[0][2] * g2[x] + lumaOffset);
                    oy[x] = std::uint8_t(std::clamp(luma, black, white));
                }
            }
            // The chroma of each block from the mean of its output colours: first the means, row by row. Without
            // subsampling each pixel is its own block.
            const bool whole = sx == 0 && sy == 0;
            for (int k = 0; k < 3 && !whole; ++k) {
                float* mean = means[k];
                const float* g0 = gamma[0][k];
                const float* g1 = gamma[rows - 1][k];
                if (sx == 1 && w % 2 == 0) {
                    for (int c = 0; c < cw; ++c)
                        mean[c] = 0.25f * (g0[2 * c] + g0[2 * c + 1] + g1[2 * c] + g1[2 * c + 1]);
                    continue;
                }
                if (sx == 0 && sy == 1) {
                    for (int c = 0; c < cw; ++c)
                        mean[c] = 0.5f * (g0[c] + g1[c]);
                    continue;
                }
                for (int c = 0; c < cw; ++c) {
                    const int from = c << sx;
                    const int cols = std::min(blockW, w - from);
                    float sum = 0;
                    for (int dy = 0; dy < rows; ++dy)
                        for (int dx = 0; dx < cols; ++dx)
                            sum += gamma[dy][k][from + dx];
                    mean[c] = sum / float(rows * cols);
                }
            }
            for (int k = 1; k < 3; ++k) {
                const float *r = whole ? gamma[0][0] : means[0], *g = whole ? gamma[0][1] : means[1],
                            *b = whole ? gamma[0][2] : means[2];
                const float m0 = toYuv[k][0], m1 = toYuv[k][1], m2 = toYuv[k][2], m3 = toYuv[k][3] + 0.5f;
                std::uint8_t* target = out.row(k, cy) + c0;
                for (int c = 0; c < cw; ++c) {
                    const int value = int(m0 * r[c] + m1 * g[c] + m2 * b[c] + m3);
                    target[c] = std::uint8_t(std::clamp(value, low, high));
                }
            }
        }
    }
}

} // namespace picture
