/*
 * Turns QImages into tagged frames and back, draws synthetic pictures, and measures colours and
 * shifts in the results. Both directions go through convert, which takes matrix and range from the
 * tags of the two frames, so the tags must be set before it is called. A typical test draws a
 * picture, passes it through fromImage and processed, and checks the returned image with mean and
 * near, or with shift. Failures to allocate or convert come back as a null frame or a null image.
 */
#include "Frames.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <sstream>

namespace frames {

namespace {

// Both callers give the two frames equal sizes, so point sampling does no resizing of the picture
// itself. The target's buffers must already be allocated.
bool convert(const AVFrame& from, AVFrame& to)
{
    av::ScalerPtr scaler(sws_getContext(from.width, from.height, AVPixelFormat(from.format), to.width, to.height,
                                        AVPixelFormat(to.format), SWS_POINT, nullptr, nullptr, nullptr));
    if (!scaler)
        return false;
    // An untagged frame is read as BT.709 here whatever its size, so a fixture in another matrix
    // needs its tag while it is being converted.
    const auto spaceOf = [](const AVFrame& frame) {
        return frame.colorspace == AVCOL_SPC_UNSPECIFIED ? AVCOL_SPC_BT709 : frame.colorspace;
    };
    // Without this call swscale would use its default matrix and ignore the frames' tags. A range
    // other than JPEG counts as limited. The last three values are neutral: brightness 0, and
    // contrast and saturation of 1.0 in 16.16 fixed point.
    sws_setColorspaceDetails(scaler.get(), sws_getCoefficients(spaceOf(from)), from.color_range == AVCOL_RANGE_JPEG,
                             sws_getCoefficients(spaceOf(to)), to.color_range == AVCOL_RANGE_JPEG, 0, 1 << 16, 1 << 16);
    return sws_scale(scaler.get(), from.data, from.linesize, 0, from.height, to.data, to.linesize) > 0;
}

} // namespace

av::FramePtr fromImage(const QImage& image, AVPixelFormat format, AVColorSpace space, AVColorRange range)
{
    // Format_RGB32 and AV_PIX_FMT_RGB32 share one layout, a native-endian 32-bit word per pixel,
    // so rows can be copied as bytes.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    av::FramePtr source = av::makeFrame();
    source->format = AV_PIX_FMT_RGB32;
    source->width = rgb.width();
    source->height = rgb.height();
    source->color_range = AVCOL_RANGE_JPEG;
    source->colorspace = AVCOL_SPC_RGB;
    if (av_frame_get_buffer(source.get(), 64) < 0)
        return {};
    // Copied row by row because the frame's stride is padded for alignment and may differ from the
    // image's.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(source->data[0] + std::ptrdiff_t(y) * source->linesize[0], rgb.constScanLine(y), 4 * rgb.width());

    av::FramePtr frame = av::makeFrame();
    frame->format = format;
    frame->width = rgb.width();
    frame->height = rgb.height();
    frame->colorspace = space;
    frame->color_range = range;
    if (av_frame_get_buffer(frame.get(), 0) < 0 || !convert(*source, *frame))
        return {};
    return frame;
}

QImage toImage(const AVFrame& frame)
{
    // swscale may write past a row's end, so it writes into a padded frame that is then copied.
    av::FramePtr target = av::makeFrame();
    target->format = AV_PIX_FMT_RGB32;
    target->width = frame.width;
    target->height = frame.height;
    target->color_range = AVCOL_RANGE_JPEG;
    target->colorspace = AVCOL_SPC_RGB;
    if (av_frame_get_buffer(target.get(), 64) < 0 || !convert(frame, *target))
        return {};
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(image.scanLine(y), target->data[0] + std::ptrdiff_t(y) * target->linesize[0], 4 * frame.width);
    return image;
}

QImage packed(QSize eye, bool topBottom, QColor left, QColor right)
{
    // `eye` is the size of one eye, so the picture is twice as wide, or twice as high.
    QImage image(topBottom ? QSize(eye.width(), 2 * eye.height()) : QSize(2 * eye.width(), eye.height()),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(), eye), left);
    painter.fillRect(QRect(topBottom ? QPoint(0, eye.height()) : QPoint(eye.width(), 0), eye), right);
    return image;
}

// The same size and seed give the same picture each time, so tests can compare outputs exactly.
QImage textured(QSize size, int seed)
{
    // Noise at a few scales, summed: blobs and fine grain, enough for block matching to lock on anywhere.
    QRandomGenerator random(seed);
    std::vector<float> sum(std::size_t(size.width()) * size.height());
    for (const int cell : {48, 16, 5}) {
        // Two more than the quotient, since each pixel also reads the grid point to its right and
        // the one below. At 320 wide with cells of 48, the last pixel has ix = 6 and reads column
        // 7 of 8.
        const int cw = size.width() / cell + 2, ch = size.height() / cell + 2;
        std::vector<float> grid(std::size_t(cw) * ch);
        for (float& value : grid)
            value = float(random.bounded(256));
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const float fx = float(x) / cell, fy = float(y) / cell;
                const int ix = int(fx), iy = int(fy);
                const float tx = fx - ix, ty = fy - iy;
                const auto at = [&](int gx, int gy) { return grid[std::size_t(gy) * cw + gx]; };
                const float top = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
                const float bottom = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
                // Blends the four surrounding grid values, each 0 to 255. A third of each of the
                // three scales keeps the sum within 255.
                sum[std::size_t(y) * size.width() + x] += (top * (1 - ty) + bottom * ty) / 3;
            }
        }
    }
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int v = int(sum[std::size_t(y) * size.width() + x]);
            // Green depends on the column too, which adds fine grain across each row, and stays
            // within 64 to 191. For v = 100 and x = 10, 310 % 256 is 54, half of that is 27, and
            // the result is 91.
            row[x] = qRgb(v, (v * 3 + x) % 256 / 2 + 64, 255 - v);
        }
    }
    return image;
}

QColor mean(const QImage& image, QRect area, int inset)
{
    // Clipping to the image keeps every pixel read in range.
    const QRect inner = area.adjusted(inset, inset, -inset, -inset).intersected(image.rect());
    double r = 0, g = 0, b = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
        }
    }
    // An area wholly outside the image adds nothing up, and the divisor of 1 then makes the result
    // black.
    const double n = std::max<qsizetype>(1, qsizetype(inner.width()) * inner.height());
    return QColor(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
}

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string text(QColor colour)
{
    std::ostringstream out;
    out << '(' << colour.red() << ", " << colour.green() << ", " << colour.blue() << ')';
    return out.str();
}

// Sums the differences in grey for each whole shift from -range to range and takes the smallest,
// then refines it from its neighbours. The rows must lie inside both images. Equal costs go to the
// leftmost shift, so a flat picture yields -range; the pictures need texture.
double shift(const QImage& from, const QImage& to, int firstRow, int rows, int range, QRect columns)
{
    if (columns.isEmpty())
        columns = from.rect();
    // Narrowed by `range` on both sides so that x + d stays inside `columns` and every shift is
    // judged on the same number of pixels. With 320 columns and a range of 12, x runs from 12 to
    // 307.
    const int left = columns.left() + range, right = columns.right() - range;
    std::vector<double> cost(2 * range + 1);
    for (int d = -range; d <= range; ++d) {
        double sum = 0;
        for (int y = firstRow; y < firstRow + rows; ++y)
            for (int x = left; x <= right; ++x)
                sum += std::abs(qGray(from.pixel(x, y)) - qGray(to.pixel(x + d, y)));
        cost[d + range] = sum;
    }
    const int best = int(std::min_element(cost.begin(), cost.end()) - cost.begin());
    double offset = 0;
    // Fits a parabola through the lowest cost and its neighbours. Costs of 10, 4 and 8 give 0.5 *
    // 2 / 10 = 0.1, a step towards the cheaper side. At either end of the range a neighbour is
    // lacking, so the whole shift stands.
    if (best > 0 && best < 2 * range) {
        const double a = cost[best - 1], b = cost[best], c = cost[best + 1];
        const double denominator = a - 2 * b + c;
        offset = denominator > 0 ? 0.5 * (a - c) / denominator : 0;
    }
    return best - range + offset;
}

} // namespace frames

namespace frames {

picture::Edits stereoEdits(int input, int output, bool swap, int depth)
{
    picture::Edits edits;
    // The two zeros leave the aspect of the source's eyes unstated, so it follows from the layout.
    edits.video3D = {input, 0, 0, output, depth, swap ? 1 : 0};
    return edits;
}

QImage processed(const AVFrame& source, const picture::Edits& edits, QSize eye, QSize aspect, const QImage& subtitle)
{
    // A new pipeline for each call means that nothing carries over from earlier frames; tests of
    // such state must keep a pipeline of their own.
    picture::Pipeline pipeline({QSize(source.width, source.height), 0, {1, 1}}, edits,
                               {eye, aspect, AV_PIX_FMT_YUV420P}, 4);
    const av::FramePtr out = pipeline.process(source, subtitle);
    if (!out)
        return {};
    // Checked here so that each test using this helper also verifies the announced frame size; a
    // mismatch is reported but the picture is still returned.
    EXPECT_EQ(QSize(out->width, out->height), pipeline.frameSize());
    return toImage(*out);
}

} // namespace frames
