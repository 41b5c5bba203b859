#pragma once

#include "zaruvi/Records.h"

#include <QByteArray>
#include <QList>

class FfVideoModelItem;

/// The stream tables of a disc title or playlist. The probe sees the streams as the demuxer finds them; the disc
/// lists them with their languages and in its own order. A task offers the streams that both know, in the disc's
/// order and with the disc's languages, so that its first sound track is the disc's first.
namespace discstreams {

/// A stream as the disc lists it.
struct Listed {
    int streamId = 0;
    QByteArray codecName;
    QByteArray language;
};

/// Rewrites the probed audio table from the disc's list and keeps in `listed` only the streams that were found.
void rebuildAudio(AVFileMediaInfo& info, QList<Listed>& listed);
void rebuildSubtitles(AVFileMediaInfo& info, QList<Listed>& listed);
/// Copies the stream tables of one probe into another, as a chapter takes its title's.
void copyTables(const AVFileMediaInfo& from, AVFileMediaInfo& to);
/// Puts the disc's streams into the task's stream maps.
void fillMaps(FfVideoModelItem& task, const QList<Listed>& audio, const QList<Listed>& subtitles);

} // namespace discstreams
