#pragma once

#include "ridezuzari/model/items/FfVideoModelItem.h"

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
