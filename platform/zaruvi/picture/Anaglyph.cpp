#include "zaruvi/picture/Anaglyph.h"

#include "zaruvi/Records.h"

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

constexpr std::array<double, 3> Luma601{0.299, 0.587, 0.114};
constexpr int FromLinearSteps = 4096;
/// The sRGB table is indexed from this far below 0, so that R'G'B' out of range needs no clipping before the look-up.
constexpr int LinearOffset = 384;

constexpr Anaglyph::Matrix DuboisLeft{{{0.437, 0.449, 0.164}, {-0.062, -0.062, -0.024}, {-0.048, -0.050, -0.017}}};
constexpr Anaglyph::Matrix DuboisRight{{{-0.011, -0.032, -0.007}, {0.377, 0.761, 0.009}, {-0.026, -0.093, 1.234}}};

double srgbToLinear(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double v)
{
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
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
    // R'G'B' (0 to 255) in fixed point, 1/16 of a step: the luma's share and the chroma's, with the table's offset
    // and the rounding folded into the latter.
    const auto fixed = [](double value) { return int(std::lround(value * 16)); };
    const double shift = LinearOffset + 0.5;
    for (int i = 0; i < 256; ++i) {
        m_yTerm[i] = fixed(255 * toRgb[0][0] * i);
        m_rFromV[i] = fixed(255 * (toRgb[0][2] * i + toRgb[0][3]) + shift);
        m_gFromU[i] = fixed(255 * (toRgb[1][1] * i + toRgb[1][3]) + shift);
        m_gFromV[i] = fixed(255 * toRgb[1][2] * i);
        m_bFromU[i] = fixed(255 * (toRgb[2][1] * i + toRgb[2][3]) + shift);
    }
    for (int i = 0; i < int(m_toLinear.size()); ++i)
        m_toLinear[i] = float(srgbToLinear(std::clamp(i - LinearOffset, 0, 255) / 255.0));
    m_fromLinear.resize(FromLinearSteps + 1);
    for (int i = 0; i <= FromLinearSteps; ++i)
        m_fromLinear[i] = float(255 * linearToSrgb(double(i) / FromLinearSteps));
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

void Anaglyph::mixDubois(const Planes& left, const Planes& right, const Planes& out, int first, int end) const
{
    // Row by row in passes: each eye's row to linear light through tables, the matrices as plain arithmetic that the
    // compiler vectorises, then back through the inverse curve. Two rows at a time for 4:2:0, whose chroma comes from
    // the mean of each block.
    const int w = out.width, sx = out.shiftX, sy = out.shiftY;
    const int blockH = 1 << sy;
    const int chromaWidth = out.chromaWidth();
    std::vector<float> linear(6 * std::size_t(w));
    std::vector<int> index(3 * std::size_t(w));
    std::vector<float> gamma(3 * std::size_t(w) * blockH);
    std::vector<int> terms(6 * std::size_t(chromaWidth));
    std::vector<float> means(3 * std::size_t(chromaWidth));
    float* const lin[2][3] = {{&linear[0], &linear[w], &linear[2 * w]},
                              {&linear[3 * w], &linear[4 * w], &linear[5 * w]}};
    int* const idx[3] = {&index[0], &index[w], &index[2 * w]};
    float dl[3][3], dr[3][3], toYuv[3][4];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            dl[r][c] = float(DuboisLeft[r][c]);
            dr[r][c] = float(DuboisRight[r][c]);
        }
        for (int c = 0; c < 4; ++c)
            toYuv[r][c] = float(m_toYuv[r][c]);
    }
    const int black = m_matrix.black(), white = m_matrix.white();
    const int low = m_matrix.chromaLow(), high = m_matrix.chromaHigh();
    const float lumaOffset = toYuv[0][3] + 0.5f;
    const float* fromLinear = m_fromLinear.data();
    const float* toLinear = m_toLinear.data();

    for (int cy = first >> sy; cy < std::min(out.chromaHeight(), -((-end) >> sy)); ++cy) {
        const int y0 = cy << sy;
        const int rows = std::min(blockH, out.height - y0);
        // The chroma's share of each eye's R'G'B', once for the rows of this block, in 1/16 of a step.
        for (int e = 0; e < 2; ++e) {
            const Planes& eye = e ? right : left;
            const std::uint8_t* us = eye.row(1, cy);
            const std::uint8_t* vs = eye.row(2, cy);
            int* t = &terms[3 * std::size_t(chromaWidth) * e];
            for (int c = 0; c < chromaWidth; ++c) {
                t[c] = m_rFromV[vs[c]];
                t[chromaWidth + c] = m_gFromU[us[c]] + m_gFromV[vs[c]];
                t[2 * chromaWidth + c] = m_bFromU[us[c]];
            }
        }
        for (int dy = 0; dy < rows; ++dy) {
            const int y = y0 + dy;
            for (int e = 0; e < 2; ++e) {
                const int* tr = &terms[3 * std::size_t(chromaWidth) * e];
                const int* tg = tr + chromaWidth;
                const int* tb = tg + chromaWidth;
                const std::uint8_t* ys = (e ? right : left).row(0, y);
                float* lr = lin[e][0];
                float* lg = lin[e][1];
                float* lb = lin[e][2];
                for (int x = 0; x < w; ++x) {
                    const int luma = m_yTerm[ys[x]];
                    const int c = x >> sx;
                    lr[x] = toLinear[(luma + tr[c]) >> 4];
                    lg[x] = toLinear[(luma + tg[c]) >> 4];
                    lb[x] = toLinear[(luma + tb[c]) >> 4];
                }
            }
            for (int k = 0; k < 3; ++k) {
                const float a0 = dl[k][0], a1 = dl[k][1], a2 = dl[k][2];
                const float b0 = dr[k][0], b1 = dr[k][1], b2 = dr[k][2];
                const float *l0 = lin[0][0], *l1 = lin[0][1], *l2 = lin[0][2];
                const float *r0 = lin[1][0], *r1 = lin[1][1], *r2 = lin[1][2];
                int* __restrict to = idx[k];
                for (int x = 0; x < w; ++x) {
                    const float mixed = a0 * l0[x] + a1 * l1[x] + a2 * l2[x] + b0 * r0[x] + b1 * r1[x] + b2 * r2[x];
                    // Clipped as integers, which vectorise where floating-point comparisons wouldn't.
                    const int i = int(mixed * FromLinearSteps + 0.5f);
                    to[x] = i < 0 ? 0 : i > FromLinearSteps ? FromLinearSteps : i;
                }
            }
            float* g[3] = {&gamma[(std::size_t(dy) * 3 + 0) * w], &gamma[(std::size_t(dy) * 3 + 1) * w],
                           &gamma[(std::size_t(dy) * 3 + 2) * w]};
            for (int k = 0; k < 3; ++k)
                for (int x = 0; x < w; ++x)
                    g[k][x] = fromLinear[idx[k][x]];
            std::uint8_t* oy = out.row(0, y);
            for (int x = 0; x < w; ++x) {
                const int luma =
                    int(toYuv[0][0] * g[0][x] + toYuv[0][1] * g[1][x] + toYuv[0][2] * g[2][x] + lumaOffset);
                oy[x] = std::uint8_t(luma < black ? black : luma > white ? white : luma);
            }
        }
        // The chroma of each block from the mean of its output colours: first the means, row by row.
        const int blockW = 1 << sx;
        for (int k = 0; k < 3; ++k) {
            float* mean = &means[std::size_t(k) * chromaWidth];
            const float* g0 = &gamma[std::size_t(k) * w];
            const float* g1 = &gamma[(std::size_t(rows - 1) * 3 + k) * w];
            if (sx == 1 && w % 2 == 0) {
                for (int cx = 0; cx < chromaWidth; ++cx)
                    mean[cx] = 0.25f * (g0[2 * cx] + g0[2 * cx + 1] + g1[2 * cx] + g1[2 * cx + 1]);
                continue;
            }
            for (int cx = 0; cx < chromaWidth; ++cx) {
                const int x0 = cx << sx;
                const int cols = std::min(blockW, w - x0);
                float sum = 0;
                for (int dy = 0; dy < rows; ++dy)
                    for (int dx = 0; dx < cols; ++dx)
                        sum += gamma[(std::size_t(dy) * 3 + k) * w + x0 + dx];
                mean[cx] = sum / float(rows * cols);
            }
        }
        for (int k = 1; k < 3; ++k) {
            const float* r = &means[0];
            const float* g = &means[chromaWidth];
            const float* b = &means[2 * std::size_t(chromaWidth)];
            const float c0 = toYuv[k][0], c1 = toYuv[k][1], c2 = toYuv[k][2], c3 = toYuv[k][3] + 0.5f;
            std::uint8_t* target = out.row(k, cy);
            for (int cx = 0; cx < chromaWidth; ++cx) {
                const int value = int(c0 * r[cx] + c1 * g[cx] + c2 * b[cx] + c3);
                target[cx] = std::uint8_t(value < low ? low : value > high ? high : value);
            }
        }
    }
}

} // namespace picture
