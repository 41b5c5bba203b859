#include "support/Support.h"

#include "zaruvi/Records.h"
#include "zaruvi/picture/Anaglyph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// Dubois mixes in linear light with the sRGB curves worked out as polynomials: its output keeps to the formula worked
// out in double precision, to the step of 8 bits, over the whole range of each channel and in the dark above all,
// where the curve is steepest.

namespace {

/// A picture in 4:4:4 with planes of its own.
struct Picture {
    explicit Picture(int width, int height) : pixels(3, std::vector<std::uint8_t>(std::size_t(width) * height))
    {
        planes.width = width;
        planes.height = height;
        for (int i = 0; i < 3; ++i) {
            planes.data[i] = pixels[i].data();
            planes.stride[i] = width;
        }
    }
    std::uint8_t& at(int plane, int x, int y) { return planes.row(plane, y)[x]; }

    std::vector<std::vector<std::uint8_t>> pixels;
    picture::Planes planes;
};

double linear(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double encoded(double v)
{
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

/// The Y'CbCr of the Dubois mix of one pixel of each eye, in double precision.
std::array<int, 3> duboisOf(const picture::YuvMatrix& matrix, const std::array<int, 3>& left,
                            const std::array<int, 3>& right)
{
    const double L[3][3] = {{0.437, 0.449, 0.164}, {-0.062, -0.062, -0.024}, {-0.048, -0.050, -0.017}};
    const double R[3][3] = {{-0.011, -0.032, -0.007}, {0.377, 0.761, 0.009}, {-0.026, -0.093, 1.234}};
    const picture::YuvMatrix::Affine toRgb = matrix.toRgb(), fromRgb = matrix.fromRgb();
    double light[2][3];
    for (int e = 0; e < 2; ++e) {
        const std::array<int, 3>& yuv = e ? right : left;
        for (int k = 0; k < 3; ++k) {
            const double v = toRgb[k][0] * yuv[0] + toRgb[k][1] * yuv[1] + toRgb[k][2] * yuv[2] + toRgb[k][3];
            light[e][k] = linear(std::clamp(v, 0.0, 1.0));
        }
    }
    double rgb[3];
    for (int k = 0; k < 3; ++k) {
        double v = 0;
        for (int c = 0; c < 3; ++c)
            v += L[k][c] * light[0][c] + R[k][c] * light[1][c];
        rgb[k] = encoded(std::clamp(v, 0.0, 1.0));
    }
    std::array<int, 3> out{};
    for (int k = 0; k < 3; ++k) {
        const double v = fromRgb[k][0] * rgb[0] + fromRgb[k][1] * rgb[1] + fromRgb[k][2] * rgb[2] + fromRgb[k][3];
        const int low = k ? matrix.chromaLow() : matrix.black(), high = k ? matrix.chromaHigh() : matrix.white();
        out[k] = std::clamp(int(std::floor(v + 0.5)), low, high);
    }
    return out;
}

} // namespace

TEST(PictureAnaglyph, DuboisKeepsToTheFormulaInDoublePrecision)
{
    // Each row sweeps the left eye's luma up through every value and the right eye's down, or up too in the second
    // half, so that both eyes are dark together, under one pair of chromas:
    // grey, the warm and cool colours of skin and sky, the corners of the chroma square, which leave the range of
    // R'G'B' and clip, and one pair close to grey that keeps both eyes in the dark where their luma is low.
    const std::array<int, 4> chromas[] = {
        {128, 128, 128, 128}, {110, 150, 150, 110}, {100, 170, 90, 80}, {16, 16, 240, 240},
        {240, 16, 16, 240},   {126, 131, 133, 125}, {0, 255, 255, 0},   {90, 140, 160, 100},
    };
    const int pairs = int(std::size(chromas)), rows = 2 * pairs;
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full range" : "limited range");
        const picture::YuvMatrix matrix =
            picture::YuvMatrix::of(AVCOL_SPC_BT709, full ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG);
        Picture left(256, rows), right(256, rows), out(256, rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < 256; ++x) {
                left.at(0, x, y) = std::uint8_t(x);
                right.at(0, x, y) = std::uint8_t(y < pairs ? 255 - x : x);
                const std::array<int, 4>& chroma = chromas[y % pairs];
                left.at(1, x, y) = std::uint8_t(chroma[0]);
                left.at(2, x, y) = std::uint8_t(chroma[1]);
                right.at(1, x, y) = std::uint8_t(chroma[2]);
                right.at(2, x, y) = std::uint8_t(chroma[3]);
            }
        }
        picture::SliceRunner runner(2);
        picture::Anaglyph(stereo::RedCyanDubois, matrix).mix(left.planes, right.planes, out.planes, runner);
        int off = 0, worst = 0;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < 256; ++x) {
                const std::array<int, 3> expected =
                    duboisOf(matrix, {left.at(0, x, y), left.at(1, x, y), left.at(2, x, y)},
                             {right.at(0, x, y), right.at(1, x, y), right.at(2, x, y)});
                for (int k = 0; k < 3; ++k) {
                    const int difference = std::abs(out.at(k, x, y) - expected[k]);
                    off += difference != 0;
                    worst = std::max(worst, difference);
                }
            }
        }
        // A step off now and then, where the exact value lies close to halfway between two, in fewer than one sample
        // in a hundred; curves that stray by a twentieth of a step in places, or a foot of the wrong slope, go over.
        EXPECT_LE(worst, 1) << off << " samples off";
        EXPECT_LT(off, 3 * 256 * rows / 100) << off << " samples off";
    }
}
