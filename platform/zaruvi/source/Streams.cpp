#include "zaruvi/source/Streams.h"

extern "C" {
#include <libavutil/display.h>
}

#include <algorithm>
#include <cmath>
#include <set>

namespace source {

namespace {

/// How far, as a fraction, an average frame rate may lie from the nominal one and still be taken for it.
constexpr double NominalRateSpread = 0.05;

bool idsAreDistinct(const AVFormatContext& context)
{
    std::set<int> ids;
    for (unsigned i = 0; i < context.nb_streams; ++i)
        ids.insert(context.streams[i]->id);
    return ids.size() == context.nb_streams;
}

bool isKind(const AVStream& stream, AVMediaType kind)
{
    return kind == AVMEDIA_TYPE_VIDEO ? isVideo(stream) : stream.codecpar->codec_type == kind;
}

const int32_t* displayMatrixOf(const AVStream& stream)
{
    return reinterpret_cast<const int32_t*>(av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
}

/// A matrix whose determinant is negative mirrors the picture as well as turning it.
bool mirrors(const int32_t* matrix)
{
    return double(matrix[0]) * matrix[4] - double(matrix[1]) * matrix[3] < 0;
}

} // namespace

int streamId(const AVFormatContext& context, int index)
{
    return idsAreDistinct(context) ? context.streams[index]->id : index;
}

int streamIndex(const AVFormatContext& context, int id, AVMediaType kind)
{
    if (id < 0)
        return -1;
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        if (streamId(context, int(i)) == id && isKind(*context.streams[i], kind))
            return int(i);
    }
    return -1;
}

int bestStream(AVFormatContext& context, AVMediaType kind)
{
    const int best = av_find_best_stream(&context, kind, -1, -1, nullptr, 0);
    if (best >= 0 && isKind(*context.streams[best], kind))
        return best;
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        if (isKind(*context.streams[i], kind))
            return int(i);
    }
    return -1;
}

bool isVideo(const AVStream& stream)
{
    return stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC);
}

int rotationOf(const AVStream& stream)
{
    const int32_t* shown = displayMatrixOf(stream);
    if (!shown)
        return 0;
    // A mirroring matrix is a turn followed by a mirror from left to right: undoing the mirror leaves the turn.
    int32_t matrix[9];
    std::copy(shown, shown + 9, matrix);
    if (mirrors(matrix))
        av_display_matrix_flip(matrix, 1, 0);
    // The matrix turns counter-clockwise; undoing it turns clockwise. Odd angles are taken to the nearest quarter.
    const double counterClockwise = av_display_rotation_get(matrix);
    if (std::isnan(counterClockwise))
        return 0;
    const int quarters = int(std::lround(-counterClockwise / 90.0));
    return ((quarters % 4) + 4) % 4 * 90;
}

bool isMirrored(const AVStream& stream)
{
    const int32_t* matrix = displayMatrixOf(stream);
    return matrix && mirrors(matrix);
}

QSize uprightSize(const AVStream& stream)
{
    const QSize size(stream.codecpar->width, stream.codecpar->height);
    return rotationOf(stream) % 180 ? size.transposed() : size;
}

AVRational sampleAspectOf(const AVStream& stream, const AVFrame* frame)
{
    // The container's statement wins over the codec's and the frame's, as libavformat decides.
    return av_guess_sample_aspect_ratio(nullptr, const_cast<AVStream*>(&stream), const_cast<AVFrame*>(frame));
}

AVRational displayAspectOf(const AVStream& stream)
{
    AVRational sample = sampleAspectOf(stream);
    if (sample.num <= 0 || sample.den <= 0)
        sample = {1, 1};
    const int width = stream.codecpar->width;
    const int height = stream.codecpar->height;
    if (width <= 0 || height <= 0)
        return {0, 1};
    AVRational aspect{};
    if (rotationOf(stream) % 180)
        av_reduce(&aspect.num, &aspect.den, std::int64_t(height) * sample.den, std::int64_t(width) * sample.num,
                  1 << 30);
    else
        av_reduce(&aspect.num, &aspect.den, std::int64_t(width) * sample.num, std::int64_t(height) * sample.den,
                  1 << 30);
    return aspect;
}

QString codecNameOf(const AVStream& stream)
{
    const AVCodecParameters& codec = *stream.codecpar;
    if (codec.codec_id != AV_CODEC_ID_NONE)
        return QString::fromUtf8(avcodec_get_name(codec.codec_id));
    char tag[AV_FOURCC_MAX_STRING_SIZE] = {};
    return codec.codec_tag ? QString::fromUtf8(av_fourcc_make_string(tag, codec.codec_tag)) : QStringLiteral("unknown");
}

AVRational frameRateOf(AVFormatContext& context, AVStream& stream)
{
    // The average tells the truth for variable rates; containers that state none (or a millisecond clock) fall
    // back to FFmpeg's guess, and a nonsensical rate to 25. An average near the stream's nominal rate comes from
    // a few dropped or uneven frames, so the nominal rate holds.
    const auto usable = [](AVRational rate) { return rate.num > 0 && rate.den > 0 && av_q2d(rate) <= 240.0; };
    AVRational rate = stream.avg_frame_rate;
    if (usable(rate) && usable(stream.r_frame_rate) &&
        std::abs(av_q2d(rate) / av_q2d(stream.r_frame_rate) - 1) <= NominalRateSpread)
        rate = stream.r_frame_rate;
    if (!usable(rate))
        rate = av_guess_frame_rate(&context, &stream, nullptr);
    if (!usable(rate))
        rate = stream.r_frame_rate;
    if (!usable(rate))
        rate = {25, 1};
    av_reduce(&rate.num, &rate.den, rate.num, rate.den, 1 << 30);
    return rate;
}

double originOf(const AVFormatContext& context)
{
    return context.start_time == AV_NOPTS_VALUE ? 0.0 : double(context.start_time) / AV_TIME_BASE;
}

bool statesDuration(const AVStream& stream)
{
    return stream.duration != AV_NOPTS_VALUE && stream.duration > 0 && stream.duration != UINT32_MAX;
}

double statedDuration(const AVFormatContext& context)
{
    // The container's own duration is made from its streams' where it states none, "unknown" ones too.
    bool unknown = false;
    double longest = 0;
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVStream& stream = *context.streams[i];
        unknown = unknown || stream.duration == UINT32_MAX;
        if (statesDuration(stream))
            longest = std::max(longest, stream.duration * av_q2d(stream.time_base));
    }
    if (!unknown && context.duration != AV_NOPTS_VALUE && context.duration > 0)
        return double(context.duration) / AV_TIME_BASE;
    return std::isfinite(longest) ? longest : 0.0;
}

} // namespace source
