/*
 * Turns one media source into a queue of items on a timeline that starts at 0 at the requested
 * start. Reader::open sets up the input, decoders and limits; after that Reader::next pulls,
 * running step() for one packet at a time until the queue holds something or reading has finished.
 * Decoded pictures pass through the optional deinterlacer and are then matched to ticks or keep
 * their own times, while finish() settles where the range ends and fills what is left. All of it
 * works on one State, whose request, limits and counters must be set before its first seek and
 * reset together on a later one.
 */
#include "zaruvi/source/Reader.h"

#include "zaruvi/picture/Pipeline.h"
#include "zaruvi/source/Input.h"
#include "zaruvi/source/ReaderState.h"
#include "zaruvi/source/Streams.h"

#include <cmath>

namespace source {

picture::Source Facts::picture() const
{
    return {size, rotation, sampleAspect, mirrored};
}

// Index and timeline are set only once the codec has opened, so a track that fails here is never
// given its stream index. That matters for subtitles, whose failure open() tolerates.
bool Reader::State::openDecoder(Decoder& decoder, int index, QString& error)
{
    AVStream& stream = *input->context()->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) {
        const int id = streamId(*input->context(), index);
        error = stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO
                    ? tr("Sound track %1 is in %2, which can't be decoded; choose another sound track, or none.")
                          .arg(id)
                          .arg(codecNameOf(stream))
                    : tr("Stream %1 is in %2, which can't be decoded.").arg(id).arg(codecNameOf(stream));
        return false;
    }
    decoder.context.reset(avcodec_alloc_context3(codec));
    if (!decoder.context || avcodec_parameters_to_context(decoder.context.get(), stream.codecpar) < 0) {
        error = tr("Out of memory.");
        return false;
    }
    // Gives the decoder the unit of the packets' stamps, which it needs to correct them itself,
    // for example when it trims priming samples from sound.
    decoder.context->pkt_timebase = stream.time_base;
    if (stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
        // Frame threads hold pictures back inside the decoder, so the last ones appear only when
        // step() drains it with a null packet.
        decoder.context->thread_count = std::max(1, request.threads);
        decoder.context->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    }
    const int opened = avcodec_open2(decoder.context.get(), codec, nullptr);
    if (opened < 0) {
        error = tr("The %1 decoder can't be opened (%2).").arg(codec->name, av::errorText(opened));
        return false;
    }
    decoder.index = index;
    const bool discontinuous = input->context()->iformat->flags & AVFMT_TS_DISCONT;
    // The timelines share `resets`: a reset that one stream finds counts for the others too, and
    // place() sees it there.
    decoder.timeline.emplace(stream.time_base, originOf(*input->context()), discontinuous, resets);
    return true;
}

// With ticks, the length is rounded to whole ticks and the sound follows them, so both end
// together: 1.99 s at 25 per second is 49.75, so 50 ticks, and the sound runs to the time of tick
// 50. A negative length leaves the limits as they are, so the caller must have them at -1 for an
// open end.
void Reader::State::setLimits(double length)
{
    if (length < 0)
        return;
    if (ticking) {
        tickLimit = std::llround(length * av_q2d(request.frameRate));
        sampleLimit = samplesAt(tickSeconds(tickLimit));
    } else {
        sampleLimit = samplesAt(length);
    }
}

// Goes to a point at or before the start and clears everything that remembers the old position.
// Reading begins early by the input's margin; what lies before the start gets negative times and
// is dropped or held further on.
void Reader::State::seek(bool fromStart)
{
    AVFormatContext& context = *input->context();
    const double target = std::max(0.0, request.start - input->seekMargin());
    // A source just opened already stands at its beginning. After Reader::seek it doesn't, so a
    // target of 0 still needs the real seek.
    if (target <= 0 && fromStart)
        return;
    // Stream -1 makes the stamp count in AV_TIME_BASE units, on the container's own clock: with an
    // origin of 1.4 s and a target of 8 s it is 9,400,000. As the upper bound is the stamp itself,
    // the demuxer may land earlier but not later.
    const auto stamp = std::int64_t((originOf(context) + target) * AV_TIME_BASE);
    if (avformat_seek_file(&context, -1, INT64_MIN, stamp, stamp, 0) < 0)
        log << tr("The source can't seek; it is read from its start.");
    resets = {};
    resetsTold = 0;
    if (deinterlacer)
        deinterlacer->reset();
    // Flushing drops frames of the old position and also ends draining, so a decoder that had
    // reached the end of the source accepts packets again. Its `flushed` mark has to be cleared
    // with it, or decode() would go on ignoring it.
    for (Decoder* decoder : {&video, &audio, &subtitle}) {
        if (*decoder) {
            avcodec_flush_buffers(decoder->context.get());
            decoder->timeline->restart();
            decoder->flushed = false;
            decoder->skipped = false;
            decoder->skippedSeconds = 0;
        }
    }
    if (pacing)
        pacing->restart();
}

// Handles one packet, which may queue no item, one or several. The end of the source only sets
// `sourceEnded`; finish() runs on the following step, after next() has handed out what the
// draining produced.
void Reader::State::step()
{
    if (rangeDone() || sourceEnded) {
        finish();
        return;
    }
    av::PacketPtr packet = av::makePacket();
    if (!packet) {
        fail(tr("Out of memory."));
        return;
    }
    const int read = av_read_frame(input->context(), packet.get());
    // A cancelled read ends without finish(): nothing is padded or logged, and failed() stays
    // false.
    if (read == AVERROR_EXIT || (cancel && cancel->load())) {
        finished = true;
        return;
    }
    if (read < 0) {
        if (read != AVERROR_EOF) {
            // An I/O error is a failure at any point. Other errors are one only while nothing has
            // been decoded; later they count as an early end, and what was read is kept.
            if (read == AVERROR(EIO) || (video.decoded == 0 && audio.decoded == 0)) {
                fail(tr("The source can't be read (%1).").arg(av::errorText(read)));
                return;
            }
            log << tr("The source is damaged at its end (%1); it is converted as far as it goes.")
                       .arg(av::errorText(read));
        }
        // The null packet brings out the frames that the decoders still hold. The deinterlacer is
        // flushed after that, because it is fed by those very frames.
        for (Decoder* decoder : {&video, &audio})
            decode(*decoder, nullptr);
        flushDeinterlacer();
        sourceEnded = true;
        return;
    }
    // A stream that has filled its range has its packets dropped here while the others catch up.
    const int index = packet->stream_index;
    if (index == video.index && !videoDone())
        decode(video, packet.get());
    else if (index == audio.index && !soundDone())
        decode(audio, packet.get());
    else if (index == subtitle.index)
        takeSubtitle(*packet);
    else if (index == pacingIndex && !soundDone())
        paceSilence(*packet);
}

// The first damaged packet is logged at once and the rest are only counted, for finish() to sum
// up. The `skipped` mark tells place() not to take the next jump in the stamps for a reset.
void Reader::State::skipDamaged(Decoder& decoder, int error)
{
    if (decoder.damaged++ == 0)
        log << tr("Damaged data in the source is skipped (%1).").arg(av::errorText(error));
    decoder.skipped = true;
}

// Sends one packet, or null to drain, and takes every frame that is ready, so the decoder has room
// for the next packet. Once drained it takes nothing more until seek() flushes it, hence the check
// of `flushed`.
void Reader::State::decode(Decoder& decoder, const AVPacket* packet)
{
    if (!decoder || decoder.flushed)
        return;
    if (!packet)
        decoder.flushed = true;
    const int sent = avcodec_send_packet(decoder.context.get(), packet);
    if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF) {
        skipDamaged(decoder, sent);
        // Adds up the time that the rejected packets covered: three of 1024 units at 1/48000 s
        // make 0.064 s.
        if (packet && packet->size > 0 && packet->duration > 0) // an empty packet adds no time
            decoder.skippedSeconds += packet->duration * av_q2d(input->context()->streams[decoder.index]->time_base);
        return;
    }
    for (;;) {
        av::FramePtr frame = av::makeFrame();
        if (!frame) {
            fail(tr("Out of memory."));
            return;
        }
        const int got = avcodec_receive_frame(decoder.context.get(), frame.get());
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return;
        if (got < 0) {
            skipDamaged(decoder, got);
            continue;
        }
        ++decoder.decoded;
        if (&decoder == &video)
            takeDecoded(std::move(frame));
        else
            takeSound(*frame);
    }
}

// Returns the frame's time relative to the range's start, so a frame at 12.5 s with a start of 10
// s gives 2.5, and one before the start is negative.
double Reader::State::place(Decoder& decoder, const AVFrame& frame, double duration)
{
    // Sound after skipped packets is laid on from the sound before it: the stamps that the demuxer made up for the
    // skipped ones, and for those after them, would move the timeline, and as a reset every stream's.
    const bool madeUp = &decoder == &audio && decoder.skipped;
    const double seconds = decoder.timeline->place(madeUp ? AV_NOPTS_VALUE : frame.best_effort_timestamp, duration);
    // Stamps that jump after damaged packets are the damage's, not a reset.
    if (resets.count > resetsTold) {
        // Marked as told even when damage caused the jump, or the next undamaged frame would
        // report it as a reset.
        resetsTold = resets.count;
        if (!decoder.skipped)
            log << tr("The timestamps of the source start over after %1 s; its timeline runs on.")
                       .arg(seconds, 0, 'f', 2);
    }
    return seconds - request.start;
}

// One frame in may give no picture yet, or several. The frame is lent to push() and stays owned
// here, so it can still be passed on when the filters fail, after any pictures already made, which
// keeps the order.
void Reader::State::takeDecoded(av::FramePtr frame)
{
    if (!request.deinterlace || !deinterlacer)
        return takePicture(std::move(frame));
    std::vector<av::FramePtr> made;
    if (!deinterlacer->push(*frame, made)) {
        // Filters that fail leave the pictures as they are rather than lose them.
        log << tr("The pictures can't be deinterlaced; they are converted as they are.");
        request.deinterlace = false;
        deinterlacer->reset();
        made.push_back(std::move(frame));
    }
    for (av::FramePtr& picture : made)
        takePicture(std::move(picture));
}

// Delivers the pictures that the deinterlacer still holds back, at the end of the source or when
// deinterlacing is turned off. A seek resets it instead, since those pictures belong to the old
// position.
void Reader::State::flushDeinterlacer()
{
    std::vector<av::FramePtr> made;
    if (deinterlacer)
        deinterlacer->flush(made);
    for (av::FramePtr& picture : made)
        takePicture(std::move(picture));
}

void Reader::State::takePicture(av::FramePtr frame)
{
    const AVStream& stream = *input->context()->streams[video.index];
    frame->sample_aspect_ratio = sampleAspectOf(stream, frame.get());
    double duration = frame->pkt_duration > 0 ? frame->pkt_duration * av_q2d(stream.time_base) : 0.0;
    // Without a duration of its own the picture lasts one frame at the stream's rate, 0.04 s at 25
    // per second.
    if (duration <= 0)
        duration = 1 / av_q2d(facts.frameRate);
    const double seconds = place(video, *frame, duration);
    // Cleared only after place(), which reads it for this picture.
    video.skipped = false;
    videoEnd = std::max(videoEnd, seconds + duration);
    if (!ticking) {
        // `rangeEnd` is in source seconds and `seconds` counts from the start, hence the
        // subtraction. A picture that begins right at the end is outside; the small tolerance
        // absorbs rounding.
        if (rangeEnd >= 0 && seconds >= rangeEnd - request.start - 1e-6) {
            picturesPastRange = true;
            return;
        }
        // A picture that begins before the start but is still showing there is kept, with its
        // negative time: -0.02 s lasting 0.04 s passes, -0.04 s lasting 0.04 s doesn't.
        if (seconds + duration > 0) {
            Item item{Item::Video, std::move(frame), -1, seconds, {}};
            out.push_back(std::move(item));
        }
        return;
    }
    // Each tick shows the picture nearest to it: ticks more than half a tick before this picture show the one
    // before it, or this one where the source starts late.
    const double halfTick = 0.5 / av_q2d(request.frameRate);
    // At 25 ticks per second, with a picture held and the next one at 0.11 s, the bound is 0.09 s:
    // ticks 0, 1 and 2 (0.08 s) show the held one, and tick 3 is left for the new one or a later
    // one. A picture replaced before a tick falls due is never shown, which is how faster sources
    // are thinned out.
    while (!videoDone() && tickSeconds(nextTick) < seconds - halfTick) {
        if (!held)
            held = std::move(frame);
        emitTick();
    }
    // Null when the loop has already moved the frame into `held`. Pictures from before the start
    // only pass through here, so the last of them is what tick 0 can show.
    if (frame)
        held = std::move(frame);
}

void Reader::State::emitTick()
{
    Item item{Item::Video, {}, nextTick, tickSeconds(nextTick), {}};
    // The clone refers to the same picture data, so a held picture can serve many ticks without
    // its pixels being copied.
    if (held)
        item.frame.reset(av_frame_clone(held.get()));
    out.push_back(std::move(item));
    // Counted up first, so that sound is released, or silence made, up to the end of the tick just
    // queued and not merely to its beginning.
    ++nextTick;
    if (holdingSound)
        releaseSound(samplesAt(tickSeconds(nextTick)));
    // A source without sound is given silence that keeps up with the pictures.
    if (sounding && !audio)
        emitSilenceTo(samplesAt(tickSeconds(nextTick)));
}

void Reader::State::takeSubtitle(const AVPacket& packet)
{
    auto subtitle = std::make_shared<av::Subtitle>();
    int got = 0;
    if (avcodec_decode_subtitle2(this->subtitle.context.get(), &subtitle->value, &got, const_cast<AVPacket*>(&packet)) <
            0 ||
        !got)
        return;
    const AVStream& stream = *input->context()->streams[this->subtitle.index];
    // The decoding stamp stands in for a missing presentation stamp; with neither, the subtitle
    // can't be placed and is dropped.
    const std::int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (stamp == AV_NOPTS_VALUE)
        return;
    const double seconds = stamp * av_q2d(stream.time_base) - originOf(*input->context()) - request.start;
    // The display time is in milliseconds, and both 0 and the largest value are taken as not
    // stated. The packet's duration then replaces it, 2.5 s becoming 2500; without one the value
    // stays as it is.
    if (subtitle->value.end_display_time == UINT32_MAX || subtitle->value.end_display_time == 0) {
        if (packet.duration > 0)
            subtitle->value.end_display_time = uint32_t(packet.duration * av_q2d(stream.time_base) * 1000);
    }
    Item item{Item::Subtitle, {}, 0, seconds, std::move(subtitle)};
    out.push_back(std::move(item));
}

// Serves a request for sound alone from a source without a chosen sound track: the packets of a
// video stream, never decoded, show how far the source reaches, and silence is made up to there.
void Reader::State::paceSilence(const AVPacket& packet)
{
    const AVStream& stream = *input->context()->streams[pacingIndex];
    const std::int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    const double duration = packet.duration > 0 ? packet.duration * av_q2d(stream.time_base) : pacingFrameSeconds;
    // Packets come in decoding order, so their ends go back and forth; the pictures reach the furthest.
    videoEnd = std::max(videoEnd, pacing->place(stamp, duration) + duration - request.start);
    emitSilenceTo(samplesAt(videoEnd));
}

// Settles the real end of the range, then fills pictures and sound up to it. The limits must be
// final before the resampler is drained and silence added, as both work towards them.
void Reader::State::finish()
{
    finished = true;
    if (video && audio && video.decoded == 0 && audio.decoded == 0)
        return fail(tr("Nothing in the source could be decoded."));
    if (video && !audio && video.decoded == 0)
        return fail(tr("No picture in the source could be decoded."));
    if (audio && !video && audio.decoded == 0)
        return fail(tr("No sound in the source could be decoded."));
    for (Decoder* decoder : {&video, &audio}) {
        // A single damaged packet was already reported by skipDamaged().
        if (decoder->damaged > 1)
            log << tr("%1 damaged packets were skipped.").arg(decoder->damaged);
    }

    const bool endKnown = tickLimit >= 0 || sampleLimit >= 0;
    double soundEnd = audio ? soundInputEnd : 0.0;
    // Decoders give whole codec frames: the padding of the last one isn't sound of the source.
    if (audio && soundEnd > statedSoundEnd && soundEnd < statedSoundEnd + PaddingTolerance)
        soundEnd = statedSoundEnd;
    // All of the sound is kept: where it outlasts the pictures, the last picture stays on until it ends.
    const double reached = std::max(videoEnd, soundEnd);
    if (!endKnown && facts.duration - request.start > reached + EarlyEnd && (video.decoded || audio.decoded))
        log << tr("The source ends after %1 s, before the %2 s it states; it is converted as far as it goes.")
                   .arg(request.start + reached, 0, 'f', 2)
                   .arg(facts.duration, 0, 'f', 2);
    if (ticking) {
        std::int64_t ticks = tickLimit;
        // Pictures end on a whole tick, and sound on the tick nearest to its end.
        const double rate = av_q2d(request.frameRate);
        // Pictures to 4.00 s at 25 per second need 100 ticks; sound to 4.05 s is 101.25, so 101.
        // The larger counts, and the last picture is repeated for the extra tick. The slack keeps
        // rounding noise from adding a tick.
        const auto reachedTicks = std::max(std::int64_t(std::ceil((video ? videoEnd : soundEnd) * rate - TickSlack)),
                                           std::int64_t(std::llround(soundEnd * rate)));
        // A known end is shortened only when the source ran out before it; otherwise the range
        // keeps its full number of ticks.
        if (!endKnown || (sourceEnded && reachedTicks < tickLimit)) {
            if (endKnown && reached > 0)
                log << tr("The source ends after %1 s, before the end of the range.").arg(reached, 0, 'f', 2);
            // Ticks already queued can't be taken back, so the end never falls below `nextTick`.
            ticks = std::max<std::int64_t>(reachedTicks, nextTick);
        }
        tickLimit = ticks;
        if (sounding)
            sampleLimit = samplesAt(tickSeconds(ticks));
        // Fills up with the held picture, or with ticks without a frame when there never was one.
        while (nextTick < tickLimit)
            emitTick();
    } else if (sounding && (!endKnown || sourceEnded)) {
        if (endKnown && nextSample < sampleLimit && reached > 0)
            log << tr("The source ends after %1 s, before the end of the range.").arg(reached, 0, 'f', 2);
        // Without ticks a short source isn't padded to the range: a limit of 96000 samples with
        // `nextSample` at 90000 becomes 90000.
        sampleLimit = endKnown ? std::min(sampleLimit, nextSample) : nextSample;
    }
    // Real sound left in the resampler has to come out before silence fills the rest up to the
    // limit.
    if (sounding)
        drainResampler();
    if (sounding)
        emitSilenceTo(sampleLimit);
    // Sound held for an open end is released up to the limit now known; what lies beyond it is
    // discarded.
    releaseSound(sampleLimit);
    heldSound.clear();
}

// Queued items are thrown away, so a failure found here makes next() return End at once and not
// after them.
void Reader::State::fail(const QString& reason)
{
    failed = true;
    finished = true;
    out.clear();
    log << reason;
}

Reader::Reader() : m_state(new State) {}
Reader::~Reader() = default;

std::unique_ptr<Reader> Reader::open(const QString& uri, const Request& request, QString& error,
                                     const std::atomic_bool* cancel)
{
    std::unique_ptr<Input> input = Input::open(uri, error, cancel);
    if (!input)
        return {};
    return open(std::move(input), request, error, cancel);
}

// On failure the reader is destroyed along with the input it has taken over. The request and input
// are stored first because openDecoder() reads both.
std::unique_ptr<Reader> Reader::open(std::unique_ptr<Input> input, const Request& request, QString& error,
                                     const std::atomic_bool* cancel)
{
    std::unique_ptr<Reader> reader(new Reader);
    State& state = *reader->m_state;
    state.request = request;
    // Only the pointer is kept, and step() reads it after each packet, so the flag must outlive
    // the reader.
    state.cancel = cancel;
    state.input = std::move(input);
    AVFormatContext& context = *state.input->context();

    const int video = streamIndex(context, request.videoStreamId, AVMEDIA_TYPE_VIDEO);
    if (video >= 0) {
        if (!state.openDecoder(state.video, video, error))
            return {};
        AVStream& stream = *context.streams[video];
        state.facts.video = true;
        state.facts.size = {stream.codecpar->width, stream.codecpar->height};
        state.facts.rotation = rotationOf(stream);
        state.facts.mirrored = isMirrored(stream);
        state.facts.sampleAspect = sampleAspectOf(stream);
        state.facts.frameRate = frameRateOf(context, stream);
        state.deinterlacer.emplace(std::max(1, request.threads));
    }
    // Without a sample rate no sound is wanted, and the track is left alone even if one was
    // chosen.
    const int audio = request.sampleRate > 0 ? streamIndex(context, request.audioStreamId, AVMEDIA_TYPE_AUDIO) : -1;
    if (audio >= 0) {
        if (!state.openDecoder(state.audio, audio, error))
            return {};
        state.facts.sound = true;
        const AVStream& stream = *context.streams[audio];
        if (stream.start_time != AV_NOPTS_VALUE)
            state.statedSoundStart = stream.start_time * av_q2d(stream.time_base) - originOf(context);
        // Counted from the range's start: a track that starts at the origin, lasts 60 s and is
        // read from 10 s ends at 50. When the track states no duration, the container's is used.
        state.statedSoundEnd =
            (statesDuration(stream)
                 ? (stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0) * av_q2d(stream.time_base) +
                       stream.duration * av_q2d(stream.time_base) - originOf(context)
                 : statedDuration(context)) -
            request.start;
    }
    const int subtitle = streamIndex(context, request.subtitleStreamId, AVMEDIA_TYPE_SUBTITLE);
    if (subtitle >= 0) {
        QString ignored;
        if (state.openDecoder(state.subtitle, subtitle, ignored)) {
            state.facts.subtitles = true;
            const AVCodecParameters& codec = *context.streams[subtitle]->codecpar;
            if (codec.width > 0 && codec.height > 0)
                state.facts.subtitleCanvas = {codec.width, codec.height};
        } else {
            // Unlike pictures and sound, subtitles that can't be decoded don't stop the source
            // from opening; the reason only goes to the log.
            state.log << State::tr("The subtitles can't be decoded: %1").arg(ignored);
        }
    }
    state.ticking = request.frameRate.num > 0 && (video >= 0 || request.blankVideo);
    state.sounding = request.sampleRate > 0;
    if (state.sounding && !state.ticking && audio < 0 && video < 0) {
        state.pacingIndex = bestStream(context, AVMEDIA_TYPE_VIDEO);
        if (state.pacingIndex >= 0) {
            AVStream& stream = *context.streams[state.pacingIndex];
            state.pacing.emplace(stream.time_base, originOf(context), context.iformat->flags & AVFMT_TS_DISCONT,
                                 state.resets);
            state.pacingFrameSeconds = 1 / av_q2d(frameRateOf(context, stream));
        }
    }
    // Only what is read is demuxed into packets.
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        if (int(i) != video && int(i) != audio && int(i) != subtitle && int(i) != state.pacingIndex)
            context.streams[i]->discard = AVDISCARD_ALL;
    }

    state.facts.duration = statedDuration(context);
    // The order of the two corrections matters. With start 10, length 50 and a stated 60 s, the
    // range first becomes open; if the input has a fixed end at 60 s, it is then cut back to
    // exactly 50.
    double length = request.length;
    // A range that reaches the stated end runs on to the real end: stated durations are often a little short.
    if (length >= 0 && state.facts.duration > 0 && request.start + length >= state.facts.duration - 0.01)
        length = -1;
    // A source whose bytes run on past it ends exactly where it says.
    if (const double end = state.input->end(); end >= 0 && (length < 0 || request.start + length > end))
        length = std::max(0.0, end - request.start);

    if (state.sounding)
        av_channel_layout_default(&state.layout, std::max(1, request.channels));
    // Kept in source seconds, so that a later seek can work out the new length from it; -1 stands
    // for an open end.
    state.rangeEnd = length >= 0 ? request.start + length : -1;
    state.setLimits(length);
    // With ticks and no known end, sound waits until the pictures reach it. This reads
    // `tickLimit`, so it has to follow setLimits().
    state.holdingSound = state.ticking && state.sounding && state.tickLimit < 0;
    state.seek(true);
    return reader;
}

// Also revives a reader that has reached its end, but not one that has failed. Items already
// queued are dropped, while the log and the facts stay.
bool Reader::seek(double start)
{
    State& state = *m_state;
    if (state.failed)
        return false;
    start = std::max(0.0, start);
    // Keeps the same moment of the source under the new start: 50 s counted from 10 becomes 40 s
    // counted from 20. It needs the old start, so it comes before the assignment.
    state.statedSoundEnd += state.request.start - start;
    state.request.start = start;
    state.out.clear();
    state.finished = false;
    state.sourceEnded = false;
    state.nextTick = 0;
    // Back to -1 here because setLimits() doesn't touch the limits when the end is open.
    state.tickLimit = -1;
    state.held.reset();
    state.videoEnd = 0;
    state.picturesPastRange = false;
    state.resampler.reset();
    state.soundStarted = false;
    state.soundShift = 0;
    state.crowdedRun = 0;
    state.nextSample = 0;
    state.sampleLimit = -1;
    state.soundInputEnd = 0;
    state.heldSound.clear();
    // With an end at 60 s, a seek to 45 leaves 15 s; a seek past the end leaves an empty range.
    state.setLimits(state.rangeEnd >= 0 ? std::max(0.0, state.rangeEnd - start) : -1);
    state.holdingSound = state.ticking && state.sounding && state.tickLimit < 0;
    state.seek(false);
    return true;
}

const Facts& Reader::facts() const
{
    return m_state->facts;
}

// Items still queued are handed out even after reading has finished. From then on each call
// returns a default item, whose kind is End; a cancelled read ends the same way.
Item Reader::next()
{
    State& state = *m_state;
    while (state.out.empty() && !state.finished)
        state.step();
    if (state.out.empty())
        return {};
    Item item = std::move(state.out.front());
    state.out.pop_front();
    return item;
}

bool Reader::failed() const
{
    return m_state->failed;
}

void Reader::setDeinterlace(bool on)
{
    State& state = *m_state;
    // The pictures held back are queued before the switch takes effect, so they come ahead of
    // those that bypass the deinterlacer.
    if (state.request.deinterlace && !on)
        state.flushDeinterlacer();
    state.request.deinterlace = on;
}

QStringList Reader::takeLog()
{
    return std::exchange(m_state->log, {});
}

} // namespace source
