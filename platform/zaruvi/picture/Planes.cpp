/*
 * Gives the picture stages access to rectangles of a frame's pixels, supplies frames to write
 * into, and paints the black around a picture. A rectangle is reached in two ways: as bare plane
 * pointers for 8-bit planar YUV, or as a frame that holds references to the same buffers, for
 * FFmpeg calls. Both scale the rectangle's corner down by the format's chroma shifts, so it has to
 * start on a chroma sample. Writing through either changes the original frame.
 */
#include "zaruvi/picture/Planes.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <cstring>

namespace picture {

bool isWorkFormat(AVPixelFormat format)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    if (!desc || desc->nb_components != 3 || !(desc->flags & AV_PIX_FMT_FLAG_PLANAR))
        return false;
    // Planar RGB gets past the test above, but its planes 1 and 2 aren't chroma, which fillBlack()
    // counts on.
    if (desc->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_BE | AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_PAL))
        return false;
    // Plane p must hold component p alone, a byte per sample. NV12 fails here: its two chroma
    // components share plane 1 with a step of 2.
    for (int c = 0; c < 3; ++c)
        if (desc->comp[c].depth != 8 || desc->comp[c].plane != c || desc->comp[c].step != 1)
            return false;
    return true;
}

// The format must have passed isWorkFormat(): the descriptor is used unchecked and three planes
// are assumed. Bare pointers hold no reference, so the frame must outlive the result.
Planes planesOf(const AVFrame& frame, QRect rect)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    Planes planes;
    planes.shiftX = desc->log2_chroma_w;
    planes.shiftY = desc->log2_chroma_h;
    planes.width = rect.width();
    planes.height = rect.height();
    for (int p = 0; p < 3; ++p) {
        // With a shift of 1, left edges 6 and 7 both give chroma column 3, so an odd edge would
        // pair luma with chroma half a sample off.
        const int x = p ? rect.left() >> planes.shiftX : rect.left();
        const int y = p ? rect.top() >> planes.shiftY : rect.top();
        planes.stride[p] = frame.linesize[p];
        planes.data[p] = frame.data[p] + std::ptrdiff_t(y) * frame.linesize[p] + x;
    }
    return planes;
}

bool isAddressable(AVPixelFormat format)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    return desc && !(desc->flags & (AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BITSTREAM | AV_PIX_FMT_FLAG_HWACCEL));
}

av::FramePtr viewOf(const AVFrame& frame, QRect rect)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    // This also turns away unknown formats, whose descriptor is null, before `desc` is used below.
    if (!isAddressable(AVPixelFormat(frame.format)))
        return {};
    av::FramePtr view = av::makeFrame();
    if (!view || av_frame_copy_props(view.get(), &frame) < 0)
        return {};
    view->format = frame.format;
    view->width = rect.width();
    view->height = rect.height();
    // FFmpeg copies a frame that owns no buffer, so the view holds a reference to the frame's pixels.
    for (int i = 0; i < AV_NUM_DATA_POINTERS && frame.buf[i]; ++i)
        if (!(view->buf[i] = av_buffer_ref(frame.buf[i])))
            return {};
    int steps[4] = {};
    // Bytes from one pixel to the next in each plane. In NV12 the chroma plane steps by 2, so x =
    // 6 becomes chroma column 3, at byte 6.
    av_image_fill_max_pixsteps(steps, nullptr, desc);
    for (int p = 0; p < 4 && frame.data[p]; ++p) {
        const bool chroma = p == 1 || p == 2;
        const int x = chroma ? rect.left() >> desc->log2_chroma_w : rect.left();
        const int y = chroma ? rect.top() >> desc->log2_chroma_h : rect.top();
        view->data[p] = frame.data[p] + std::ptrdiff_t(y) * frame.linesize[p] + std::ptrdiff_t(x) * steps[p];
        view->linesize[p] = frame.linesize[p];
    }
    return view;
}

av::FramePtr allocFrame(AVPixelFormat format, int width, int height)
{
    av::FramePtr frame = av::makeFrame();
    if (!frame)
        return {};
    frame->format = format;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return {};
    return frame;
}

av::FramePtr FramePool::get(AVPixelFormat format, int width, int height)
{
    constexpr int Align = 64;
    if (!m_pool || format != m_format || width != m_width || height != m_height) {
        // Drops the old pool first: if a step below fails, `m_pool` stays null and the next call
        // builds it again.
        m_pool.reset();
        int lines[4] = {};
        if (av_image_fill_linesizes(lines, format, width) < 0)
            return {};
        ptrdiff_t strides[4] = {};
        // For 720 pixels of YUV 4:2:0 the lines become 768 and 384 bytes, so each row starts at a
        // multiple of 64 from its plane's start.
        for (int p = 0; p < 4; ++p)
            strides[p] = m_linesize[p] = FFALIGN(lines[p], Align);
        std::size_t sizes[4] = {};
        if (av_image_fill_plane_sizes(sizes, format, height, strides) < 0)
            return {};
        std::size_t total = 0;
        m_planes = 0;
        for (int p = 0; p < 4 && sizes[p]; ++p, ++m_planes) {
            m_offset[p] = total;
            total += FFALIGN(sizes[p], Align);
        }
        // Room past the end for SIMD code that reads a little beyond the last row, as FFmpeg's own frames have.
        m_pool.reset(av_buffer_pool_init(total + Align, nullptr));
        if (!m_pool)
            return {};
        m_format = format;
        m_width = width;
        m_height = height;
    }
    // Reused memory still holds an earlier picture, so the caller has to write every pixel it
    // shows. All planes lie in one buffer, kept by the single reference in `buf[0]`.
    av::FramePtr frame = av::makeFrame();
    if (!frame || !(frame->buf[0] = av_buffer_pool_get(m_pool.get())))
        return {};
    frame->format = format;
    frame->width = width;
    frame->height = height;
    for (int p = 0; p < m_planes; ++p) {
        frame->data[p] = frame->buf[0]->data + m_offset[p];
        frame->linesize[p] = m_linesize[p];
    }
    return frame;
}

void fillBlack(const Planes& planes, bool fullRange)
{
    for (int p = 0; p < 3; ++p) {
        // Neutral chroma is 128 in both ranges; only the luma of black differs.
        const int value = p ? 128 : fullRange ? 0 : 16;
        for (int y = 0; y < planes.planeHeight(p); ++y)
            std::memset(planes.row(p, y), value, planes.planeWidth(p));
    }
}

void fillAround(const Planes& canvas, QRect canvasRect, QRect picture, bool fullRange)
{
    // The bars above and below, then those to the left and right; in canvas coordinates.
    const QRect inner = picture.intersected(canvasRect).translated(-canvasRect.topLeft());
    const int w = canvas.width;
    const int h = canvas.height;
    // QRect's bottom() and right() are the last row and column inside, hence the + 1 and - 1. A
    // picture of 1920 × 800 at y = 140 on 1920 × 1080 gives bars of 140 rows at 0 and 940, and
    // side bars of no width, which are skipped.
    const QRect bars[4] = {QRect(0, 0, w, inner.top()), QRect(0, inner.bottom() + 1, w, h - inner.bottom() - 1),
                           QRect(0, inner.top(), inner.left(), inner.height()),
                           QRect(inner.right() + 1, inner.top(), w - inner.right() - 1, inner.height())};
    for (const QRect& bar : bars) {
        if (bar.width() <= 0 || bar.height() <= 0)
            continue;
        Planes part = canvas;
        part.width = bar.width();
        part.height = bar.height();
        for (int p = 0; p < 3; ++p) {
            // The picture's edges inside the canvas must lie on chroma samples, or a bar would
            // blacken chroma that it shares with the picture.
            const int x = p ? bar.left() >> canvas.shiftX : bar.left();
            const int y = p ? bar.top() >> canvas.shiftY : bar.top();
            part.data[p] = canvas.data[p] + std::ptrdiff_t(y) * canvas.stride[p] + x;
        }
        fillBlack(part, fullRange);
    }
}

} // namespace picture
