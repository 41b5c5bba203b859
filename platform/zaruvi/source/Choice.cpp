/*
 * Answers from a task's record alone which streams it uses and how long it runs.
 */
#include "zaruvi/source/Choice.h"

#include <algorithm>

namespace source {

bool hasVideo(const CIInput& input)
{
    return input.mediaInfo.videoCount != 0 && input.videoStreamId != CIInput::NoStream;
}

int audioEntry(const CIInput& input)
{
    // The count is capped at MaxStreams so that the scan can't run past the array.
    for (int i = 0; i < std::min(input.mediaInfo.audioCount, AVFileMediaInfo::MaxStreams); ++i) {
        if (input.mediaInfo.audioStreams[i].streamId == input.audioStreamId)
            return i;
    }
    return -1;
}

bool hasSound(const CIInput& input)
{
    return input.audioStreamId != CIInput::NoStream && audioEntry(input) >= 0;
}

double lengthOf(const CIInput& input)
{
    // A trim below ShortestTrim counts as none and gives way to the duration.
    const double length = input.trimLength >= CIInput::ShortestTrim ? input.trimLength : input.mediaInfo.duration;
    return length >= CIInput::ShortestTrim ? length : -1;
}

} // namespace source
