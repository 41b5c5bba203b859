#pragma once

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
};

} // namespace convert
