#pragma once

// What a task's record chooses of its source, by what probing found there. The converter and the preview ask the
// reader for the same.

#include "zaruvi/Records.h"

namespace source {

/// Whether the record shows pictures: its source has video, and a video stream is chosen.
bool hasVideo(const CIInput& input);
/// The entry of `mediaInfo.audioStreams` that the chosen sound stream has; -1 for none.
int audioEntry(const CIInput& input);
/// Whether a sound stream of the source is chosen.
bool hasSound(const CIInput& input);
/// The seconds that the task runs for: its trim, else the record's duration; -1 runs to the end.
double lengthOf(const CIInput& input);

} // namespace source
