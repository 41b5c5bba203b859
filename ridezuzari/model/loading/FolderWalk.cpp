/*
 * Lists a folder's entries in a fixed order and records each visited folder under its canonical
 * path, so that links leading back to it are recognised.
 */
#include "ridezuzari/model/loading/FolderWalk.h"

#include <QDir>

namespace folders {

QFileInfoList entries(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsLast);
}

bool firstVisit(QSet<QString>& visited, const QString& folder)
{
    const QString identity = QFileInfo(folder).canonicalFilePath();
    // A path that does not exist has no canonical form, so it is refused like a repeated one.
    if (identity.isEmpty() || visited.contains(identity))
        return false;
    visited.insert(identity);
    return true;
}

} // namespace folders
