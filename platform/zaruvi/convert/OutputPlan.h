#pragma once

#include "zaruvi/Records.h"
#include "zaruvi/av/Av.h"
#include "zaruvi/convert/ExtraParams.h"

#include <QSize>
#include <QStringList>

#include <optional>

namespace convert {

/// What an output is to be, once its container and encoders are settled.
struct OutputPlan {
    const AVOutputFormat* format = nullptr;
    const AVCodec* videoEncoder = nullptr; ///< Null for a file without pictures.
    AVRational frameRate{25, 1};
    AVPixelFormat pixelFormat = AV_PIX_FMT_YUV420P;
    QSize eye; ///< Of one eye.
    int videoBitrate = 0;
    const AVCodec* soundEncoder = nullptr; ///< Null for a file without sound.
    int sampleRate = 0;
    int channels = 0;
    int soundBitrate = 0;
    ExtraParams extra;
    QString presetFolder; ///< Where -vpre and -apre find their files.
    int threads = 1;      ///< Processors the video encoder may keep busy.

    /// Settles container and encoders for an output, with the facts of its first source (`rate` and `size` of its
    /// picture, `sampleRate` and `channels` of its sound, each 0 where it has none). Empty, with the reason, when
    /// the output can't be written; what the plan had to change is added to `log`.
    static std::optional<OutputPlan> of(const COOutput& output, bool video, bool sound, AVRational rate, QSize size,
                                        int sampleRate, int channels, QString& error, QStringList& log);
    /// Whether the container is the muxer of that name.
    bool isFormat(const char* name) const;
};

} // namespace convert
