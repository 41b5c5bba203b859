#pragma once

#include "zaruvi/convert/OutputPlan.h"
#include "zaruvi/picture/Pipeline.h"

#include <QStringList>

namespace convert {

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
