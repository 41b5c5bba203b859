#include "zaruvi/picture/Scaler.h"
#include "zaruvi/picture/Clones.h"

#include <algorithm>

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

// The taps of swscale's bicubic filter (B = 0, C = 0.6) for the samples a quarter of a step before and after a source
// sample, which is where those of a picture twice as large lie, in 1/16384: from two before to one after, and from one
// before to two after.
constexpr int Taps = 14;
constexpr int Before[4] = {-461, 3942, 14285, -1382};
constexpr int After[4] = {-1382, 14285, 3942, -461};

inline std::uint8_t filtered(int a, int b, int c, int d, const int (&taps)[4])
{
    return std::uint8_t(
        std::clamp((taps[0] * a + taps[1] * b + taps[2] * c + taps[3] * d + (1 << (Taps - 1))) >> Taps, 0, 255));
}

// Plain arithmetic on rows, which the compiler vectorises; where the processor has AVX2, a second build of it runs
// sixteen samples at a time.
VECTOR_CLONES void doubleRow(const std::uint8_t* from, int width, std::uint8_t* to)
{
    const auto at = [&](int x) { return from[std::clamp(x, 0, width - 1)]; };
    const auto edge = [&](int x) {
        to[2 * x] = filtered(at(x - 2), at(x - 1), at(x), at(x + 1), Before);
        to[2 * x + 1] = filtered(at(x - 1), at(x), at(x + 1), at(x + 2), After);
    };
    const int inner = std::max(2, width - 2);
    for (int x = 0; x < std::min(2, width); ++x)
        edge(x);
    for (int x = 2; x < inner; ++x) {
        to[2 * x] = filtered(from[x - 2], from[x - 1], from[x], from[x + 1], Before);
        to[2 * x + 1] = filtered(from[x - 1], from[x], from[x + 1], from[x + 2], After);
    }
    for (int x = inner; x < width; ++x)
        edge(x);
}

VECTOR_CLONES void mixRows(const std::uint8_t* a, const std::uint8_t* b, const std::uint8_t* c, const std::uint8_t* d,
                           int width, const int (&taps)[4], std::uint8_t* to)
{
    for (int x = 0; x < width; ++x)
        to[x] = filtered(a[x], b[x], c[x], d[x], taps);
}

} // namespace

bool enlargeTwice(const Planes& from, const Planes& to, SliceRunner& runner)
{
    const bool wider = to.width == 2 * from.width && to.height == from.height;
    const bool taller = to.width == from.width && to.height == 2 * from.height;
    if (!wider && !taller)
        return false;
    runner.rows(to.height, 2, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            if (wider) {
                doubleRow(from.row(0, y), from.width, to.row(0, y));
                continue;
            }
            const int j = y / 2;
            const auto row = [&](int k) { return from.row(0, std::clamp(k, 0, from.height - 1)); };
            if (y % 2 == 0)
                mixRows(row(j - 2), row(j - 1), row(j), row(j + 1), from.width, Before, to.row(0, y));
            else
                mixRows(row(j - 1), row(j), row(j + 1), row(j + 2), from.width, After, to.row(0, y));
        }
    });
    return true;
}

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
