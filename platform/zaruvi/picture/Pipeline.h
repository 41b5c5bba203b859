#pragma once

#include "zaruvi/Records.h"
#include "zaruvi/av/Av.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

/// Turns decoded source frames into the frames that are encoded or previewed. The converter and the preview use the
/// same pipeline, so that the preview shows what will be written.
namespace picture {

/// What the pipeline makes.
struct Target {
    QSize eye;    ///< The picture of one eye: the output record's width × height, or the preview's render size.
    QSize aspect; ///< Display aspect of one eye; 0:0 means square pixels.
    AVPixelFormat format = AV_PIX_FMT_YUV420P; ///< What the encoder takes.
};

/// Facts of the source that its frames don't carry.
struct Source {
    QSize size;                    ///< Of the decoded frames, before rotation.
    int rotation = 0;              ///< Clockwise degrees, 0, 90, 180 or 270, that turn the picture upright.
    AVRational sampleAspect{0, 1}; ///< Of the decoded frames; 0 means square pixels.
    bool mirrored = false;         ///< Once turned, the picture is mirrored from left to right.
};

/// The edits of one input, as the pipeline applies them. Parts that the input's `partMask` turns off are neutral here.
/// Deinterlacing needs the frames in order, once each, so the reader does it (source::Request::deinterlace).
struct Edits {
    AVVideo3D video3D{}; ///< The output fields are 0 while the 3D part is off.
    CIEffect effect{0, 0, 0, 0, CIEffect::UnityVolume, 0};
    bool cropOn = false;
    CICrop crop{};
    int zoomMode = zoom::Full;
    bool waterMarkOn = false;
    AVWaterMark waterMark{};

    static Edits of(const CIInput& input);
};

/// The colour description that the output frames carry; the encoder is tagged with the same.
struct Colour {
    AVColorSpace space = AVCOL_SPC_BT709;
    AVColorPrimaries primaries = AVCOL_PRI_BT709;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_BT709;
    AVColorRange range = AVCOL_RANGE_MPEG;
};

class Pipeline {
public:
    /// `threads` is how many processors the picture work may keep busy.
    Pipeline(const Source& source, const Edits& edits, const Target& target, int threads);
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    /// The size of every frame that process() returns, and how its pixels are shown.
    QSize frameSize() const;
    AVRational sampleAspect() const;
    Colour colour() const;

    /// Takes effect from the next frame. Any thread may call it while another runs process().
    void setEdits(const Edits& edits);
    Edits edits() const;

    /// Makes one output frame of frameSize() in the target's format from a decoded frame of any format, with its
    /// timestamp copied. `subtitle` is null or a picture of the eye's size that is burnt into each eye. Null only when
    /// memory runs out, or when frames of this shape give no picture with these edits (Plan::faultOf). Frames are
    /// expected in order; the same frame may come again, as a paused preview redraws. A frame that nothing changes
    /// comes back as a new reference to the source's own pixels.
    av::FramePtr process(const AVFrame& source, const QImage& subtitle = {});
    /// Where a picture on the source's canvas lands in one eye, once cropped and fitted: `canvas` is shown over `eye`
    /// (in eye pixels). `canvas` is in the pixels of a canvas of size `on` that covers the upright source (a DVD
    /// places its subpictures on 720 × 576 whatever the picture's size), or with an empty `on` in source pixels. For
    /// placing bitmap subtitles; valid once a frame has been processed.
    struct Placement {
        QRect canvas;
        QRect eye;
    };
    Placement placement(QSize on = {}) const;
    /// Forgets what earlier frames taught it, after a seek or where a merge moves to its next input. Any thread may
    /// call it; it takes effect from the next frame.
    void reset();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace picture
