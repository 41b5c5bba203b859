#pragma once

#include <QFileInfoList>
#include <QSet>

/// The order and the rules by which the counting pass and the loaders walk a folder, so that both meet the same
/// files.
namespace folders {

/// The entries of a folder: files first, then folders, each sorted by name; no hidden or system entries.
QFileInfoList entries(const QString& folder);
/// False when the folder was visited already in this walk, also under another name (a link).
bool firstVisit(QSet<QString>& visited, const QString& folder);

} // namespace folders
