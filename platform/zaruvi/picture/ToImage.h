#pragma once

#include "zaruvi/av/Av.h"

#include <QImage>
#include <QSize>

namespace picture {

/// A decoded frame as a picture of at most `size` that keeps the frame's display shape; for thumbnails and the
/// preview's source pane. `rotation` (clockwise degrees) turns it upright, and `mirrored` then mirrors it from left to
/// right. Null for a frame that can't be converted.
QImage toImage(const AVFrame& frame, QSize size, AVRational sampleAspect = {0, 1}, int rotation = 0,
               bool mirrored = false);

} // namespace picture
