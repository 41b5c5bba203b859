#pragma once

#include "zaruvi/Records.h"
#include "zaruvi/av/Av.h"
#include "zaruvi/convert/ExtraParams.h"
#include "zaruvi/picture/Pipeline.h"

#include <QStringList>

#include <functional>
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
};

/// What the picture stage hands on: frames of one size, and how they are shown.
struct PictureFormat {
    QSize size;
    AVRational sampleAspect{1, 1};
    picture::Colour colour;
    int stereo = stereo::None; ///< The output's layout, signalled in the file for the packed ones.
};

/// The file that a conversion writes. It writes to a temporary name beside the target and puts the file in place
/// only in finish(); a failure or a stop leaves no trace, and a file that was to be replaced is untouched.
class OutputFile {
public:
    /// Null, with the reason, when the file or an encoder can't be opened.
    static std::unique_ptr<OutputFile> open(const QString& path, const OutputPlan& plan, const PictureFormat& picture,
                                            QString& error, QStringList& log);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool hasVideo() const;
    bool hasSound() const;
    /// Frames of the picture format, stamped in ticks of the plan's frame rate. False, with the reason, on a failure.
    bool writeVideo(AVFrame& frame, QString& error);
    /// Planar float samples at the plan's rate and channels, in order.
    bool writeSound(const AVFrame& samples, QString& error);
    /// Flushes the encoders, completes the file and renames it onto the target.
    bool finish(QString& error);
    /// Seconds written so far.
    double seconds() const;

private:
    OutputFile() = default;
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace convert
