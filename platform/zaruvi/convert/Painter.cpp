/*
 * Turns each tick's item into a frame of the output's size, stamped with the tick. paint() chooses
 * between a black frame and fromSource(), which reuses the last result, passes the source's frame
 * on or runs the pipeline; fitted() then scales a result of the wrong size. start() has to be
 * called for each input, as it swaps the segment that all of this works from. The black frame and
 * the scaler are kept across inputs, since they depend on the output or are checked at each use.
 */
#include "zaruvi/convert/Painter.h"

#include "zaruvi/picture/Planes.h"
#include "zaruvi/picture/Upright.h"

extern "C" {
#include <libavutil/imgutils.h>
}

namespace convert {

namespace {

/// Whether a frame already looks as the output is tagged, so that it needs no conversion.
bool sameColour(const AVFrame& frame, const picture::Colour& colour)
{
    const AVColorRange range = frame.color_range == AVCOL_RANGE_UNSPECIFIED ? AVCOL_RANGE_MPEG : frame.color_range;
    // A frame without a colour space is taken as BT.709 only above 576 lines. An untagged
    // 1080-line frame can match a BT.709 output, an untagged 576-line one can't.
    const bool space = frame.colorspace == colour.space || (frame.colorspace == AVCOL_SPC_UNSPECIFIED &&
                                                            frame.height > 576 && colour.space == AVCOL_SPC_BT709);
    return space && range == colour.range && !picture::Upright::isWideColour(frame);
}

} // namespace

void Painter::start(std::shared_ptr<Segment> segment)
{
    m_segment = std::move(segment);
    m_lastSource = nullptr;
    // Without a last result fromSource() can't take the new input's first picture for a repeat, so
    // the old stamp may stay.
    m_lastMade.reset();
}

void Painter::addSubtitle(const source::Item& item)
{
    // `item.subtitle` must be set whenever the segment has a renderer; without one the item is
    // ignored.
    if (m_segment && m_segment->subtitles)
        m_segment->subtitles->add(item.subtitle->value, item.seconds);
}

av::FramePtr Painter::paint(const source::Item& item)
{
    const AVFrame* from = item.frame.get();
    av::FramePtr made = from && m_segment && m_segment->pipeline ? fromSource(*from, item.seconds) : black();
    if (made && (made->width != m_format.size.width() || made->height != m_format.size.height()))
        made = fitted(*made);
    if (made) {
        // What arrives here is a frame struct of its own, so these fields change neither the
        // source's frame nor the kept copies. The pixels may be shared with them, so they must not
        // be written to.
        made->pts = item.position;
        made->sample_aspect_ratio = m_format.sampleAspect;
    }
    return made;
}

picture::Fault Painter::faultOf(const source::Item& item) const
{
    const AVFrame* from = item.frame.get();
    // The same cases in which paint() gives black, which is no fault.
    if (!from || !m_segment || !m_segment->pipeline)
        return picture::Fault::None;
    picture::Source source = m_segment->source;
    // The frame's own size and aspect replace those of the segment, as they can differ from
    // picture to picture.
    source.size = QSize(from->width, from->height);
    if (from->sample_aspect_ratio.num > 0)
        source.sampleAspect = from->sample_aspect_ratio;
    return picture::Plan::faultOf(source, m_segment->pipeline->edits(), m_target);
}

av::FramePtr Painter::fromSource(const AVFrame& from, double seconds)
{
    // The reader repeats a picture where the source's rate is lower than the output's; it is worked on once.
    // Subtitles may change while it repeats.
    const bool again =
        from.buf[0] == m_lastSource && from.best_effort_timestamp == m_lastStamp && m_lastMade && !m_segment->subtitles;
    av::FramePtr made;
    if (again)
        made.reset(av_frame_clone(m_lastMade.get()));
    else if (m_segment->passThrough && from.format == m_target.format && sameColour(from, m_format.colour))
        made.reset(av_frame_clone(&from));
    else
        made = m_segment->pipeline->process(from, subtitleAt(seconds));
    m_lastSource = from.buf[0];
    m_lastStamp = from.best_effort_timestamp;
    m_lastMade.reset(made ? av_frame_clone(made.get()) : nullptr);
    return made;
}

QImage Painter::subtitleAt(double seconds)
{
    if (!m_segment->subtitles)
        return {};
    m_segment->subtitles->follow(*m_segment->pipeline);
    return m_segment->subtitles->at(seconds);
}

av::FramePtr Painter::black()
{
    // Painted once and then cloned for each tick. Zeroed planes would show green in YUV, so FFmpeg
    // fills in the black that suits the format and range.
    if (!m_black) {
        av::FramePtr frame = outputFrame();
        if (!frame)
            return {};
        ptrdiff_t lines[4] = {};
        for (int i = 0; i < 4; ++i)
            lines[i] = frame->linesize[i];
        av_image_fill_black(frame->data, lines, m_target.format, m_format.colour.range, frame->width, frame->height);
        m_black = std::move(frame);
    }
    return av::FramePtr(av_frame_clone(m_black.get()));
}

av::FramePtr Painter::fitted(const AVFrame& made)
{
    av::FramePtr frame = outputFrame();
    if (!frame)
        return {};
    // sws_getCachedContext() takes over the old context and returns it if the sizes and formats
    // still match, or else frees it and makes another. Hence release() before and reset() after.
    // The picture is stretched to the full output size, without bars.
    m_fitter.reset(sws_getCachedContext(m_fitter.release(), made.width, made.height, AVPixelFormat(made.format),
                                        frame->width, frame->height, m_target.format, SWS_BICUBIC, nullptr, nullptr,
                                        nullptr));
    if (!m_fitter)
        return {};
    sws_scale(m_fitter.get(), made.data, made.linesize, 0, made.height, frame->data, frame->linesize);
    return frame;
}

av::FramePtr Painter::outputFrame() const
{
    return picture::allocFrame(m_target.format, m_format.size.width(), m_format.size.height());
}

} // namespace convert
