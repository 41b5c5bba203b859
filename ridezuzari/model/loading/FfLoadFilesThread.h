#pragma once

#include "ridezuzari/model/items/FfCUEItem.h"

#include "zaruvi/Records.h"

#include <QImage>
#include <QModelIndex>
#include <QSet>
#include <QThread>

#include <atomic>

class FfFileInputFilter;
class FfVideoModel;

/// Walks the requested files and folders on a thread of its own, checks each file's extension, probes media files
/// and reports every outcome by a signal. The results travel as plain pointers whose ownership passes with them.
///
/// A CUE sheet is read here into a finished CUE item for each profile, which is moved to the model's thread before it
/// is sent.
class FfLoadFilesThread : public QThread {
    Q_OBJECT

public:
    explicit FfLoadFilesThread(QObject* parent = nullptr);
    ~FfLoadFilesThread() override;

    void setParams(QStringList paths, bool audioRequired, const QSize& thumbnailSize, FfFileInputFilter* filter,
                   FfVideoModel* model, const QList<QModelIndex>& profiles);
    /// Any thread may call this; the walk stops after the file in hand.
    void cancel() { m_cancelled = true; }

    /// The extension that decides whether a path may be loaded.
    static QString extensionOf(const QString& path);
    /// Probes a file and applies the checks every source must pass. False with the reason in `message`.
    static bool checkFile(const QString& path, QString& message, bool audioRequired, AVFileMediaInfo* info,
                          QImage& thumbnail, bool& gotThumbnail, QSize thumbnailSize);
    static bool isCUEFile(const QString& path);
    static bool isCUEFileSupported();
    static bool isMustHaveVideoStream();
    /// Reads a sheet into a CUE item with a task for each track whose audio file is found and can be a source.
    /// False, with the reason in `message` and `item` null, when no track is left.
    bool loadCUEFile(const QString& path, QString& message, bool audioRequired, QModelIndex profile, FfCUEItem** item);
    /// The audio file that a sheet's track names: as named, beside the sheet, or a file of the sheet's name beside
    /// it. Empty when there is none.
    static QString findTrackFile(const QString& sheetPath, const QString& name);
    /// The one file of a path's folder whose name differs from the path's only in case; empty for none or several.
    static QString fileInAnyCase(const QString& path);

signals:
    void startLoadSingleFile(const QString& path);
    void loadFileResult(const QString& path, bool ok, const QString& message, AVFileMediaInfo* info, QImage* thumbnail,
                        bool gotThumbnail);
    void loadedCUEFile(FfCUEItem* item, const QString& path);

protected:
    void run() override;

private:
    void loadPaths(const QStringList& paths);
    bool loadDirFiles(const QString& folder, bool audioRequired);
    void loadSingleFile(const QString& path, bool audioRequired);
    void refuse(const QString& path, const QString& message);
    /// The CUE branch: a CUE item for each profile, or a failure for each.
    void loadCUESheet(const QString& path, bool audioRequired);

    QStringList m_paths;
    bool m_audioRequired = false;
    std::atomic<bool> m_cancelled = false;
    FfFileInputFilter* m_pFilter = nullptr;
    FfVideoModel* m_pModel = nullptr;
    QSize m_thumbnailSize;
    QList<QModelIndex> m_profiles;
    QSet<QString> m_visitedFolders; ///< Of the walk: a folder reached again through a link is skipped.
};
