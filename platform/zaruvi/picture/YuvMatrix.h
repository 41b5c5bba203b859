#pragma once

#include "zaruvi/av/Av.h"

#include <array>

namespace picture {

/// How 8-bit Y'CbCr values stand for R'G'B' (0 to 1): the matrix of a colour space in full or limited range.
struct YuvMatrix {
    double kr = 0.2126;
    double kb = 0.0722;
    bool full = false;

    static YuvMatrix of(AVColorSpace space, AVColorRange range);

    /// Rows of R', G', B' as `a·Y + b·Cb + c·Cr + d`.
    using Affine = std::array<std::array<double, 4>, 3>;
    Affine toRgb() const;
    /// Rows of Y, Cb, Cr as `a·R' + b·G' + c·B' + d`.
    Affine fromRgb() const;

    int black() const { return full ? 0 : 16; }
    int white() const { return full ? 255 : 235; }
    int chromaLow() const { return full ? 0 : 16; }
    int chromaHigh() const { return full ? 255 : 240; }
};

/// The product of two affine maps, `outer` after `inner`.
YuvMatrix::Affine compose(const YuvMatrix::Affine& outer, const YuvMatrix::Affine& inner);

} // namespace picture
