#pragma once

#include <QString>

namespace text {

/// A line of the engine's log as the application receives it: ending in exactly one line break, because the
/// application writes what it gets to its log files as it stands.
inline QString logLine(QString line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line + '\n';
}

} // namespace text
