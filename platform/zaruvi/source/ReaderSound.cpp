#include "zaruvi/source/ReaderState.h"

#include <vector>

// The reader's sound clock: decoded sound is resampled to the rate asked for, its gaps become silence and its
// overlaps are cut, and what leaves lies inside the range.

namespace source {

void Reader::State::takeSound(const AVFrame& frame)
{
    if (frame.sample_rate <= 0 || frame.nb_samples <= 0)
        return;
    const double duration = double(frame.nb_samples) / frame.sample_rate;
    const double stamp = place(audio, frame, duration);
    // Stamps that lie closer together than the sound lasts are wrong, not the sound: it follows on from where the
    // sound before it ended, and so does the sound after it.
    const bool crowded = soundStarted && !audio.skipped && stamp >= lastSoundStamp &&
                         stamp - lastSoundStamp < CrowdedStamps * lastSoundDuration;
    if (crowded) {
        soundShift = soundInputEnd - stamp;
        if (++crowdedRun == CrowdedRun && !crowdedTold) {
            crowdedTold = true;
            log << tr("The sound's timestamps lie closer together than its packets last; they are laid end to end.");
        }
    } else {
        crowdedRun = 0;
    }
    lastSoundStamp = stamp;
    lastSoundDuration = duration;
    double seconds = stamp + soundShift;
    if (!soundStarted) {
        // Damaged packets before the first sound make up its stamps: at the source's start, it starts where its
        // stream says it does.
        if (audio.skipped && request.start <= 0 && statedSoundStart)
            seconds = *statedSoundStart;
        soundStarted = true;
        nextSample = std::min<std::int64_t>(0, samplesAt(seconds));
        soundInputEnd = double(nextSample) / request.sampleRate;
    }
    // A gap becomes silence; sound that overlaps what was written is cut off at its front. Sound that is off by
    // less than that follows on from where the sound before it ended, so that jitter leaves no trace.
    const double tolerance = std::max(SoundTolerance, SoundJitterFrames * duration);
    const double drift = seconds - soundInputEnd;
    int skip = 0;
    if (audio.skipped) {
        // Damaged packets that were skipped add no more time than they state as theirs: their stamps, and those of
        // the sound after them, are often made up by the demuxer.
        emitSilenceTo(nextSample + samplesAt(audio.skippedSeconds));
        seconds = soundInputEnd + audio.skippedSeconds;
        audio.skipped = false;
        audio.skippedSeconds = 0;
    } else if (drift > tolerance)
        emitSilenceTo(nextSample + samplesAt(drift));
    else if (drift < -tolerance)
        skip = int(std::min<double>(frame.nb_samples, std::llround(-drift * frame.sample_rate)));
    else
        seconds = soundInputEnd;
    soundInputEnd = std::max(soundInputEnd, seconds + duration);
    if (skip >= frame.nb_samples)
        return;

    AVChannelLayout inputLayout{};
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame.ch_layout.nb_channels == 0)
        av_channel_layout_default(&inputLayout, std::max(1, frame.ch_layout.nb_channels));
    else
        av_channel_layout_copy(&inputLayout, &frame.ch_layout);
    if (!resampler || resamplerRate != frame.sample_rate || resamplerFormat != frame.format ||
        av_channel_layout_compare(&resamplerLayout, &inputLayout) != 0) {
        SwrContext* context = nullptr;
        if (swr_alloc_set_opts2(&context, &layout, AV_SAMPLE_FMT_FLTP, request.sampleRate, &inputLayout,
                                AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr) < 0 ||
            swr_init(context) < 0) {
            swr_free(&context);
            av_channel_layout_uninit(&inputLayout);
            fail(tr("The sound can't be resampled."));
            return;
        }
        resampler.reset(context);
        resamplerRate = frame.sample_rate;
        resamplerFormat = AVSampleFormat(frame.format);
        av_channel_layout_uninit(&resamplerLayout);
        av_channel_layout_copy(&resamplerLayout, &inputLayout);
    }
    av_channel_layout_uninit(&inputLayout);

    const int count = frame.nb_samples - skip;
    const int room = int(swr_get_out_samples(resampler.get(), count));
    av::FramePtr samples = soundFrame(std::max(room, 1));
    if (!samples) {
        fail(tr("Out of memory."));
        return;
    }
    const int bytes = av_get_bytes_per_sample(AVSampleFormat(frame.format));
    const bool planar = av_sample_fmt_is_planar(AVSampleFormat(frame.format));
    const int channels = std::max(1, frame.ch_layout.nb_channels);
    std::vector<const uint8_t*> planes(planar ? channels : 1);
    for (std::size_t i = 0; i < planes.size(); ++i)
        planes[i] = frame.extended_data[i] + std::ptrdiff_t(skip) * bytes * (planar ? 1 : channels);
    const int made = swr_convert(resampler.get(), samples->extended_data, samples->nb_samples, planes.data(), count);
    if (made <= 0)
        return;
    samples->nb_samples = made;
    emitSound(std::move(samples));
}

void Reader::State::emitSound(av::FramePtr samples)
{
    // Only what lies inside the range leaves; the gain saturates.
    const std::int64_t first = nextSample;
    const std::int64_t count = samples->nb_samples;
    nextSample += count;
    const std::int64_t from = std::max<std::int64_t>(0, first);
    const std::int64_t to = sampleLimit >= 0 ? std::min(nextSample, sampleLimit) : nextSample;
    if (to <= from)
        return;
    const int cutFront = int(from - first);
    const int kept = int(to - from);
    const int channels = samples->ch_layout.nb_channels;
    if (cutFront > 0 || kept < count) {
        for (int channel = 0; channel < channels; ++channel) {
            auto* plane = reinterpret_cast<float*>(samples->extended_data[channel]);
            std::copy(plane + cutFront, plane + cutFront + kept, plane);
        }
        samples->nb_samples = kept;
    }
    if (request.gain != 1.0) {
        const auto gain = float(request.gain);
        for (int channel = 0; channel < channels; ++channel) {
            auto* plane = reinterpret_cast<float*>(samples->extended_data[channel]);
            for (int i = 0; i < kept; ++i)
                plane[i] = std::clamp(plane[i] * gain, -1.0f, 1.0f);
        }
    }
    samples->pts = from;
    Item item{Item::Sound, std::move(samples), from, double(from) / request.sampleRate, {}};
    if (!holdingSound) {
        out.push_back(std::move(item));
    } else {
        heldSound.push_back(std::move(item));
        // Pictures that stay away this long have a gap or have ended: the held one fills in.
        while (held && nextSample > samplesAt(tickSeconds(nextTick) + MaxSoundLead))
            emitTick();
    }
    if (ticking && !video)
        followSoundWithBlankTicks();
}

void Reader::State::emitSilenceTo(std::int64_t sample)
{
    if (sampleLimit >= 0)
        sample = std::min(sample, sampleLimit);
    while (nextSample < sample) {
        av::FramePtr silence = soundFrame(int(std::min<std::int64_t>(SilenceChunk, sample - nextSample)));
        if (!silence) {
            fail(tr("Out of memory."));
            return;
        }
        av_samples_set_silence(silence->extended_data, 0, silence->nb_samples, layout.nb_channels, AV_SAMPLE_FMT_FLTP);
        emitSound(std::move(silence));
    }
}

void Reader::State::releaseSound(std::int64_t upTo)
{
    while (!heldSound.empty()) {
        Item& item = heldSound.front();
        const std::int64_t end = item.position + item.frame->nb_samples;
        if (end > upTo) {
            if (upTo != sampleLimit || item.position >= upTo)
                return;
            item.frame->nb_samples = int(upTo - item.position); // The last piece, cut at the last tick.
        }
        out.push_back(std::move(item));
        heldSound.pop_front();
    }
}

void Reader::State::followSoundWithBlankTicks()
{
    // Only ticks that the sound covers whole: where the sound ends is settled at the end.
    while (!videoDone() && tickSeconds(nextTick + 1) <= double(nextSample) / request.sampleRate + TickSlack)
        emitTick();
}

void Reader::State::drainResampler()
{
    if (!resampler)
        return;
    // What the resampler still holds belongs at the end.
    if (av::FramePtr rest = soundFrame(256)) {
        const int made = swr_convert(resampler.get(), rest->extended_data, rest->nb_samples, nullptr, 0);
        if (made > 0) {
            rest->nb_samples = made;
            emitSound(std::move(rest));
        }
    }
}

} // namespace source
