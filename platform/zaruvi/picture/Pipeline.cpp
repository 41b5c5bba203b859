#include "zaruvi/picture/Pipeline.h"

#include <mutex>

// A first pipeline that only fits the picture into one eye's frame; the stereo work comes on top of it.

namespace picture {

Edits Edits::of(const CIInput& input)
{
    Edits edits;
    edits.video3D = input.video3D;
    if (!(input.partMask & CIInput::Video3DPart)) {
        edits.video3D.outputType = stereo::None;
        edits.video3D.switchLR = 0;
    }
    if (input.partMask & CIInput::EffectPart)
        edits.effect = input.effect;
    edits.cropOn = input.partMask & CIInput::CropPart;
    edits.crop = input.crop;
    edits.zoomMode = edits.cropOn ? input.zoomMode : zoom::Full;
    edits.waterMarkOn = (input.partMask & CIInput::WaterMarkPart) && input.waterMark.file;
    edits.waterMark = input.waterMark;
    return edits;
}

struct Pipeline::State {
    Source source;
    Target target;
    mutable std::mutex mutex;
    Edits edits; ///< Guarded by mutex.
    av::ScalerPtr scaler;
};

Pipeline::Pipeline(const Source& source, const Edits& edits, const Target& target, int)
    : m_state(new State{source, target, {}, edits, {}})
{
}

Pipeline::~Pipeline() = default;

QSize Pipeline::frameSize() const
{
    return m_state->target.eye;
}

AVRational Pipeline::sampleAspect() const
{
    return {1, 1};
}

Colour Pipeline::colour() const
{
    return {};
}

void Pipeline::setEdits(const Edits& edits)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->edits = edits;
}

Edits Pipeline::edits() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->edits;
}

av::FramePtr Pipeline::process(const AVFrame& source, const QImage&)
{
    const QSize size = frameSize();
    av::FramePtr out = av::makeFrame();
    out->format = m_state->target.format;
    out->width = size.width();
    out->height = size.height();
    if (!out || av_frame_get_buffer(out.get(), 0) < 0)
        return {};
    m_state->scaler.reset(sws_getCachedContext(m_state->scaler.release(), source.width, source.height,
                                               AVPixelFormat(source.format), out->width, out->height,
                                               AVPixelFormat(out->format), SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!m_state->scaler)
        return {};
    sws_scale(m_state->scaler.get(), source.data, source.linesize, 0, source.height, out->data, out->linesize);
    out->pts = source.pts;
    return out;
}

void Pipeline::reset() {}

QImage toImage(const AVFrame& frame, QSize size, AVRational)
{
    const QSize shown = QSize(frame.width, frame.height).scaled(size, Qt::KeepAspectRatio);
    QImage image(shown, QImage::Format_RGB32);
    av::ScalerPtr scaler(sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), shown.width(),
                                        shown.height(), AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler || image.isNull())
        return {};
    uint8_t* planes[4] = {image.bits()};
    const int strides[4] = {int(image.bytesPerLine())};
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return image;
}

struct SubtitleRenderer::State {};

SubtitleRenderer::SubtitleRenderer(QSize, QSize) : m_state(new State) {}
SubtitleRenderer::~SubtitleRenderer() = default;
void SubtitleRenderer::add(const AVSubtitle&, double) {}
QImage SubtitleRenderer::at(double)
{
    return {};
}
void SubtitleRenderer::clear() {}

} // namespace picture
