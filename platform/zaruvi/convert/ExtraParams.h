#pragma once

#include "zaruvi/av/Av.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace convert {

/// The extra parameters of an output: `-name value` pairs for the encoders and the muxer. They are options by name
/// and value, never a command line or a filter graph.
struct ExtraParams {
    struct Option {
        QString name;
        QString value;
    };

    QList<Option> options;
    /// -flags2 cudae or +atie: the hardware H.264 encoder that is asked for, taken out of the options.
    QString hardwareEncoder;
    /// Words that are not part of a pair.
    QStringList strays;

    static ExtraParams parse(const QString& text);
    /// Gives each option to the first of the video encoder, the sound encoder and the muxer (those that there are)
    /// that knows its name; -vpre, -fpre and -apre read an encoder's options from a file in `presetFolder`. What is
    /// unknown or refused is added to `log`.
    void applyTo(AVCodecContext* video, AVCodecContext* sound, AVFormatContext* muxer, const QString& presetFolder,
                 QStringList& log) const;
};

} // namespace convert
