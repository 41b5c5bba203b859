/*
 * Answers questions about paths by looking at the file system and at Desktop's list of optical
 * drives. The disc queries share driveOf(), which finds the drive by comparing path text. A drive
 * may be listed while it is not mounted, so queries about a disc's contents or label also test
 * that.
 */
#include "framework/ZyFileUtils.h"

#include "framework/desktop/Desktop.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <optional>

namespace {

std::optional<Desktop::OpticalDrive> driveOf(const QString& path)
{
    // The slash on both sides makes whole folder names match: "/media/disc" lies on the mount
    // "/media/disc", but "/media/disc2/a" does not.
    const QString inside = QDir::cleanPath(path) + '/';
    for (const Desktop::OpticalDrive& drive : Desktop::instance().opticalDrives()) {
        if (inside.startsWith(drive.mountPoint + '/'))
            return drive;
    }
    return std::nullopt;
}

bool driveHolds(const QString& path, const QString& folder)
{
    // The folder must lie at the root of the disc.
    const auto drive = driveOf(path);
    // Name filters ignore case, and a disc may be mounted with its names in lower case.
    return drive && drive->mounted && !QDir(drive->mountPoint).entryList({folder}, QDir::Dirs).isEmpty();
}

} // namespace

QString ZyFileUtils::makeOSLikePath(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString ZyFileUtils::createdFolder(const QString& path)
{
    // The path is returned whether or not mkpath() succeeds, so a failure shows only when the
    // folder is used.
    QDir().mkpath(path);
    return path;
}

bool ZyFileUtils::isFolderPathWritable(const QString& path)
{
    // An empty path would otherwise stand for the current directory.
    if (path.isEmpty())
        return false;
    // Climbs to the nearest folder that exists: for /data/a/b with only /data present, the test
    // file goes into /data. It is deleted again with the temporary object.
    QFileInfo folder(QDir(path).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.path());
    // Permissions don't tell about read-only mounts, so try it.
    return QTemporaryFile(folder.filePath() + "/.write-test-XXXXXX").open();
}

QString ZyFileUtils::dialogStart(const QString& last)
{
    const QFileInfo chosen(last);
    if (!last.isEmpty() && chosen.exists())
        return chosen.filePath();
    // For a deleted /mnt/usb/film.iso this gives /mnt/usb.
    if (!last.isEmpty() && chosen.dir().exists())
        return chosen.dir().path();
    // Qt may name a folder that does not exist.
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    return QFileInfo(videos).isDir() ? videos : QDir::homePath();
}

bool ZyFileUtils::getCDDrivers(QStringList& drives)
{
    drives.clear();
    for (const Desktop::OpticalDrive& drive : Desktop::instance().opticalDrives()) {
        if (drive.mounted)
            drives.append(drive.mountPoint);
    }
    return !drives.isEmpty();
}

bool ZyFileUtils::isCDDriver(const QString& path)
{
    return driveOf(path).has_value();
}

QString ZyFileUtils::getCDVolumeName(const QString& path)
{
    const auto drive = driveOf(path);
    return drive && drive->mounted ? drive->label : QString();
}

bool ZyFileUtils::isDVDDiscInDriver(const QString& path)
{
    return driveHolds(path, "VIDEO_TS");
}

bool ZyFileUtils::isBDDiscInDriver(const QString& path)
{
    return driveHolds(path, "BDMV");
}
