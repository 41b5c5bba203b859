#pragma once

// What the reader keeps between its calls, shared by its files: Reader.cpp reads, decodes and keeps the picture
// clock; ReaderSound.cpp keeps the sound clock.

#include "zaruvi/picture/Deinterlacer.h"
#include "zaruvi/source/Input.h"
#include "zaruvi/source/Reader.h"
#include "zaruvi/source/Timeline.h"
#include "zaruvi/text/Translate.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <deque>
#include <optional>

namespace source {

/// Sound that is off by less than this is left alone; the resampler's own delay is far smaller.
constexpr double SoundTolerance = 0.03;
/// Nor is sound off by less than this many of its codec frames: the stamps of sound in program streams (AC-3 on a
/// DVD) jitter by a whole frame, and only a real gap or overlap is well over one.
constexpr double SoundJitterFrames = 1.5;
/// Silence comes in pieces of at most this many samples.
constexpr int SilenceChunk = 4096;
/// Sound that ends this little after where its stream says it does only pads its last codec frame.
constexpr double PaddingTolerance = 0.1;
/// A source that ends this much before the duration it states is said to end early.
constexpr double EarlyEnd = 0.5;
/// Sound may run this far ahead of the pictures before they are taken to have a gap. Decoders and the interleaving
/// of files keep sound ahead by far less.
constexpr double MaxSoundLead = 5.0;
/// Sound packets stamped less than this fraction of their length after the one before carry wrong stamps: they are
/// laid end to end. Where a stream's sound really overlaps, its stamps go back.
constexpr double CrowdedStamps = 0.5;
/// So many such packets in a row are worth a line in the log.
constexpr int CrowdedRun = 4;
/// Times this close count as equal.
constexpr double TickSlack = 1e-3;

/// A decoder of one stream.
struct Decoder {
    int index = -1;
    av::CodecContextPtr context;
    std::optional<Timeline> timeline;
    std::int64_t decoded = 0;
    std::int64_t damaged = 0;
    /// Since the last frame: whether damaged packets were skipped, and the seconds that they state as theirs.
    bool skipped = false;
    double skippedSeconds = 0;
    bool flushed = false;

    explicit operator bool() const { return index >= 0; }
};

struct Reader::State {
    Request request;
    Facts facts;
    std::unique_ptr<Input> input;
    const std::atomic_bool* cancel = nullptr;
    Decoder video, audio, subtitle;
    Resets resets; ///< Those that the streams' timelines have met.
    int resetsTold = 0;
    std::deque<Item> out;
    QStringList log;
    bool failed = false;
    bool finished = false;
    bool sourceEnded = false;
    double rangeEnd = -1;           ///< Seconds into the source where the range ends; -1 at the real end.
    bool picturesPastRange = false; ///< Without ticks: a picture at or after the range's end has come.

    // The picture clock. Ticks come at n / rate; each shows the picture nearest to it.
    bool ticking = false;
    std::int64_t nextTick = 0;
    std::int64_t tickLimit = -1;                       ///< -1 until the end is known.
    av::FramePtr held;                                 ///< The newest picture, not yet superseded.
    std::optional<picture::Deinterlacer> deinterlacer; ///< With a picture stream.
    double videoEnd = 0;

    // The sound clock. Samples are numbered from the range's start; negative ones lie before it.
    bool sounding = false;
    AVChannelLayout layout{};
    av::ResamplerPtr resampler;
    int resamplerRate = 0;
    AVSampleFormat resamplerFormat = AV_SAMPLE_FMT_NONE;
    AVChannelLayout resamplerLayout{};
    bool soundStarted = false;
    std::int64_t nextSample = 0;
    std::int64_t sampleLimit = -1;
    double soundInputEnd = 0;               ///< Where the last decoded sound frame ended, on the range's timeline.
    double statedSoundEnd = 0;              ///< Where the source says its sound ends, on the range's timeline.
    std::optional<double> statedSoundStart; ///< Where the source says its sound starts, in seconds into it.
    /// Where the last sound frame was stamped, and how long it lasted, on the range's timeline.
    double lastSoundStamp = 0;
    double lastSoundDuration = 0;
    double soundShift = 0; ///< What packets laid end to end have added to the stamps of the sound after them.
    int crowdedRun = 0;
    bool crowdedTold = false;
    /// Running to the real end, sound waits here until the pictures have caught up with it, so that its end can be
    /// cut to the last tick: the end of a source's sound is seldom that of its pictures.
    bool holdingSound = false;
    std::deque<Item> heldSound;
    /// Sound without ticks from a source without sound: the silence lasts as long as the pictures, whose packets
    /// tell that without being decoded.
    int pacingIndex = -1;
    std::optional<Timeline> pacing;
    double pacingFrameSeconds = 0; ///< For packets that state no length.

    ~State()
    {
        av_channel_layout_uninit(&layout);
        av_channel_layout_uninit(&resamplerLayout);
    }

    /// The reader's messages, in the engine's translation context.
    Q_DECLARE_TR_FUNCTIONS(Zaruvi)
public:
    double tickSeconds(std::int64_t tick) const { return tick * av_q2d(av_inv_q(request.frameRate)); }
    std::int64_t samplesAt(double seconds) const { return std::llround(seconds * request.sampleRate); }
    /// Room for `samples` of the sound delivered; null when memory runs out.
    av::FramePtr soundFrame(int samples) const
    {
        return av::makeSoundFrame(AV_SAMPLE_FMT_FLTP, request.sampleRate, layout, samples);
    }
    bool videoDone() const { return ticking && tickLimit >= 0 && nextTick >= tickLimit; }
    bool soundDone() const { return sounding && sampleLimit >= 0 && nextSample >= sampleLimit; }
    /// Whether all that the range needs has been delivered, so that reading can stop before the source ends.
    bool rangeDone() const
    {
        return (ticking ? videoDone() : !video || picturesPastRange) && (!sounding || soundDone());
    }

    bool openDecoder(Decoder& decoder, int index, QString& error);
    void setLimits(double length);
    /// Puts the demuxer a little before the range. At the source's start (`fromStart`) nothing needs to move.
    void seek(bool fromStart);
    void step();
    void decode(Decoder& decoder, const AVPacket* packet);
    void skipDamaged(Decoder& decoder, int error);
    /// Seconds into the range of a decoded frame of a stream, telling of a timestamp reset that it meets.
    double place(Decoder& decoder, const AVFrame& frame, double duration);
    /// A decoded picture, deinterlaced where asked.
    void takeDecoded(av::FramePtr frame);
    /// Hands on what the deinterlacer still holds.
    void flushDeinterlacer();
    void takePicture(av::FramePtr frame);
    void emitTick();
    void takeSound(const AVFrame& frame);
    void emitSound(av::FramePtr samples);
    void emitSilenceTo(std::int64_t sample);
    void releaseSound(std::int64_t upTo);
    void followSoundWithBlankTicks();
    /// Delivers what the resampler still holds, at the end.
    void drainResampler();
    void takeSubtitle(const AVPacket& packet);
    /// Silence up to the end of a packet of the pictures that pace it.
    void paceSilence(const AVPacket& packet);
    void finish();
    void fail(const QString& reason);
};

} // namespace source
