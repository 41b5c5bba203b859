#include "zaruvi/av/Av.h"

extern "C" {
#include <libavutil/log.h>
}

#include <mutex>

namespace av {

void quietLibraries()
{
    // FFmpeg's chatter (encoder statistics and the like) isn't for users; the engine logs what matters itself.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

} // namespace av
