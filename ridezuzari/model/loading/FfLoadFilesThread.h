#pragma once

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

signals:
    void startLoadSingleFile(const QString& path);
    void loadFileResult(const QString& path, bool ok, const QString& message, AVFileMediaInfo* info, QImage* thumbnail,
                        bool gotThumbnail);

protected:
    void run() override;

private:
    void loadPaths(const QStringList& paths);
    bool loadDirFiles(const QString& folder, bool audioRequired);
    void loadSingleFile(const QString& path, bool audioRequired);
    void refuse(const QString& path, const QString& message);

    QStringList m_paths;
    bool m_audioRequired = false;
    std::atomic<bool> m_cancelled = false;
    FfFileInputFilter* m_pFilter = nullptr;
    FfVideoModel* m_pModel = nullptr;
    QSize m_thumbnailSize;
    QList<QModelIndex> m_profiles;
    QSet<QString> m_visitedFolders; ///< Of the walk: a folder reached again through a link is skipped.
};
