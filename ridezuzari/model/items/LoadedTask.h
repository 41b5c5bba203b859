#pragma once

#include "zaruvi/Records.h"

#include <QImage>
#include <QModelIndex>
#include <QString>

class FfMediaItem;

/// Fills a new task that a loader made from a probed source: the input takes the source, then the first output the
/// profile with a base name, and the input the profile's 3D output.
namespace loadedtask {

void takeSource(FfMediaItem& task, const QString& uri, const AVFileMediaInfo* info, const QImage& thumbnail,
                bool hasThumbnail);
/// An empty `baseName` names the output after the input.
void takeProfile(FfMediaItem& task, const QModelIndex& profileIndex, const QString& baseName);
/// The name of a disc's title, chapter or playlist with the disc's name before it.
QString discBaseName(const QString& discName, const QString& ownName);

} // namespace loadedtask
