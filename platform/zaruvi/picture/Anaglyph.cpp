#include "zaruvi/picture/Anaglyph.h"

#include "zaruvi/Records.h"

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

constexpr std::array<double, 3> Luma601{0.299, 0.587, 0.114};
constexpr int FromLinearSteps = 4096;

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

std::uint8_t clampTo(int value, int low, int high)
{
    return std::uint8_t(std::clamp(value, low, high));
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
    for (int i = 0; i < 256; ++i) {
        m_yTerm[i] = float(255 * (toRgb[0][0] * i));
        m_rFromV[i] = float(255 * (toRgb[0][2] * i + toRgb[0][3]));
        m_gFromU[i] = float(255 * (toRgb[1][1] * i + toRgb[1][3]));
        m_gFromV[i] = float(255 * (toRgb[1][2] * i));
        m_bFromU[i] = float(255 * (toRgb[2][1] * i + toRgb[2][3]));
        m_toLinear[i] = float(srgbToLinear(i / 255.0));
    }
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
        for (int x = 0; x < out.width; ++x)
            oy[x] = std::uint8_t(std::min(white, std::max(black, (aL * ly[x] + aR * ry[x] + term[x]) >> 14)));
    }
    // Chroma is linear too, so it comes from each block's mean luma.
    const int blockW = 1 << sx, blockH = 1 << sy;
    for (int cy = first >> sy; cy < std::min(out.chromaHeight(), -((-end) >> sy)); ++cy) {
        const int y0 = cy << sy;
        const int rows = std::min(blockH, out.height - y0);
        const std::uint8_t* lu = left.row(1, cy);
        const std::uint8_t* lv = left.row(2, cy);
        const std::uint8_t* ru = right.row(1, cy);
        const std::uint8_t* rv = right.row(2, cy);
        std::uint8_t* ou = out.row(1, cy);
        std::uint8_t* ov = out.row(2, cy);
        for (int cx = 0; cx < out.chromaWidth(); ++cx) {
            const int x0 = cx << sx;
            const int cols = std::min(blockW, out.width - x0);
            int sumL = 0, sumR = 0;
            for (int dy = 0; dy < rows; ++dy) {
                const std::uint8_t* l = left.row(0, y0 + dy) + x0;
                const std::uint8_t* r = right.row(0, y0 + dy) + x0;
                for (int dx = 0; dx < cols; ++dx) {
                    sumL += l[dx];
                    sumR += r[dx];
                }
            }
            const int n = rows * cols;
            const int yl = (sumL + n / 2) / n, yr = (sumR + n / 2) / n;
            for (int k = 1; k < 3; ++k) {
                const int value = m_left[k][0] * yl + m_left[k][1] * lu[cx] + m_left[k][2] * lv[cx] +
                                  m_right[k][0] * yr + m_right[k][1] * ru[cx] + m_right[k][2] * rv[cx] + m_offset[k];
                (k == 1 ? ou : ov)[cx] = clampTo((value + 8192) >> 14, low, high);
            }
        }
    }
}

void Anaglyph::mixDubois(const Planes& left, const Planes& right, const Planes& out, int first, int end) const
{
    const int sx = out.shiftX;
    const int sy = out.shiftY;
    const int blockW = 1 << sx, blockH = 1 << sy;
    const float black = float(m_matrix.black()), white = float(m_matrix.white());
    const float low = float(m_matrix.chromaLow()), high = float(m_matrix.chromaHigh());
    const auto linear = [this](const Planes& eye, int x, int y, int cx, int cy, float rgb[3]) {
        const int yv = eye.row(0, y)[x];
        const int u = eye.row(1, cy)[cx];
        const int v = eye.row(2, cy)[cx];
        const float luma = m_yTerm[yv];
        const auto index = [](float value) { return std::clamp(int(value + 0.5f), 0, 255); };
        rgb[0] = m_toLinear[index(luma + m_rFromV[v])];
        rgb[1] = m_toLinear[index(luma + m_gFromU[u] + m_gFromV[v])];
        rgb[2] = m_toLinear[index(luma + m_bFromU[u])];
    };
    const float* fromLinear = m_fromLinear.data();
    float dl[3][3], dr[3][3], yuv[3][4];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            dl[r][c] = float(DuboisLeft[r][c]);
            dr[r][c] = float(DuboisRight[r][c]);
        }
        for (int c = 0; c < 4; ++c)
            yuv[r][c] = float(m_toYuv[r][c]);
    }
    for (int cy = first >> sy; cy < std::min(out.chromaHeight(), -((-end) >> sy)); ++cy) {
        const int y0 = cy << sy;
        const int rows = std::min(blockH, out.height - y0);
        for (int cx = 0; cx < out.chromaWidth(); ++cx) {
            const int x0 = cx << sx;
            const int cols = std::min(blockW, out.width - x0);
            float sum[3] = {};
            for (int dy = 0; dy < rows; ++dy) {
                std::uint8_t* oy = out.row(0, y0 + dy);
                for (int dx = 0; dx < cols; ++dx) {
                    float l[3], r[3], o[3];
                    linear(left, x0 + dx, y0 + dy, cx, cy, l);
                    linear(right, x0 + dx, y0 + dy, cx, cy, r);
                    for (int k = 0; k < 3; ++k) {
                        const float mixed = dl[k][0] * l[0] + dl[k][1] * l[1] + dl[k][2] * l[2] + dr[k][0] * r[0] +
                                            dr[k][1] * r[1] + dr[k][2] * r[2];
                        o[k] = fromLinear[int(std::clamp(mixed, 0.0f, 1.0f) * FromLinearSteps + 0.5f)];
                        sum[k] += o[k];
                    }
                    const float luma = yuv[0][0] * o[0] + yuv[0][1] * o[1] + yuv[0][2] * o[2] + yuv[0][3];
                    oy[x0 + dx] = std::uint8_t(std::clamp(luma, black, white) + 0.5f);
                }
            }
            const float n = float(rows * cols);
            const float rgb[3] = {sum[0] / n, sum[1] / n, sum[2] / n};
            for (int k = 1; k < 3; ++k) {
                const float value = yuv[k][0] * rgb[0] + yuv[k][1] * rgb[1] + yuv[k][2] * rgb[2] + yuv[k][3];
                out.row(k, cy)[cx] = std::uint8_t(std::clamp(value, low, high) + 0.5f);
            }
        }
    }
}

} // namespace picture
