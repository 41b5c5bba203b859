#pragma once

#include "zaruvi/av/Av.h"

#include <QRect>

#include <cstdint>

namespace picture {

/// A rectangle of an 8-bit planar YUV picture, the form that every stage of the pipeline works on. It borrows the
/// pixels of a frame; the rectangle starts on a chroma sample.
struct Planes {
    std::uint8_t* data[3] = {};
    int stride[3] = {};
    int width = 0; ///< Of the luma plane.
    int height = 0;
    int shiftX = 0; ///< log2 of the chroma subsampling.
    int shiftY = 0;

    int chromaWidth() const { return -((-width) >> shiftX); }
    int chromaHeight() const { return -((-height) >> shiftY); }
    int planeWidth(int plane) const { return plane ? chromaWidth() : width; }
    int planeHeight(int plane) const { return plane ? chromaHeight() : height; }
    std::uint8_t* row(int plane, int y) const { return data[plane] + std::ptrdiff_t(y) * stride[plane]; }
};

/// Whether a format is one that the stages work on directly.
bool isWorkFormat(AVPixelFormat format);

/// The rectangle `rect` of a frame in a work format.
Planes planesOf(const AVFrame& frame, QRect rect);
inline Planes planesOf(const AVFrame& frame)
{
    return planesOf(frame, QRect(0, 0, frame.width, frame.height));
}

/// A frame that shares the pixels of `rect` in `frame`, for handing a part of a picture to FFmpeg. The rectangle must
/// start on a chroma sample. Null for a format whose pixels can't be addressed so.
av::FramePtr viewOf(const AVFrame& frame, QRect rect);

/// Whether viewOf() can address parts of frames of a format: not with a palette, nor bits packed into bytes.
bool isAddressable(AVPixelFormat format);

/// A new frame with its own pixels.
av::FramePtr allocFrame(AVPixelFormat format, int width, int height);

/// New frames of one format and size whose pixels come back to be used again once the last reference to them is gone,
/// wherever that is: fresh memory for every picture would have the system clear every page of it first.
class FramePool {
public:
    /// A frame with pixels of its own, aligned as allocFrame()'s are. Another format or size starts the pool anew.
    /// Null when memory runs out.
    av::FramePtr get(AVPixelFormat format, int width, int height);

private:
    AVPixelFormat m_format = AV_PIX_FMT_NONE;
    int m_width = 0;
    int m_height = 0;
    int m_planes = 0;
    int m_linesize[4] = {};
    std::size_t m_offset[4] = {};
    av::BufferPoolPtr m_pool;
};

/// Fills a rectangle with black, in full or in limited range.
void fillBlack(const Planes& planes, bool fullRange);

/// Fills what of `canvas` lies outside `picture` with black; both rectangles are in the frame of `planes`.
void fillAround(const Planes& canvas, QRect canvasRect, QRect picture, bool fullRange);

} // namespace picture
