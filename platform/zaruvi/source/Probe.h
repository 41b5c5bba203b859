#pragma once

#include "zaruvi/Records.h"

#include <QImage>

namespace source {

/// Describes a source in the record that the loaders keep. Thread-safe: every call has its own demuxer.
class Probe {
public:
    /// Fills `info` (all of it, zeroed first). False, with the reason, when the source can't be read as media.
    static bool describe(const QString& uri, AVFileMediaInfo& info, QString& error);
    /// The same, with a picture of at most `size` from a little way in; null without video or when none decodes.
    static bool describe(const QString& uri, AVFileMediaInfo& info, QSize size, QImage& thumbnail, QString& error);
};

} // namespace source
