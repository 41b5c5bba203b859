#include "zaruvi/picture/Scaler.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace picture {

namespace {

bool isAligned(const AVFrame& frame)
{
    for (int p = 0; p < AV_NUM_DATA_POINTERS && frame.data[p]; ++p)
        if (reinterpret_cast<std::uintptr_t>(frame.data[p]) % 32 || frame.linesize[p] % 32)
            return false;
    return true;
}

/// Makes `frame` a frame of its own of a format and size, keeping the one it has if it fits.
bool spare(av::FramePtr& frame, AVPixelFormat format, QSize size)
{
    if (frame && frame->format == format && frame->width == size.width() && frame->height == size.height())
        return true;
    frame = av::makeFrame();
    if (!frame)
        return false;
    frame->format = format;
    frame->width = size.width();
    frame->height = size.height();
    return av_frame_get_buffer(frame.get(), 64) >= 0;
}

} // namespace

bool Scaler::scale(const ScaleKey& key, const AVFrame& from, AVFrame& to)
{
    if (!m_context || !(key == m_key)) {
        m_context.reset(sws_alloc_context());
        if (!m_context)
            return false;
        SwsContext* c = m_context.get();
        av_opt_set_int(c, "srcw", key.from.width(), 0);
        av_opt_set_int(c, "srch", key.from.height(), 0);
        av_opt_set_int(c, "src_format", key.fromFormat, 0);
        av_opt_set_int(c, "dstw", key.to.width(), 0);
        av_opt_set_int(c, "dsth", key.to.height(), 0);
        av_opt_set_int(c, "dst_format", key.toFormat, 0);
        av_opt_set_int(c, "sws_flags", SWS_BICUBIC, 0);
        // Slices pay only on pictures large enough to keep the threads busy.
        const int rows = key.to.height();
        av_opt_set_int(c, "threads", std::max(1, std::min(m_threads, rows / 64)), 0);
        if (sws_init_context(c, nullptr, nullptr) < 0) {
            m_context.reset();
            return false;
        }
        const int fromFull = key.fromRange == AVCOL_RANGE_JPEG;
        const int toFull = key.toRange == AVCOL_RANGE_JPEG;
        sws_setColorspaceDetails(c, sws_getCoefficients(key.fromSpace), fromFull, sws_getCoefficients(key.toSpace),
                                 toFull, 0, 1 << 16, 1 << 16);
        m_key = key;
    }
    if (key.from != key.to || (isAligned(from) && isAligned(to)))
        return sws_scale_frame(m_context.get(), &to, &from) >= 0;
    // Conversions without a scale take swscale's special paths, some of which need aligned rows: a part of a frame
    // that starts mid-row goes through frames of its own.
    if (key.fromFormat == key.toFormat && key.fromRange == key.toRange) {
        av_image_copy(to.data, to.linesize, const_cast<const uint8_t**>(from.data), from.linesize, key.toFormat,
                      key.to.width(), key.to.height());
        return true;
    }
    const AVFrame* source = &from;
    if (!isAligned(from)) {
        if (!spare(m_from, key.fromFormat, key.from))
            return false;
        av_image_copy(m_from->data, m_from->linesize, const_cast<const uint8_t**>(from.data), from.linesize,
                      key.fromFormat, key.from.width(), key.from.height());
        av_frame_copy_props(m_from.get(), &from);
        source = m_from.get();
    }
    if (isAligned(to))
        return sws_scale_frame(m_context.get(), &to, source) >= 0;
    if (!spare(m_to, key.toFormat, key.to) || sws_scale_frame(m_context.get(), m_to.get(), source) < 0)
        return false;
    av_image_copy(to.data, to.linesize, const_cast<const uint8_t**>(m_to->data), m_to->linesize, key.toFormat,
                  key.to.width(), key.to.height());
    return true;
}

AVColorSpace spaceFor(QSize size)
{
    return size.height() >= 720 || size.width() >= 1280 ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
}

AVColorSpace spaceOf(const AVFrame& frame)
{
    if (frame.colorspace != AVCOL_SPC_UNSPECIFIED && frame.colorspace != AVCOL_SPC_RESERVED &&
        frame.colorspace != AVCOL_SPC_RGB)
        return frame.colorspace;
    return spaceFor(QSize(frame.width, frame.height));
}

AVColorRange rangeOf(const AVFrame& frame)
{
    return frame.color_range == AVCOL_RANGE_JPEG ? AVCOL_RANGE_JPEG : rangeOf(AVPixelFormat(frame.format));
}

AVColorRange rangeOf(AVPixelFormat format)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_YUVJ422P:
    case AV_PIX_FMT_YUVJ444P:
    case AV_PIX_FMT_YUVJ440P:
    case AV_PIX_FMT_YUVJ411P:
        return AVCOL_RANGE_JPEG;
    default:
        return AVCOL_RANGE_MPEG;
    }
}

} // namespace picture
