#include "zaruvi/picture/Pipeline.h"

#include "zaruvi/picture/Anaglyph.h"
#include "zaruvi/picture/ColourEffect.h"
#include "zaruvi/picture/DepthRenderer.h"
#include "zaruvi/picture/Layout.h"
#include "zaruvi/picture/MatrixConversion.h"
#include "zaruvi/picture/Overlay.h"
#include "zaruvi/picture/Plan.h"
#include "zaruvi/picture/Planes.h"
#include "zaruvi/picture/Scaler.h"
#include "zaruvi/picture/SliceRunner.h"
#include "zaruvi/picture/Upright.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <QImageReader>

#include <atomic>
#include <mutex>
#include <optional>

// The stages run in the order of the picture's own logic (upright, split, crop, colour, fit, eyes, overlays, pack),
// but most of them are folded into one scale per eye: each eye's cut of the source is scaled straight into its place
// in the output frame, and the other stages work on those pixels in place.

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

namespace {

/// An overlay kept for one canvas while what it was made from stays the same.
struct CachedOverlay {
    qint64 key = 0;
    QSize canvas;
    Overlay overlay;
};

bool fullRange(AVColorRange range)
{
    return range == AVCOL_RANGE_JPEG;
}

/// The watermark's rectangle in eye pixels, moved and shrunk to lie inside the eye.
QRect placedWaterMark(const AVWaterMark& mark, QSize image, QSize eye)
{
    const int width = std::min(mark.width > 0 ? mark.width : image.width(), eye.width());
    const int height = std::min(mark.height > 0 ? mark.height : image.height(), eye.height());
    return QRect(std::clamp(mark.left, 0, eye.width() - width), std::clamp(mark.top, 0, eye.height() - height), width,
                 height);
}

/// The 8-bit planar format whose chroma samples on a picture of `small` lie one to one on those of `format` on a
/// picture of `large`; none where no such format is worked on.
AVPixelFormat chromaMatching(QSize small, QSize large, AVPixelFormat format)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    const auto shift = [](int from, int to) {
        for (int s = 0; s <= 2; ++s)
            if (-((-from) >> s) == to)
                return s;
        return -1;
    };
    const int sx = shift(small.width(), -((-large.width()) >> desc->log2_chroma_w));
    const int sy = shift(small.height(), -((-large.height()) >> desc->log2_chroma_h));
    for (const AVPixelFormat candidate : {AV_PIX_FMT_YUV444P, AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUV440P,
                                          AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV411P, AV_PIX_FMT_YUV410P}) {
        const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(candidate);
        if (d->log2_chroma_w == sx && d->log2_chroma_h == sy)
            return candidate;
    }
    return AV_PIX_FMT_NONE;
}

/// Planar Y'CbCr of 8 bits, which a change of matrix works on.
bool isPlanar8(AVPixelFormat format)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    return desc && !(desc->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL)) && desc->nb_components == 3 &&
           desc->comp[0].depth == 8 && desc->comp[0].plane == 0 && desc->comp[1].plane == 1 && desc->comp[2].plane == 2;
}

} // namespace

struct Pipeline::State {
    State(const Source& source, const Target& target, int threads)
        : source(source), target(target), runner(threads), upright(threads), scaler(threads), finalScaler(threads),
          lumaScaler(threads)
    {
    }

    const Source source;
    const Target target;

    mutable std::mutex mutex;
    Edits edits;          ///< Guarded by mutex.
    int editsVersion = 0; ///< Guarded by mutex; counts setEdits().
    QImage waterMark;     ///< Guarded by mutex; read from its file at each setEdits().
    Placement placement;  ///< Guarded by mutex; of the newest plan, in source pixels.
    QSize placedSource;   ///< Guarded by mutex; the upright source that `placement` is of.

    /// Set by reset() from any thread; the next process() forgets the scene.
    std::atomic<bool> forget = false;

    // Only process() uses these, one frame at a time.
    SliceRunner runner;
    Upright upright;
    Scaler scaler;
    Scaler finalScaler;
    Scaler lumaScaler;
    Scaler flatScaler;
    av::FramePtr flat; ///< A source of a format that can't be cut up, converted whole.
    DepthRenderer depth;
    std::optional<Plan> plan;
    int planVersion = -1;
    int planFormat = -1;
    AVRational planAspect{0, 1};
    ColourEffect colourEffect;
    std::array<CachedOverlay, 2> waterMarks;
    std::array<CachedOverlay, 2> subtitles;
    std::optional<Anaglyph> anaglyph;
    std::array<av::FramePtr, 2> anaglyphEyes;
    // The frames that process() makes: those it hands on are used again once their takers are done with them.
    FramePool canvasPool;   ///< What the stages work on.
    FramePool enlargedPool; ///< A small anaglyph's whole picture.
    FramePool outputPool;   ///< Converted to the target's format.
    // The source in the output's colour matrix, made once for each source frame, however often it comes.
    FramePool sourcePool;
    av::FramePtr convertedFrom; ///< A reference to the source frame it was made from.
    av::FramePtr convertedSource;
    std::array<int, 3> convertedColours{}; ///< The matrices and range it was made with.

    AVPixelFormat workFormat() const { return isWorkFormat(target.format) ? target.format : AV_PIX_FMT_YUV420P; }
    static QImage waterMarkOf(const Edits& edits);
    av::FramePtr run(const AVFrame& frame, const Edits& edits, int version, const QImage& waterMark,
                     const QImage& subtitle);
    bool passesThrough(const AVFrame& frame, const Edits& edits, const QImage& subtitle) const;
    const AVFrame* flatten(const AVFrame& frame);
    /// `frame` in the matrix that `conversion` leads to; null when memory runs out.
    const AVFrame* inMatrix(const AVFrame& frame, const MatrixConversion& conversion,
                            const std::array<int, 3>& colours);
    /// The overlay of `image` over `rect` of `space`, made for a canvas the first time it is asked for.
    const Overlay& overlayOf(CachedOverlay& cached, QSize canvas, const QImage& image, QRect rect, QSize space,
                             double opacity, const YuvMatrix& matrix);
};

QImage Pipeline::State::waterMarkOf(const Edits& edits)
{
    if (!edits.waterMarkOn)
        return {};
    QImageReader reader(edits.waterMark.file.path());
    reader.setAutoTransform(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

Pipeline::Pipeline(const Source& source, const Edits& edits, const Target& target, int threads)
    : m_state(new State(source, target, threads))
{
    m_state->edits = edits;
    m_state->waterMark = State::waterMarkOf(edits);
}

Pipeline::~Pipeline() = default;

QSize Pipeline::frameSize() const
{
    const std::lock_guard lock(m_state->mutex);
    return stereo::frameSize(m_state->target.eye, m_state->edits.video3D.outputType);
}

AVRational Pipeline::sampleAspect() const
{
    // Every layout shows one eye at the target's aspect: the full layouts double both the frame and its display.
    const QSize eye = m_state->target.eye;
    const QSize aspect = m_state->target.aspect;
    if (aspect.width() <= 0 || aspect.height() <= 0 || eye.isEmpty())
        return {1, 1};
    AVRational sar;
    av_reduce(&sar.num, &sar.den, std::int64_t(aspect.width()) * eye.height(),
              std::int64_t(aspect.height()) * eye.width(), 1 << 20);
    return sar;
}

Colour Pipeline::colour() const
{
    Colour colour;
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(m_state->target.format);
    if (desc && (desc->flags & AV_PIX_FMT_FLAG_RGB)) {
        colour.space = AVCOL_SPC_RGB;
        colour.range = AVCOL_RANGE_JPEG;
        colour.primaries = AVCOL_PRI_BT709;
        colour.transfer = AVCOL_TRC_IEC61966_2_1;
        return colour;
    }
    // Standard definition has primaries and a curve of its own too.
    colour.space = spaceFor(m_state->target.eye);
    if (colour.space == AVCOL_SPC_SMPTE170M) {
        colour.primaries = AVCOL_PRI_SMPTE170M;
        colour.transfer = AVCOL_TRC_SMPTE170M;
    }
    colour.range = rangeOf(m_state->target.format);
    return colour;
}

void Pipeline::setEdits(const Edits& edits)
{
    // Read before taking the lock, so that a frame on its way isn't held up by the file.
    const QImage waterMark = State::waterMarkOf(edits);
    const std::lock_guard lock(m_state->mutex);
    m_state->edits = edits;
    ++m_state->editsVersion;
    m_state->waterMark = waterMark;
}

Edits Pipeline::edits() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->edits;
}

av::FramePtr Pipeline::process(const AVFrame& source, const QImage& subtitle)
{
    Edits edits;
    int version = 0;
    QImage waterMark;
    {
        const std::lock_guard lock(m_state->mutex);
        edits = m_state->edits;
        version = m_state->editsVersion;
        waterMark = m_state->waterMark;
    }
    if (m_state->forget.exchange(false))
        m_state->depth.reset();
    const AVFrame* upright = m_state->upright.apply(source, m_state->source.rotation, m_state->source.mirrored);
    if (!upright)
        upright = &source; // Filters that fail leave the picture as it was rather than lose it.
    if (!isAddressable(AVPixelFormat(upright->format)) && !(upright = m_state->flatten(*upright)))
        return {};
    av::FramePtr out;
    if (m_state->passesThrough(*upright, edits, subtitle))
        out.reset(av_frame_clone(upright));
    else
        out = m_state->run(*upright, edits, version, waterMark, subtitle);
    if (!out)
        return {};
    const Colour colour = this->colour();
    out->pts = source.pts;
    out->sample_aspect_ratio = sampleAspect();
    out->colorspace = colour.space;
    out->color_primaries = colour.primaries;
    out->color_trc = colour.transfer;
    out->color_range = colour.range;
    return out;
}

Pipeline::Placement Pipeline::placement(QSize on) const
{
    const std::lock_guard lock(m_state->mutex);
    Placement placed = m_state->placement;
    const QSize from = m_state->placedSource;
    if (on.isEmpty() || from.isEmpty() || on == from)
        return placed;
    const double sx = double(on.width()) / from.width(), sy = double(on.height()) / from.height();
    const QRect& cut = placed.canvas;
    placed.canvas = QRectF(cut.x() * sx, cut.y() * sy, cut.width() * sx, cut.height() * sy).toRect();
    return placed;
}

void Pipeline::reset()
{
    m_state->forget = true;
}

/// Palettes and bit-packed pixels: converted whole to a format that the stages can cut into eyes.
const AVFrame* Pipeline::State::flatten(const AVFrame& frame)
{
    const bool bits = frame.format == AV_PIX_FMT_MONOWHITE || frame.format == AV_PIX_FMT_MONOBLACK;
    const AVPixelFormat to = bits ? AV_PIX_FMT_GRAY8 : AV_PIX_FMT_RGB24;
    if (!flat || flat->width != frame.width || flat->height != frame.height || flat->format != to)
        flat = allocFrame(to, frame.width, frame.height);
    ScaleKey key;
    key.from = key.to = QSize(frame.width, frame.height);
    key.fromFormat = AVPixelFormat(frame.format);
    key.toFormat = to;
    key.fromSpace = key.toSpace = AVCOL_SPC_RGB;
    key.fromRange = key.toRange = AVCOL_RANGE_JPEG;
    if (!flat || av_frame_copy_props(flat.get(), &frame) < 0 || !flatScaler.scale(key, frame, *flat))
        return nullptr;
    flat->colorspace = AVCOL_SPC_RGB;
    flat->color_range = AVCOL_RANGE_JPEG;
    return flat.get();
}

bool Pipeline::State::passesThrough(const AVFrame& frame, const Edits& edits, const QImage& subtitle) const
{
    const AVVideo3D& v3d = edits.video3D;
    const bool sameLayout = v3d.outputType == stereo::None || (v3d.outputType == v3d.inputType && !v3d.switchLR);
    const QSize size(frame.width, frame.height);
    if (!sameLayout || frame.format != target.format || !frame.buf[0] || !subtitle.isNull() || edits.waterMarkOn ||
        ColourEffect(edits.effect, false).active() || size != stereo::frameSize(target.eye, v3d.outputType))
        return false;
    if (spaceOf(frame) != spaceFor(target.eye) || rangeOf(frame) != rangeOf(target.format))
        return false;
    if (!edits.cropOn)
        return true;
    if (v3d.outputType != stereo::None && v3d.inputAspectNum > 0 && v3d.inputAspectDen > 0)
        return false; // an eye's stated shape may want bars
    const QRect whole(QPoint(), size);
    if (layout::clampCrop(edits.crop, size) != whole)
        return false;
    // A zoom mode changes nothing where the shapes agree already.
    const AVRational sar = frame.sample_aspect_ratio.num > 0 ? frame.sample_aspect_ratio : source.sampleAspect;
    const double aspect = size.width() * (sar.num > 0 ? av_q2d(sar) : 1.0) / size.height();
    const layout::Fit fit =
        layout::fit(whole, aspect, size, stereo::frameSize(target.aspect, v3d.outputType), edits.zoomMode);
    return fit.source == whole && fit.picture == whole;
}

const Overlay& Pipeline::State::overlayOf(CachedOverlay& cached, QSize canvas, const QImage& image, QRect rect,
                                          QSize space, double opacity, const YuvMatrix& matrix)
{
    if (cached.key != image.cacheKey() || cached.canvas != canvas) {
        // Only the part that isn't transparent is worth blending: a subtitle is mostly empty.
        const QRect area = opaqueArea(image);
        const double sx = double(rect.width()) / image.width(), sy = double(rect.height()) / image.height();
        const QRect part(rect.left() + int(area.left() * sx), rect.top() + int(area.top() * sy),
                         std::max(1, int(area.width() * sx + 0.999)), std::max(1, int(area.height() * sy + 0.999)));
        const QRect inCanvas = layout::toCanvas(part, space, QRect(QPoint(), canvas));
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(workFormat());
        cached.overlay = area.isEmpty() ? Overlay()
                                        : Overlay(image.copy(area), inCanvas, canvas, opacity, matrix,
                                                  desc->log2_chroma_w, desc->log2_chroma_h);
        cached.key = image.cacheKey();
        cached.canvas = canvas;
    }
    return cached.overlay;
}

const AVFrame* Pipeline::State::inMatrix(const AVFrame& frame, const MatrixConversion& conversion,
                                         const std::array<int, 3>& colours)
{
    // A decoded frame's pixels don't change while it is referenced, so a frame on the same buffer is the same frame.
    if (convertedFrom && frame.buf[0] && convertedFrom->buf[0]->data == frame.buf[0]->data &&
        convertedFrom->data[0] == frame.data[0] && convertedColours == colours)
        return convertedSource.get();
    convertedFrom.reset();
    convertedSource = sourcePool.get(AVPixelFormat(frame.format), frame.width, frame.height);
    if (!convertedSource || av_frame_copy(convertedSource.get(), &frame) < 0)
        return nullptr;
    conversion.apply(planesOf(*convertedSource), runner);
    if (frame.buf[0])
        convertedFrom.reset(av_frame_clone(&frame));
    convertedColours = colours;
    return convertedSource.get();
}

av::FramePtr Pipeline::State::run(const AVFrame& frame, const Edits& edits, int version, const QImage& waterMark,
                                  const QImage& subtitle)
{
    const AVPixelFormat format = workFormat();
    const AVPixFmtDescriptor* workDesc = av_pix_fmt_desc_get(format);
    const AVPixFmtDescriptor* sourceDesc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    if (!workDesc || !sourceDesc || frame.width <= 0 || frame.height <= 0)
        return {};
    const AVRational aspect = frame.sample_aspect_ratio.num > 0 ? frame.sample_aspect_ratio : source.sampleAspect;
    const QSize size(frame.width, frame.height);
    if (!plan || planVersion != version || plan->source != size || planFormat != frame.format ||
        av_cmp_q(planAspect, aspect) != 0) {
        plan = Plan::make(edits, target, size, aspect, sourceDesc->log2_chroma_w, sourceDesc->log2_chroma_h,
                          workDesc->log2_chroma_w, workDesc->log2_chroma_h);
        planVersion = version;
        planFormat = frame.format;
        planAspect = aspect;
        colourEffect = ColourEffect(edits.effect, fullRange(rangeOf(format)));
        {
            // A packed source's canvas holds both eyes, so its subtitles keep to the whole eye.
            const std::lock_guard lock(mutex);
            placement = plan->input == stereo::None ? Placement{plan->cut[0], plan->picture[0]}
                                                    : Placement{QRect(QPoint(), size), QRect(QPoint(), target.eye)};
            placedSource = size;
        }
        waterMarks = {};
        anaglyph.reset();
        if (plan->fromTwoD)
            depth.reset();
    }
    const Plan& p = *plan;
    if (p.fault != Fault::None)
        return {};
    Colour colour;
    colour.space = spaceFor(target.eye);
    colour.range = rangeOf(format);
    const bool full = fullRange(colour.range);
    const YuvMatrix matrix = YuvMatrix::of(colour.space, colour.range);

    // An anaglyph whose eyes fill it and are enlarged is mixed at the eyes' own size, which halves the work of
    // enlarging both eyes and mixing them large. Its chroma is mixed straight onto the output's chroma samples, which
    // the eyes' pixels match one to one (4:4:0 for eyes of half the width, 4:2:2 for half the height), so that the
    // colours, which carry the eyes apart, keep their detail; only the luma is enlarged after. Overlays are burnt in at
    // the full size, so they keep to the other way.
    std::array<QRect, 2> canvasRects = p.canvas;
    std::array<QRect, 2> placedRects{p.placed[0].translated(p.canvas[0].topLeft()),
                                     p.placed[1].translated(p.canvas[1].topLeft())};
    QSize made = p.frame;
    const QRect wholeEye(QPoint(), p.eye);
    const QSize cutSize = p.cut[0].size();
    if (p.anaglyph() && !p.fromTwoD && !edits.waterMarkOn && subtitle.isNull() && p.placed[0] == wholeEye &&
        p.placed[1] == wholeEye && p.cut[1].size() == cutSize && cutSize.width() <= p.eye.width() &&
        cutSize.height() <= p.eye.height()) {
        made = cutSize;
        canvasRects = placedRects = {QRect(QPoint(), made), QRect(QPoint(), made)};
    }
    const bool small = made != p.frame;
    // Where the eyes' pixels don't match the output's chroma samples, the mix is in 4:4:0 and is scaled whole after.
    const AVPixelFormat matching = small ? chromaMatching(made, p.frame, format) : AV_PIX_FMT_NONE;
    const bool direct = matching != AV_PIX_FMT_NONE;
    const AVPixelFormat canvasFormat = !small ? format : direct ? matching : AV_PIX_FMT_YUV440P;
    // Dubois takes eyes of half its chroma columns as they come; the other kinds want them as the mix is.
    const AVPixFmtDescriptor* canvasDesc = av_pix_fmt_desc_get(canvasFormat);
    const AVPixelFormat eyeFormat = p.output == stereo::RedCyanDubois && format == AV_PIX_FMT_YUV420P &&
                                            canvasDesc->log2_chroma_w == 0 && canvasDesc->log2_chroma_h == 1
                                        ? format
                                        : canvasFormat;
    // A direct mix writes its luma apart and its chroma into the output.
    av::FramePtr out = canvasPool.get(direct ? AV_PIX_FMT_GRAY8 : canvasFormat, made.width(), made.height());
    av::FramePtr converted = direct ? enlargedPool.get(format, p.frame.width(), p.frame.height()) : nullptr;
    if (!out || (direct && !converted))
        return {};
    Planes mixed = direct ? Planes{} : planesOf(*out);
    if (direct) {
        mixed.data[0] = out->data[0];
        mixed.stride[0] = out->linesize[0];
        for (int i = 1; i < 3; ++i) {
            mixed.data[i] = converted->data[i];
            mixed.stride[i] = converted->linesize[i];
        }
        mixed.width = made.width();
        mixed.height = made.height();
        mixed.shiftX = canvasDesc->log2_chroma_w;
        mixed.shiftY = canvasDesc->log2_chroma_h;
    }

    // Scale each eye's cut of the source into its place, and give it its colour. The scale converts format and
    // range; a change of matrix follows on the planes, because swscale would take it through R'G'B'.
    ScaleKey key;
    key.fromFormat = AVPixelFormat(frame.format);
    key.fromSpace = spaceOf(frame);
    key.fromRange = rangeOf(frame);
    key.toFormat = eyeFormat;
    key.toSpace = colour.space;
    key.toRange = colour.range;
    MatrixConversion matrixConversion;
    const AVPixFmtDescriptor* fromDesc = av_pix_fmt_desc_get(key.fromFormat);
    if (!(fromDesc->flags & AV_PIX_FMT_FLAG_RGB) && fromDesc->nb_components >= 3) {
        matrixConversion = MatrixConversion(YuvMatrix::of(key.fromSpace, colour.range), matrix);
        key.toSpace = key.fromSpace;
    }
    // Enlarging, the change of matrix costs less at the source's size: there it is made before the scale, once for
    // each source frame, also where one is shown on several ticks of a higher rate.
    const AVFrame* source = &frame;
    int enlarged = 0;
    for (int c = 0; c < 2; ++c)
        enlarged += p.used[c] ? p.placed[c].width() * p.placed[c].height() : 0;
    if (matrixConversion.active() && frame.width * frame.height < enlarged && isPlanar8(key.fromFormat)) {
        source = inMatrix(frame, matrixConversion, {key.fromSpace, colour.space, colour.range});
        if (!source)
            return {};
        matrixConversion = {};
        key.fromSpace = key.toSpace = colour.space;
    }
    // An anaglyph's eyes that need no scale nor change of colour are mixed straight from the source.
    std::array<AVFrame*, 2> canvasFrames{out.get(), out.get()};
    std::array<Planes, 2> eyes;
    std::array<bool, 2> asTheyCome{};
    if (p.anaglyph()) {
        const bool untouched = !p.fromTwoD && !edits.waterMarkOn && subtitle.isNull() && key.fromFormat == eyeFormat &&
                               key.fromRange == key.toRange && !matrixConversion.active() && !colourEffect.active();
        for (int c = 0; c < 2; ++c) {
            const QRect cut = p.cut[p.sourceEyeOf(c)];
            asTheyCome[c] = untouched && placedRects[c] == canvasRects[c] && cut.size() == placedRects[c].size();
            if (asTheyCome[c]) {
                eyes[c] = planesOf(*source, cut);
                continue;
            }
            av::FramePtr& eye = anaglyphEyes[c];
            if (!eye || eye->width != made.width() || eye->height != made.height() || eye->format != eyeFormat)
                eye = allocFrame(eyeFormat, made.width(), made.height());
            if (!eye)
                return {};
            canvasFrames[c] = eye.get();
            eyes[c] = planesOf(*eye);
        }
    }
    for (int c = 0; c < 2; ++c) {
        if (!p.used[c] || (p.fromTwoD && c == p.renderedCanvas()) || asTheyCome[c])
            continue;
        const QRect cut = p.cut[p.sourceEyeOf(c)];
        const QRect placed = placedRects[c];
        const av::FramePtr from = viewOf(*source, cut);
        const av::FramePtr to = viewOf(*canvasFrames[c], placed);
        key.from = cut.size();
        key.to = placed.size();
        if (!from || !to || !scaler.scale(key, *from, *to))
            return {};
        fillAround(planesOf(*canvasFrames[c], canvasRects[c]), canvasRects[c], placed, full);
        matrixConversion.apply(planesOf(*canvasFrames[c], placed), runner);
        colourEffect.apply(planesOf(*canvasFrames[c], placed), runner);
    }

    // From a 2D source, the other eye.
    if (p.fromTwoD) {
        const int from = p.pictureCanvas(), to = p.renderedCanvas();
        const double percent = (0.5 + 0.05 * std::clamp(edits.video3D.depth, 0, stereo::MaxDepth)) / 100;
        const double span = percent * p.canvas[to].width();
        depth.render(planesOf(*canvasFrames[from], p.placed[from].translated(p.canvas[from].topLeft())),
                     planesOf(*canvasFrames[to], p.placed[to].translated(p.canvas[to].topLeft())), span, runner);
        fillAround(planesOf(*canvasFrames[to], p.canvas[to]), p.canvas[to],
                   p.placed[to].translated(p.canvas[to].topLeft()), full);
    }

    // The watermark and the subtitle, at the same place in each eye.
    const double opacity = std::clamp(100 - edits.waterMark.transparency, 0, 100) / 100.0;
    const QRect markRect = placedWaterMark(edits.waterMark, waterMark.size(), target.eye);
    for (int c = 0; c < 2; ++c) {
        if (!p.used[c])
            continue;
        const Planes canvas = planesOf(*canvasFrames[c], p.canvas[c]);
        if (edits.waterMarkOn && !waterMark.isNull())
            overlayOf(waterMarks[c], p.canvas[c].size(), waterMark, markRect, target.eye, opacity, matrix)
                .blend(canvas);
        if (!subtitle.isNull())
            overlayOf(subtitles[c], p.canvas[c].size(), subtitle, subtitle.rect(), subtitle.size(), 1.0, matrix)
                .blend(canvas);
    }

    if (p.anaglyph()) {
        if (!anaglyph)
            anaglyph.emplace(p.output, matrix);
        anaglyph->mix(eyes[0], eyes[1], mixed, runner);
    }

    if (canvasFormat == target.format && !small)
        return out;
    if (direct) {
        // Only the luma is left to enlarge.
        const Planes small = planesOf(*out);
        const Planes large = planesOf(*converted);
        if (!enlargeTwice(small, large, runner)) {
            av::FramePtr luma = viewOf(*converted, QRect(QPoint(), p.frame));
            if (!luma)
                return {};
            luma->format = AV_PIX_FMT_GRAY8;
            const ScaleKey enlarge{made,    AV_PIX_FMT_GRAY8, colour.space, colour.range,
                                   p.frame, AV_PIX_FMT_GRAY8, colour.space, colour.range};
            if (!lumaScaler.scale(enlarge, *out, *luma))
                return {};
        }
        if (format == target.format)
            return converted;
        out = std::move(converted);
        made = p.frame;
    }
    const AVPixelFormat from = direct ? format : canvasFormat;
    av::FramePtr last = outputPool.get(target.format, p.frame.width(), p.frame.height());
    const ScaleKey lastKey{made, from, colour.space, colour.range, p.frame, target.format, colour.space, colour.range};
    if (!last || !finalScaler.scale(lastKey, *out, *last))
        return {};
    return last;
}

} // namespace picture
