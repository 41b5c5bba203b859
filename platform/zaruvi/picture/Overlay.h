#pragma once

#include "zaruvi/picture/Planes.h"
#include "zaruvi/picture/YuvMatrix.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

namespace picture {

/// A picture made ready for blending into one canvas: Y'CbCr with alpha, at the canvas's resolution and chroma grid.
/// The watermark and the subtitles each become one per eye canvas, drawn at the same place in each, at screen depth.
class Overlay {
public:
    Overlay() = default;
    /// `image` drawn over `rect`, a rectangle of a canvas of `canvas` pixels; what falls outside is cut. `opacity`
    /// runs from 0 to 1. Only the part of the picture that isn't transparent is kept.
    Overlay(const QImage& image, QRect rect, QSize canvas, double opacity, const YuvMatrix& matrix, int shiftX,
            int shiftY);

    bool isNull() const { return m_rect.isEmpty(); }
    /// Blends into a canvas of the size given when made.
    void blend(const Planes& canvas) const;

private:
    QRect m_rect; ///< In canvas pixels.
    QRect m_chromaRect;
    std::vector<std::uint8_t> m_luma, m_alpha;           ///< By rows of m_rect.
    std::vector<std::uint8_t> m_cb, m_cr, m_chromaAlpha; ///< By rows of m_chromaRect.
};

/// The bounding box of what is not transparent in an image; empty for a transparent one.
QRect opaqueArea(const QImage& image);

} // namespace picture
