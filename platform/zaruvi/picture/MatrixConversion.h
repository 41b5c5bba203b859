#pragma once

#include "zaruvi/picture/Planes.h"
#include "zaruvi/picture/SliceRunner.h"
#include "zaruvi/picture/YuvMatrix.h"

namespace picture {

/// Re-expresses Y'CbCr of one colour matrix in another (BT.601 and BT.709, say), in place and without a round trip
/// through R'G'B': the change is linear, the chroma depends on the chroma alone, and the luma on its own sample and
/// the chroma around it.
class MatrixConversion {
public:
    MatrixConversion() = default;
    MatrixConversion(const YuvMatrix& from, const YuvMatrix& to);

    bool active() const { return m_active; }
    void apply(const Planes& planes, SliceRunner& runner) const;

private:
    bool m_active = false;
    int m_yu = 0, m_yv = 0; ///< Luma from chroma, in 1/16384.
    int m_uu = 16384, m_uv = 0, m_vu = 0, m_vv = 16384;
    int m_black = 16, m_white = 235, m_low = 16, m_high = 240;
};

} // namespace picture
