#pragma once

#include "zaruvi/av/Av.h"
#include "zaruvi/picture/Planes.h"
#include "zaruvi/picture/SliceRunner.h"

#include <QSize>

namespace picture {

/// What a scale converts between: sizes, formats and the colour matrix and range on each side.
struct ScaleKey {
    QSize from;
    AVPixelFormat fromFormat = AV_PIX_FMT_NONE;
    AVColorSpace fromSpace = AVCOL_SPC_UNSPECIFIED;
    AVColorRange fromRange = AVCOL_RANGE_UNSPECIFIED;
    QSize to;
    AVPixelFormat toFormat = AV_PIX_FMT_NONE;
    AVColorSpace toSpace = AVCOL_SPC_UNSPECIFIED;
    AVColorRange toRange = AVCOL_RANGE_UNSPECIFIED;

    bool operator==(const ScaleKey&) const = default;
};

/// One bicubic scale and colour conversion, spread over threads, kept while its key stays the same.
class Scaler {
public:
    explicit Scaler(int threads = 1) : m_threads(threads) {}

    /// Scales the whole of `from` into the whole of `to` (both may be views of larger frames). False when FFmpeg
    /// refuses the conversion.
    bool scale(const ScaleKey& key, const AVFrame& from, AVFrame& to);

private:
    int m_threads;
    ScaleKey m_key;
    av::ScalerPtr m_context;
    av::FramePtr m_from, m_to; ///< Aligned copies, for conversions that need them.
};

/// Enlarges an 8-bit plane to twice its width or twice its height, as the anaglyphs of half-size eyes want it, with
/// the same bicubic filter as Scaler's; the doubling needs only two fixed sets of taps, so it is a few times cheaper
/// than swscale's general way. False, having done nothing, for any other pair of sizes.
bool enlargeTwice(const Planes& from, const Planes& to, SliceRunner& runner);

/// The colour matrix for pictures of a size where nothing says which: BT.709 for HD, BT.601 below.
AVColorSpace spaceFor(QSize size);
/// Full for the formats that are full by definition, else limited.
AVColorRange rangeOf(AVPixelFormat format);
/// The colour matrix that a frame's pixels use: what it says, else what its size suggests.
AVColorSpace spaceOf(const AVFrame& frame);
/// Limited unless the frame or its format says full.
AVColorRange rangeOf(const AVFrame& frame);

} // namespace picture
