/*
 * Does the costly work once, at construction: scaling, cutting and converting to luma and chroma
 * samples, each with its alpha, so that blending is a short integer loop over bytes. The
 * constructor fixes one rectangle in luma pixels and one in chroma samples; the vectors hold their
 * rows, and blend() walks them with the same widths. Blending leaves the overlay unchanged, so it
 * can be repeated on canvases that share the size and chroma shifts it was made for. opaqueArea()
 * stands apart and lets a caller trim an image beforehand.
 */
#include "zaruvi/picture/Overlay.h"

#include <algorithm>
#include <cmath>

namespace picture {

QRect opaqueArea(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.rect();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inside out, so the first pixel with any alpha sets all four. If there is
    // none, right stays -1.
    int left = argb.width(), right = -1, top = argb.height(), bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

Overlay::Overlay(const QImage& image, QRect rect, QSize canvas, double opacity, const YuvMatrix& matrix, int shiftX,
                 int shiftY)
{
    const QRect visible = rect.intersected(QRect(QPoint(), canvas));
    // Returning here leaves m_rect empty, so isNull() holds and blend() does nothing.
    if (image.isNull() || visible.isEmpty() || opacity <= 0)
        return;
    // Scaled to the whole rectangle, then cut to what shows.
    const QImage scaled = image.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32)
                              .copy(visible.translated(-rect.topLeft()));
    m_rect = visible;
    const YuvMatrix::Affine toYuv = matrix.fromRgb();
    const auto channel = [&](int row, double r, double g, double b) {
        return toYuv[row][0] * r + toYuv[row][1] * g + toYuv[row][2] * b + toYuv[row][3];
    };
    const int w = m_rect.width(), h = m_rect.height();
    m_luma.resize(std::size_t(w) * h);
    m_alpha.resize(m_luma.size());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = row[x];
            const std::size_t i = std::size_t(y) * w + x;
            m_luma[i] = std::uint8_t(std::clamp(
                std::lround(channel(0, qRed(pixel) / 255.0, qGreen(pixel) / 255.0, qBlue(pixel) / 255.0)), 0L, 255L));
            // Fits a byte only while opacity is at most 1.
            m_alpha[i] = std::uint8_t(std::lround(qAlpha(pixel) * opacity));
        }
    }
    // Chroma on the canvas's own grid: each sample the alpha-weighted mean of the pixels it covers.
    const int cx0 = m_rect.left() >> shiftX, cy0 = m_rect.top() >> shiftY;
    // right() and bottom() are inclusive, so partly covered samples count too: pixels 3 to 6 at
    // shift 1 give samples 1 to 3, which span pixels 2 to 7.
    const int cx1 = m_rect.right() >> shiftX, cy1 = m_rect.bottom() >> shiftY;
    m_chromaRect = QRect(QPoint(cx0, cy0), QPoint(cx1, cy1));
    const int cw = m_chromaRect.width(), ch = m_chromaRect.height();
    m_cb.resize(std::size_t(cw) * ch);
    m_cr.resize(m_cb.size());
    m_chromaAlpha.resize(m_cb.size());
    for (int cy = 0; cy < ch; ++cy) {
        for (int cx = 0; cx < cw; ++cx) {
            double r = 0, g = 0, b = 0, alpha = 0;
            int count = 0;
            for (int dy = 0; dy < 1 << shiftY; ++dy) {
                const int y = ((cy0 + cy) << shiftY) + dy - m_rect.top();
                for (int dx = 0; dx < 1 << shiftX; ++dx) {
                    const int x = ((cx0 + cx) << shiftX) + dx - m_rect.left();
                    // Counted before the bounds check, so pixels outside the overlay dilute the
                    // alpha but not the colour: one opaque pixel of four gives its own chroma at
                    // alpha 64.
                    ++count;
                    if (x < 0 || y < 0 || x >= w || y >= h)
                        continue;
                    const QRgb pixel = reinterpret_cast<const QRgb*>(scaled.constScanLine(y))[x];
                    const double a = qAlpha(pixel) / 255.0;
                    r += qRed(pixel) * a;
                    g += qGreen(pixel) * a;
                    b += qBlue(pixel) * a;
                    alpha += a;
                }
            }
            const std::size_t i = std::size_t(cy) * cw + cx;
            // Undoes both the alpha weighting and the 0 to 255 scale. A fully transparent sample
            // gets weight 0, and its zero alpha makes blend() skip it.
            const double weight = alpha > 0 ? 1 / (255.0 * alpha) : 0;
            m_cb[i] = std::uint8_t(std::clamp(std::lround(channel(1, r * weight, g * weight, b * weight)), 0L, 255L));
            m_cr[i] = std::uint8_t(std::clamp(std::lround(channel(2, r * weight, g * weight, b * weight)), 0L, 255L));
            m_chromaAlpha[i] = std::uint8_t(std::lround(255 * opacity * alpha / count));
        }
    }
}

void Overlay::blend(const Planes& canvas) const
{
    if (isNull())
        return;
    const auto mix = [](std::uint8_t& target, int value, int alpha) {
        // Division truncates towards zero, so the 127 takes the sign of the change to round both
        // ways alike: 100 towards 200 at alpha 128 adds 12927 / 255 = 50. Alpha 255 gives exactly
        // the value.
        target = std::uint8_t(target + ((value - target) * alpha + (value > target ? 127 : -127)) / 255);
    };
    const int w = m_rect.width();
    for (int y = 0; y < m_rect.height(); ++y) {
        std::uint8_t* row = canvas.row(0, m_rect.top() + y) + m_rect.left();
        const std::uint8_t* luma = &m_luma[std::size_t(y) * w];
        const std::uint8_t* alpha = &m_alpha[std::size_t(y) * w];
        for (int x = 0; x < w; ++x)
            if (alpha[x])
                mix(row[x], luma[x], alpha[x]);
    }
    const int cw = m_chromaRect.width();
    for (int y = 0; y < m_chromaRect.height(); ++y) {
        std::uint8_t* cb = canvas.row(1, m_chromaRect.top() + y) + m_chromaRect.left();
        std::uint8_t* cr = canvas.row(2, m_chromaRect.top() + y) + m_chromaRect.left();
        const std::size_t at = std::size_t(y) * cw;
        for (int x = 0; x < cw; ++x) {
            if (const int alpha = m_chromaAlpha[at + x]) {
                mix(cb[x], m_cb[at + x], alpha);
                mix(cr[x], m_cr[at + x], alpha);
            }
        }
    }
}

} // namespace picture
