#pragma once

#include "zaruvi/Records.h"
#include "zaruvi/av/Av.h"

#include <QSize>
#include <QStringList>

#include <atomic>
#include <memory>

namespace picture {
struct Source;
}

namespace source {

class Input;

/// What a reader is to deliver of its source.
struct Request {
    int videoStreamId = CIInput::NoStream;
    int audioStreamId = CIInput::NoStream;
    int subtitleStreamId = CIInput::NoStream;
    double start = 0; ///< Seconds into the source.
    /// Seconds; below 0 runs to the real end. A range that reaches the duration that the source states runs on to
    /// its real end too, as stated durations are often a little short.
    double length = -1;
    /// With a rate, pictures come as ticks of that constant rate; {0, 1} delivers them at their own times.
    AVRational frameRate{0, 1};
    /// Deliver ticks even where the source has no picture (they carry no frame and stand for black).
    bool blankVideo = false;
    int sampleRate = 0; ///< Of the sound delivered, as planar float; 0 for none. Missing sound comes as silence.
    int channels = 2;
    double gain = 1;          ///< Linear; the sound saturates.
    int threads = 1;          ///< For decoding.
    bool deinterlace = false; ///< Pictures come deinterlaced, in the field order that each states.
};

/// What the source's chosen streams are, as the picture work needs them.
struct Facts {
    bool video = false;
    QSize size;                    ///< Of the decoded frames, before rotation.
    int rotation = 0;              ///< Clockwise degrees that turn them upright.
    bool mirrored = false;         ///< Whether, once turned, they are mirrored from left to right.
    AVRational sampleAspect{0, 1}; ///< 0 means square pixels.
    AVRational frameRate{25, 1};
    bool sound = false;
    bool subtitles = false;
    QSize subtitleCanvas; ///< What bitmap subtitles are placed in, where the stream says; else empty.
    double duration = 0;  ///< As the source states it; 0 when it states none.

    /// What the picture work needs of these.
    picture::Source picture() const;
    /// The size of the upright picture.
    QSize uprightSize() const { return rotation % 180 ? size.transposed() : size; }
};

/// One thing that leaves the reader, on the range's own timeline, which starts at 0 at the range's start.
struct Item {
    enum Kind { Video, Sound, Subtitle, End };
    Kind kind = End;
    /// Video: the picture, or null for black. Sound: planar float samples at the requested rate.
    av::FramePtr frame;
    /// Video: the tick (or -1 without a rate). Sound: its first sample. Each continues the one before.
    std::int64_t position = 0;
    double seconds = 0;
    std::shared_ptr<av::Subtitle> subtitle;
};

/// Reads one source: demuxes, decodes the chosen streams, and repairs time in one place. Whatever the source's
/// stamps do (variable rates, late starts, gaps, resets), what leaves the reader is a clean timeline: with a frame
/// rate, one picture for every tick; sound without gaps or overlaps; both cut exactly to the requested range.
/// The converter uses it on its reading stage and the preview on its session's thread; one object is used by one
/// thread.
class Reader {
public:
    /// Null, with the reason, when the source can't be opened or a chosen stream can't be decoded.
    static std::unique_ptr<Reader> open(const QString& uri, const Request& request, QString& error,
                                        const std::atomic_bool* cancel = nullptr);
    /// The same over a container that the caller opened, such as a disc title fed through its own reader.
    static std::unique_ptr<Reader> open(std::unique_ptr<Input> input, const Request& request, QString& error,
                                        const std::atomic_bool* cancel = nullptr);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    const Facts& facts() const;
    /// The next item; End once the range is complete, or on a failure (then failed() is true).
    Item next();
    /// Starts the range anew at `start` seconds into the source, keeping where it ends. What follows is exact
    /// from there, on a timeline that starts at 0 again.
    bool seek(double start);
    bool failed() const;
    /// Turns deinterlacing on or off from the next picture on.
    void setDeinterlace(bool on);
    /// What happened worth telling since the last call: damaged packets, an early end, the failure's reason.
    QStringList takeLog();

private:
    Reader();
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace source
