#include "zaruvi/picture/ToImage.h"

#include "zaruvi/picture/Scaler.h"
#include "zaruvi/picture/Upright.h"

#include <QTransform>

#include <cstring>

namespace picture {

QImage toImage(const AVFrame& source, QSize size, AVRational sampleAspect, int rotation, bool mirrored)
{
    if (source.width <= 0 || source.height <= 0 || size.isEmpty() || !source.data[0])
        return {};
    // Wide colours are shown as the pipeline shows them.
    Upright toneMapping(1);
    const AVFrame* mapped = Upright::isWideColour(source) ? toneMapping.apply(source, false, 0) : &source;
    const AVFrame& frame = mapped ? *mapped : source;
    // The frame's own statement wins over the caller's; either way the picture keeps its display shape.
    const AVRational sar = frame.sample_aspect_ratio.num > 0 ? frame.sample_aspect_ratio : sampleAspect;
    const double shape = sar.num > 0 && sar.den > 0 ? av_q2d(sar) : 1.0;
    const QSize display(std::max(1, int(frame.width * shape + 0.5)), frame.height);
    const bool across = rotation == 90 || rotation == 270;
    const QSize shown = display.scaled(across ? size.transposed() : size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // swscale may write past the end of a row of odd width, so it writes into a padded frame of its own first.
    av::FramePtr to = av::makeFrame();
    if (!to)
        return {};
    to->format = AV_PIX_FMT_RGB32;
    to->width = shown.width();
    to->height = shown.height();
    if (av_frame_get_buffer(to.get(), 64) < 0)
        return {};
    ScaleKey key;
    key.from = QSize(frame.width, frame.height);
    key.fromFormat = AVPixelFormat(frame.format);
    key.fromSpace = spaceOf(frame);
    key.fromRange = rangeOf(frame);
    key.to = shown;
    key.toFormat = AV_PIX_FMT_RGB32;
    key.toSpace = AVCOL_SPC_RGB;
    key.toRange = AVCOL_RANGE_JPEG;
    Scaler scaler;
    if (!scaler.scale(key, frame, *to))
        return {};
    QImage image(shown, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < shown.height(); ++y)
        std::memcpy(image.scanLine(y), to->data[0] + std::ptrdiff_t(y) * to->linesize[0],
                    4 * std::size_t(shown.width()));
    if (rotation == 90 || rotation == 180 || rotation == 270)
        image = image.transformed(QTransform().rotate(rotation));
    return mirrored ? image.mirrored(true, false) : image;
}

} // namespace picture
