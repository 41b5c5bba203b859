/*
 * Builds the affine maps between 8-bit Y'CbCr and R'G'B' from two luma weights and a range. of()
 * picks the weights, toRgb() and fromRgb() undo each other, and compose() joins two maps into one.
 */
#include "zaruvi/picture/YuvMatrix.h"

namespace picture {

YuvMatrix YuvMatrix::of(AVColorSpace space, AVColorRange range)
{
    YuvMatrix matrix;
    matrix.full = range == AVCOL_RANGE_JPEG;
    switch (space) {
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_FCC:
        matrix.kr = 0.299;
        matrix.kb = 0.114;
        break;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        matrix.kr = 0.2627;
        matrix.kb = 0.0593;
        break;
    // Other spaces, unspecified included, keep the weights that the struct starts with.
    default:
        break;
    }
    return matrix;
}

YuvMatrix::Affine YuvMatrix::toRgb() const
{
    const double ys = full ? 255.0 : 219.0;
    const double cs = full ? 255.0 : 224.0;
    const double y0 = black();
    const double kg = 1 - kr - kb;
    // R = Y + 2(1-kr)·Cr, B = Y + 2(1-kb)·Cb, G from the luma equation; Y, Cb, Cr normalised first.
    const double rv = 2 * (1 - kr) / cs;
    const double bu = 2 * (1 - kb) / cs;
    // Green is what luma leaves after red and blue, over its own weight: with 0.299 and 0.114, Cr
    // counts -0.299 · 1.402 / 0.587 = -0.714 before scaling.
    const double gu = -kb * 2 * (1 - kb) / kg / cs;
    const double gv = -kr * 2 * (1 - kr) / kg / cs;
    const double yy = 1 / ys;
    return {
        {{yy, 0, rv, -y0 * yy - 128 * rv}, {yy, gu, gv, -y0 * yy - 128 * (gu + gv)}, {yy, bu, 0, -y0 * yy - 128 * bu}}};
}

YuvMatrix::Affine YuvMatrix::fromRgb() const
{
    const double ys = full ? 255.0 : 219.0;
    const double cs = full ? 255.0 : 224.0;
    const double kg = 1 - kr - kb;
    // The largest colour difference fills half the chroma span: pure red in limited range gives
    // 112 + 128 = 240.
    const double ub = cs / (2 * (1 - kb));
    const double vr = cs / (2 * (1 - kr));
    return {{{kr * ys, kg * ys, kb * ys, double(black())},
             {-kr * ub, -kg * ub, (1 - kb) * ub, 128},
             {(1 - kr) * vr, -kg * vr, -kb * vr, 128}}};
}

YuvMatrix::Affine compose(const YuvMatrix::Affine& outer, const YuvMatrix::Affine& inner)
{
    YuvMatrix::Affine product{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Only the constant column takes the outer offset; inner offsets pass through the
            // outer matrix.
            double sum = c == 3 ? outer[r][3] : 0.0;
            for (int k = 0; k < 3; ++k)
                sum += outer[r][k] * inner[k][c];
            product[r][c] = sum;
        }
    }
    return product;
}

} // namespace picture
