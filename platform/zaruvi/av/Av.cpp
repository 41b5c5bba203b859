#include "zaruvi/av/Av.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include <mutex>

namespace av {

FramePtr makeSoundFrame(AVSampleFormat format, int sampleRate, const AVChannelLayout& layout, int samples)
{
    FramePtr frame = makeFrame();
    if (!frame)
        return {};
    frame->format = format;
    frame->sample_rate = sampleRate;
    frame->nb_samples = samples;
    if (av_channel_layout_copy(&frame->ch_layout, &layout) < 0 || av_frame_get_buffer(frame.get(), 0) < 0)
        return {};
    return frame;
}

void quietLibraries()
{
    // FFmpeg's chatter (encoder statistics and the like) isn't for users; the engine logs what matters itself.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

} // namespace av
