/*
 * Settles what one output will be before anything is opened: the container first, then whether
 * pictures and sound go in, then each encoder with values it can take. OutputPlan::of keeps to
 * that order because each step rests on the one before it. The container names the default codecs
 * and can rule out a kind, and the encoder's own lists then bound frame rate, pixel format, sample
 * rate and channels. A refusal returns an empty optional with `error` filled, while a replaced
 * hardware encoder or frame rate is only noted in `log`.
 */
#include "zaruvi/convert/OutputPlan.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/Zaruvi.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <QFileInfo>

namespace convert {

namespace {

using text::Engine;

// Trimmed, so that a field of blanks counts as empty and the container's default is used.
QString nameOf(const char (&field)[32])
{
    return record::text(field).trimmed();
}

/// Rates that a profile writes as thousandths but that are the NTSC fractions.
AVRational rateOf(int perThousandSeconds)
{
    // 29970 gives 29.97, within 0.01 of 30000/1001, so the exact fraction is returned. 24000 lies
    // 0.024 away from 24000/1001 and stays 24/1.
    for (const AVRational ntsc : {AVRational{24000, 1001}, AVRational{30000, 1001}, AVRational{60000, 1001}}) {
        if (std::abs(perThousandSeconds / 1000.0 - av_q2d(ntsc)) < 0.01)
            return ntsc;
    }
    AVRational rate{};
    // Brings the rate to lowest terms: 12500 over 1000 becomes 25/2.
    av_reduce(&rate.num, &rate.den, perThousandSeconds, 1000, 1 << 30);
    return rate;
}

/// What of an encoder's list (which ends at a value of 0) lies nearest to `wanted`; `wanted` itself where the encoder
/// lists nothing.
template <class T, class Value> int nearestOf(const T* list, Value value, int wanted)
{
    if (!list)
        return wanted;
    int best = value(list[0]);
    for (const T* item = list; value(*item); ++item) {
        // Strictly less, so of two equally near values the one listed first wins. Wanting 22050
        // from 48000, 44100 and 32000 gives 32000.
        if (std::abs(value(*item) - wanted) < std::abs(best - wanted))
            best = value(*item);
    }
    return best;
}

int nearestSampleRate(const AVCodec& codec, int wanted)
{
    const auto rate = [](int value) { return value; };
    return nearestOf(codec.supported_samplerates, rate, wanted);
}

int nearestChannels(const AVCodec& codec, int wanted)
{
    const auto channels = [](const AVChannelLayout& layout) { return layout.nb_channels; };
    return nearestOf(codec.ch_layouts, channels, wanted);
}

AVPixelFormat pixelFormatFor(const AVCodec& codec)
{
    if (!codec.pix_fmts)
        return AV_PIX_FMT_YUV420P;
    for (const AVPixelFormat* format = codec.pix_fmts; *format != AV_PIX_FMT_NONE; ++format) {
        if (*format == AV_PIX_FMT_YUV420P)
            return *format;
    }
    // Reached when the encoder has a list without 4:2:0: FFmpeg picks the listed format that loses
    // least coming from it. The 0 says that there is no alpha to keep.
    return avcodec_find_best_pix_fmt_of_list(codec.pix_fmts, AV_PIX_FMT_YUV420P, 0, nullptr);
}

/// The encoder of that name, else the container's own for the kind; null when it is missing or of another kind.
const AVCodec* encoderOf(const QString& name, AVCodecID containers, AVMediaType kind)
{
    const AVCodec* encoder =
        name.isEmpty() ? avcodec_find_encoder(containers) : avcodec_find_encoder_by_name(name.toUtf8().constData());
    // A lookup by name finds encoders of any kind, so an audio encoder named in the video field is
    // turned down here.
    return encoder && encoder->type == kind ? encoder : nullptr;
}

} // namespace

std::optional<OutputPlan> OutputPlan::of(const COOutput& output, bool video, bool sound, AVRational rate, QSize size,
                                         int sampleRate, int channels, QString& error, QStringList& log)
{
    OutputPlan plan;
    plan.extra = ExtraParams::parse(record::text(output.extraParams));
    const QString path = uri::pathOf(output);
    const QString suffix = QFileInfo(path).suffix().toLower();

    QString formatName = nameOf(output.formatName);
    // For these two suffixes the record's format name is overruled, and FFmpeg's ipod muxer is
    // taken.
    if (suffix == "m4v" || suffix == "m4a")
        formatName = "ipod";
    const QByteArray fileName = QFileInfo(path).fileName().toUtf8();
    plan.format = formatName.isEmpty() ? av_guess_format(nullptr, fileName.constData(), nullptr)
                                       : av_guess_format(formatName.toUtf8().constData(), nullptr, nullptr);
    if (!plan.format) {
        error = formatName.isEmpty() ? Engine::tr("No container is known for \"%1\".").arg(path)
                                     : Engine::tr("The container format %1 can't be written.").arg(formatName);
        return {};
    }

    // Pictures are dropped without a message when the output is audio only or the container has no
    // default video codec. It becomes an error only for PSP, or when no sound is left either.
    video = video && !output.audioOnly && plan.format->video_codec != AV_CODEC_ID_NONE;
    if (plan.isFormat("psp")) {
        if (!video) {
            error = Engine::tr("The PSP format needs pictures.");
            return {};
        }
        sound = true; // It needs sound too: silence where the source has none.
    }
    sound = sound && plan.format->audio_codec != AV_CODEC_ID_NONE;
    if (!video && !sound) {
        error = Engine::tr("The output would hold neither pictures nor sound.");
        return {};
    }

    if (video) {
        QString name = nameOf(output.videoCodec);
        // The extra parameters outrank the record's codec even when their encoder can't be used:
        // the fallback is then libx264, not the record's codec.
        if (!plan.extra.hardwareEncoder.isEmpty()) {
            if (Zaruvi::isCPVideoCodecExist(plan.extra.hardwareEncoder)) {
                name = plan.extra.hardwareEncoder;
            } else {
                log << Engine::tr("%1 can't be used here; libx264 encodes instead.").arg(plan.extra.hardwareEncoder);
                name = "libx264";
            }
        }
        plan.videoEncoder = encoderOf(name, plan.format->video_codec, AVMEDIA_TYPE_VIDEO);
        if (!plan.videoEncoder) {
            error = Engine::tr("The video encoder %1 is missing.").arg(name.isEmpty() ? plan.format->name : name);
            return {};
        }
        plan.eye = QSize(output.width, output.height);
        // An unset size takes the source's, with the lowest bit of each side cleared because 4:2:0
        // halves both: 853x481 becomes 852x480.
        if (plan.eye.width() <= 0 || plan.eye.height() <= 0)
            plan.eye = QSize(size.width() & ~1, size.height() & ~1);
        plan.frameRate = output.frameRate > 0 ? rateOf(output.frameRate) : rate;
        // Reached when neither the output nor the source gives a usable rate.
        if (plan.frameRate.num <= 0 || plan.frameRate.den <= 0)
            plan.frameRate = {25, 1};
        if (plan.videoEncoder->supported_framerates) {
            const AVRational wanted = plan.frameRate;
            plan.frameRate =
                plan.videoEncoder
                    ->supported_framerates[av_find_nearest_q_idx(wanted, plan.videoEncoder->supported_framerates)];
            // Compared by value, so 50/2 against 25/1 adds nothing to the log.
            if (av_cmp_q(wanted, plan.frameRate) != 0)
                log << Engine::tr("%1 takes %2 fps instead of %3.")
                           .arg(plan.videoEncoder->name)
                           .arg(av_q2d(plan.frameRate), 0, 'f', 3)
                           .arg(av_q2d(wanted), 0, 'f', 3);
        }
        plan.pixelFormat = pixelFormatFor(*plan.videoEncoder);
        // This choice turns on the height, so `eye` has to be settled before it.
        if (QByteArray(plan.videoEncoder->name) == "dvvideo" && plan.eye.height() == 480)
            plan.pixelFormat = AV_PIX_FMT_YUV411P; // NTSC DV has no 4:2:0.
        plan.videoBitrate = std::max(0, output.videoBitrate);
    }

    if (sound) {
        QString name = nameOf(output.audioCodec);
        if (name == "libfaac")
            name = "aac";
        plan.soundEncoder = encoderOf(name, plan.format->audio_codec, AVMEDIA_TYPE_AUDIO);
        if (!plan.soundEncoder) {
            error = Engine::tr("The audio encoder %1 is missing.").arg(name.isEmpty() ? plan.format->name : name);
            return {};
        }
        // The output's own value comes first, then the source's, then a default. A PSP file made
        // from a source without sound, where both are 0, gets 48000 Hz and 2 channels.
        plan.sampleRate = output.sampleRate > 0 ? output.sampleRate : sampleRate > 0 ? sampleRate : 48000;
        plan.channels = std::clamp(output.channels > 0 ? output.channels : channels > 0 ? channels : 2, 1, 8);
        // What this FFmpeg's muxers and encoders take, beyond what the encoders list.
        if (plan.isFormat("swf"))
            plan.sampleRate = std::min(plan.sampleRate, 44100);
        if (plan.isFormat("dv")) {
            plan.sampleRate = 48000;
            plan.channels = 2;
        }
        if (plan.isFormat("amv")) {
            plan.sampleRate = 22050;
            plan.channels = 1;
        }
        const QByteArray encoder = plan.soundEncoder->name;
        if (encoder.startsWith("wmav"))
            plan.channels = std::min(plan.channels, 2);
        // The encoder's list is consulted after the container's limits, so that it picks the value
        // nearest to what the container takes. 48000 for swf is first cut to 44100 and stays there
        // if the encoder lists it.
        plan.sampleRate = nearestSampleRate(*plan.soundEncoder, plan.sampleRate);
        plan.channels = nearestChannels(*plan.soundEncoder, plan.channels);
        plan.soundBitrate = std::max(0, output.audioBitrate);
    }
    // `presetFolder` and `threads` are not set here and keep their defaults.
    return plan;
}

bool OutputPlan::isFormat(const char* name) const
{
    // FFmpeg may give a muxer several names separated by commas, as in "stream_segment,ssegment".
    // Whole names are compared, so part of a name doesn't match.
    return format && QByteArray(format->name).split(',').contains(name);
}

} // namespace convert
