#pragma once

#include "ridezuzari/model/items/FfVideoModelItem.h"

class FfMediaItem;

/// What the rows that group tasks (a disc, a CUE sheet, a title's chapters) have in common: they show a name, a
/// picture and a check box in the name column and nothing else, and checking them checks what they group.
namespace grouprow {

/// The name column: the name, the picture, `toolTip` and the check state.
QVariant nameData(FfVideoModelItem& item, const QString& key, int role, const QString& toolTip);
/// The check box of the name column; false for every other cell.
bool setNameData(FfVideoModelItem& item, const QString& key, const QVariant& value, int role);
/// A check box with three states in the name column.
Qt::ItemFlags nameFlags(const QString& key);

} // namespace grouprow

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
