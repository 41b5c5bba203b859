#pragma once

#include "zaruvi/picture/Planes.h"
#include "zaruvi/picture/SliceRunner.h"
#include "zaruvi/picture/YuvMatrix.h"

#include <array>

namespace picture {

/// Mixes the two eyes into one anaglyph picture. Every kind but Dubois is linear in R'G'B', and so in Y'CbCr: it is
/// worked out straight on the planes. Dubois mixes in linear light and goes through R'G'B', with the sRGB curve and
/// its inverse worked out as polynomials, so that every step runs on whole vectors of pixels.
class Anaglyph {
public:
    /// R'G'B' out as `left·L + right·R`, rows of output channels; the gamma-encoded matrices of each kind.
    using Matrix = std::array<std::array<double, 3>, 3>;
    struct Mix {
        Matrix left{};
        Matrix right{};
    };
    /// The mix of one of the non-Dubois anaglyph formats.
    static Mix mixOf(int format);

    Anaglyph(int format, const YuvMatrix& matrix);

    /// Both eyes and the output have the same size and format; for Dubois the eyes may also have half the output's
    /// chroma columns.
    void mix(const Planes& left, const Planes& right, const Planes& out, SliceRunner& runner) const;

private:
    void mixLinear(const Planes& left, const Planes& right, const Planes& out, int first, int end) const;
    void mixDubois(const Planes& left, const Planes& right, const Planes& out, int first, int end) const;

    bool m_dubois = false;
    YuvMatrix m_matrix;
    // Linear mixes: Y'CbCr out = left · yuvL + right · yuvR + offset, in 1/16384.
    int m_left[3][3] = {};
    int m_right[3][3] = {};
    int m_offset[3] = {};
    // Dubois.
    YuvMatrix::Affine m_toRgb{}; ///< To R'G'B' in 0 to 1.
    YuvMatrix::Affine m_toYuv{}; ///< From R'G'B' in 0 to 255.
};

} // namespace picture
