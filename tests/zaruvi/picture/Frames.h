#pragma once

// Builds source frames from pictures and reads output frames back as pictures, with swscale alone, so that what a
// test expects doesn't come from the pipeline's own arithmetic.

#include "zaruvi/av/Av.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace frames {

/// A frame of `format` holding `image`, tagged with `space` and `range`.
av::FramePtr fromImage(const QImage& image, AVPixelFormat format = AV_PIX_FMT_YUV420P,
                       AVColorSpace space = AVCOL_SPC_BT709, AVColorRange range = AVCOL_RANGE_MPEG);
/// A frame as R'G'B', read with the matrix and range that it is tagged with.
QImage toImage(const AVFrame& frame);

/// A picture of two eyes, the left on the left (or on top), each in one colour.
QImage packed(QSize eye, bool topBottom, QColor left, QColor right);
/// A picture with detail everywhere, like a photograph's: smooth noise at several scales.
QImage textured(QSize size, int seed = 1);

/// The mean colour of a rectangle, away from its edges by `inset` pixels.
QColor mean(const QImage& image, QRect area, int inset = 2);
/// Whether two colours differ by at most `tolerance` in every channel.
bool near(QColor a, QColor b, int tolerance = 8);
/// "(r, g, b)" for messages.
std::string text(QColor colour);

/// The horizontal shift that takes `from` onto `to` best in a band of rows (positive: `to` lies to the right), to a
/// fraction of a pixel; found by block matching inside `columns`.
double shift(const QImage& from, const QImage& to, int firstRow, int rows, int range, QRect columns = {});

} // namespace frames

#include "zaruvi/picture/Pipeline.h"

namespace frames {

/// Edits with a 3D layout in and out.
picture::Edits stereoEdits(int input, int output, bool swap = false, int depth = stereo::DefaultDepth);

/// Runs one frame through a new pipeline and reads the result back.
QImage processed(const AVFrame& source, const picture::Edits& edits, QSize eye, QSize aspect = {},
                 const QImage& subtitle = {});

} // namespace frames
