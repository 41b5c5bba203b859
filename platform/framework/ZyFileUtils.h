#pragma once

#include <QStringList>

/// Questions about paths and drives. A drive is the mount point of a volume.
class ZyFileUtils {
public:
    /// A path as the user should see it.
    static QString makeOSLikePath(const QString& path);
    /// Creates a folder with its parents where it is missing, and returns its path.
    static QString createdFolder(const QString& path);
    /// Whether a file can be created in a folder; for a missing folder, whether that could be created.
    static bool isFolderPathWritable(const QString& path);
    /// Where a file or folder dialog starts: the path chosen last, or its folder, while it is still there; else the
    /// folder where videos are kept, if there is one; else the home folder.
    static QString dialogStart(const QString& last);

    /// Lists the mounted optical discs. False when there is none.
    static bool getCDDrivers(QStringList& drives);
    /// Whether a path lies on an optical disc, or on one that has been taken out since it was last seen.
    static bool isCDDriver(const QString& path);
    /// The label of the optical disc on which a path lies; empty for any other path.
    static QString getCDVolumeName(const QString& path);
    static bool isDVDDiscInDriver(const QString& path);
    static bool isBDDiscInDriver(const QString& path);
};
