#pragma once

#include "zaruvi/Records.h"

#include <QRect>
#include <QSize>

#include <array>

/// The geometry of the picture: where each eye sits in a source frame, what of it the crop and the zoom mode keep, and
/// where that lands in the output. Pure arithmetic, so that it can be tested apart from the pixels.
namespace picture::layout {

/// The two halves of a packed frame, left eye first (the left eye is on the left or on top). A frame that is not
/// packed is its own single eye, given twice.
std::array<QRect, 2> eyesOf(QSize frame, int layout);

/// The crop rectangle cut down to the frame. One that misses the frame, or is empty, keeps the whole frame.
QRect clampCrop(const CICrop& crop, QSize frame);

/// The crop, made for the whole frame, as it applies to one eye of a packed frame: in proportion.
QRect cropOfEye(QRect crop, QSize frame, QRect eye, int layout);

/// The display aspect (width / height) of one uncropped eye of a frame that is shown at `frameAspect`. `eyeAspect` is
/// the source's own statement, 0:0 when it makes none.
double eyeAspect(QSize eyeAspectStated, double frameAspect, int layout);

/// What one eye keeps of its source and where it goes in the target eye.
struct Fit {
    QRect source;  ///< In source pixels.
    QRect picture; ///< In target eye pixels; the rest of the eye is black.
};

/// Fits the rectangle `source`, shown at display aspect `sourceAspect`, into an eye of `eye` pixels shown at
/// `eyeAspect` (0:0 for square pixels), the way `zoomMode` says.
Fit fit(QRect source, double sourceAspect, QSize eye, QSize eyeAspect, int zoomMode);

/// Rounds a rectangle outwards-in to multiples of `1 << shiftX` and `1 << shiftY`, so that it starts on a chroma
/// sample; it stays inside `bounds`.
QRect aligned(QRect rect, int shiftX, int shiftY, QRect bounds);

/// Where each eye goes in an output frame of `frame` pixels, left eye first; for the anaglyphs and single eyes the
/// whole frame. Aligned to the chroma samples so that no eye shares one with the other.
std::array<QRect, 2> canvasesOf(QSize frame, int output, int shiftX, int shiftY);

/// A rectangle of target eye pixels as it lands in a canvas of another size (squeezed for the half layouts).
QRect toCanvas(QRect rect, QSize eye, QRect canvas);

} // namespace picture::layout
