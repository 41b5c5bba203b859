/*
 * Works out, in whole pixels, which part of a source frame each eye shows and where it lands in
 * the output. A frame is split into eyes, the crop is scaled to each eye, the zoom mode pairs a
 * source rectangle with a place in the target eye, and that place is scaled into the eye's canvas.
 * The functions keep no state. Far edges are computed as left + width, because QRect::right() is
 * one less than that.
 */
#include "zaruvi/picture/Layout.h"

#include <cmath>

namespace picture::layout {

std::array<QRect, 2> eyesOf(QSize frame, int layout)
{
    const int w = frame.width();
    const int h = frame.height();
    switch (layout) {
    case stereo::SideBySide:
    case stereo::SideBySideHalf:
        // The second eye takes the odd pixel: a width of 1921 gives 960 and 961.
        return {QRect(0, 0, w / 2, h), QRect(w / 2, 0, w - w / 2, h)};
    case stereo::TopBottom:
    case stereo::TopBottomHalf:
        return {QRect(0, 0, w, h / 2), QRect(0, h / 2, w, h - h / 2)};
    default:
        return {QRect(QPoint(), frame), QRect(QPoint(), frame)};
    }
}

QRect clampCrop(const CICrop& crop, QSize frame)
{
    const QRect whole(QPoint(), frame);
    const QRect kept = QRect(crop.left, crop.top, crop.width, crop.height).intersected(whole);
    // A crop of zero or negative size, or one beside the frame, has an empty intersection and so
    // counts as no crop.
    return kept.isEmpty() ? whole : kept;
}

// Scales the crop's edges by the eye's share of the frame, then moves them to the eye's corner. In
// a side-by-side frame of 1920x1080, a crop from 100 to 1820 becomes 50 to 910, which in the right
// eye starts at 1010 and is 860 wide. Rounding edges rather than sizes keeps crops that touch
// touching.
QRect cropOfEye(QRect crop, QSize frame, QRect eye, int layout)
{
    if (!stereo::isPacked(layout))
        return crop;
    const double sx = double(eye.width()) / frame.width();
    const double sy = double(eye.height()) / frame.height();
    const int left = int(std::lround(crop.left() * sx));
    const int top = int(std::lround(crop.top() * sy));
    const int right = int(std::lround((crop.left() + crop.width()) * sx));
    const int bottom = int(std::lround((crop.top() + crop.height()) * sy));
    const QRect inEye(eye.left() + left, eye.top() + top, std::max(1, right - left), std::max(1, bottom - top));
    return inEye.intersected(eye);
}

double eyeAspect(QSize stated, double frameAspect, int layout)
{
    if (stated.width() > 0 && stated.height() > 0)
        return double(stated.width()) / stated.height();
    switch (layout) {
    case stereo::SideBySide:
        // Two full-width eyes share the frame, so one shown at 32:9 holds two of 16:9.
        return frameAspect / 2;
    case stereo::TopBottom:
        return frameAspect * 2;
    default: // The half layouts squeeze each eye into the frame's shape.
        return frameAspect;
    }
}

// Compares shapes in target pixels, so that an eye with non-square pixels works too: 1440x1080
// shown at 16:9 has pixels 4/3 wide, and a 16:9 source then has the shape 4/3 and fills it.
Fit fit(QRect source, double sourceAspect, QSize eye, QSize eyeAspect, int zoomMode)
{
    const double w = eye.width();
    const double h = eye.height();
    // The display width of one target pixel over its height.
    const double pixel = eyeAspect.width() > 0 && eyeAspect.height() > 0
                             ? double(eyeAspect.width()) * h / (double(eyeAspect.height()) * w)
                             : 1.0;
    // The source's shape in target pixels, then its size when it fits inside and when it covers.
    const double shape = sourceAspect / pixel;
    // A source of aspect 2.4 in a square-pixel eye of 1920x1080 is 1920x800 inside and 2592x1080
    // when it covers.
    const QSizeF inside = shape > w / h ? QSizeF(w, w / shape) : QSizeF(h * shape, h);
    const QSizeF covers = shape > w / h ? QSizeF(h * shape, h) : QSizeF(w, w / shape);
    QSizeF shown;
    switch (zoomMode) {
    case zoom::Letterbox:
        shown = inside;
        break;
    case zoom::PanAndScan:
        shown = covers;
        break;
    case zoom::Medium:
        // Halfway between the two: 2256x940 in that example, which loses a little at the sides and
        // keeps bars of 70 rows.
        shown = (inside + covers) / 2;
        break;
    default:
        // Any other mode stretches the whole source over the whole eye, whatever the aspects.
        return {source, QRect(QPoint(), eye)};
    }
    // What overhangs the eye is cut from the source evenly on both sides; what falls short is black.
    const double keptX = std::min(1.0, w / shown.width());
    const double keptY = std::min(1.0, h / shown.height());
    // With the covering size above, 1920 / 2592 of the width is kept: 1422 of 1920 source pixels,
    // starting 249 in.
    const int sw = std::max(1, int(std::lround(source.width() * keptX)));
    const int sh = std::max(1, int(std::lround(source.height() * keptY)));
    const QRect cut(source.left() + (source.width() - sw) / 2, source.top() + (source.height() - sh) / 2, sw, sh);
    const int pw = std::max(1, int(std::lround(std::min(w, shown.width()))));
    const int ph = std::max(1, int(std::lround(std::min(h, shown.height()))));
    return {cut, QRect((eye.width() - pw) / 2, (eye.height() - ph) / 2, pw, ph)};
}

QRect aligned(QRect rect, int shiftX, int shiftY, QRect bounds)
{
    const int mx = (1 << shiftX) - 1;
    const int my = (1 << shiftY) - 1;
    // Clearing the low bits moves the near edges down to a multiple, and adding the mask first
    // moves the far ones up. With a shift of 1, pixels 5 to 11 become 4 to 12.
    const int left = rect.left() & ~mx;
    const int top = rect.top() & ~my;
    int right = (rect.left() + rect.width() + mx) & ~mx;
    int bottom = (rect.top() + rect.height() + my) & ~my;
    // The bounds win over the alignment, so at an odd frame width the far edge stays odd.
    right = std::min(right, bounds.left() + bounds.width());
    bottom = std::min(bottom, bounds.top() + bounds.height());
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top)).intersected(bounds);
}

std::array<QRect, 2> canvasesOf(QSize frame, int output, int shiftX, int shiftY)
{
    const int w = frame.width();
    const int h = frame.height();
    if (output == stereo::SideBySide || output == stereo::SideBySideHalf) {
        // The seam is rounded down to a chroma sample and the second eye takes the rest: a width
        // of 1922 with a shift of 1 gives 960 and 962.
        const int half = (w / 2) & ~((1 << shiftX) - 1);
        return {QRect(0, 0, half, h), QRect(half, 0, w - half, h)};
    }
    if (output == stereo::TopBottom || output == stereo::TopBottomHalf) {
        const int half = (h / 2) & ~((1 << shiftY) - 1);
        return {QRect(0, 0, w, half), QRect(0, half, w, h - half)};
    }
    return {QRect(QPoint(), frame), QRect(QPoint(), frame)};
}

// Each axis scales on its own, which makes the squeeze: 1920x800 at row 140 of a 1920x1080 eye
// becomes 960x800 in a canvas of 960x1080, still at row 140. However small the result, it keeps at
// least one pixel each way.
QRect toCanvas(QRect rect, QSize eye, QRect canvas)
{
    const double sx = double(canvas.width()) / eye.width();
    const double sy = double(canvas.height()) / eye.height();
    const int left = int(std::lround(rect.left() * sx));
    const int top = int(std::lround(rect.top() * sy));
    const int right = int(std::lround((rect.left() + rect.width()) * sx));
    const int bottom = int(std::lround((rect.top() + rect.height()) * sy));
    return QRect(canvas.left() + left, canvas.top() + top, std::max(1, right - left), std::max(1, bottom - top));
}

} // namespace picture::layout
