#pragma once

#include "zaruvi/convert/OutputFile.h"
#include "zaruvi/picture/Pipeline.h"
#include "zaruvi/picture/Plan.h"
#include "zaruvi/picture/SubtitleRenderer.h"
#include "zaruvi/source/Reader.h"

#include <memory>

namespace convert {

/// One input's picture work, set up on the reading stage and handed to the picture stage before its first picture.
struct Segment {
    std::unique_ptr<picture::Pipeline> pipeline; ///< Null for a source without pictures: they stay black.
    std::unique_ptr<picture::SubtitleRenderer> subtitles;
    picture::Source source;
    QString name; ///< Of the input, for the log.
    /// The pipeline would change nothing, so its pictures go to the encoder as they are.
    bool passThrough = false;
};

/// The picture stage's work on one input after another: each tick's picture in the output's size and format.
class Painter {
public:
    Painter(const picture::Target& target, const PictureFormat& format) : m_target(target), m_format(format) {}

    /// Moves on to the next input.
    void start(std::shared_ptr<Segment> segment);
    void addSubtitle(const source::Item& item);
    /// The output picture of a tick, in the output's size; null when memory runs out or the picture has a fault.
    av::FramePtr paint(const source::Item& item);
    /// Why the source's picture of a tick gives none with the input's edits; None when it does.
    picture::Fault faultOf(const source::Item& item) const;
    QString sourceName() const { return m_segment ? m_segment->name : QString(); }

private:
    av::FramePtr fromSource(const AVFrame& from, double seconds);
    QImage subtitleAt(double seconds);
    /// For a tick where the source has no picture.
    av::FramePtr black();
    /// An input of a merge whose pictures came out in another size.
    av::FramePtr fitted(const AVFrame& made);
    /// An empty frame of the output's size and format; null when memory runs out.
    av::FramePtr outputFrame() const;

    const picture::Target& m_target;
    const PictureFormat& m_format;
    std::shared_ptr<Segment> m_segment;
    const AVBufferRef* m_lastSource = nullptr;
    std::int64_t m_lastStamp = AV_NOPTS_VALUE;
    av::FramePtr m_lastMade;
    av::FramePtr m_black;
    av::ScalerPtr m_fitter;
};

} // namespace convert
