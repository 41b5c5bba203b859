#pragma once

#include "ridezuzari/model/items/FfBDItem.h"

#include "zaruvi/QFFBDInfoWrapper.h"

#include <QModelIndex>
#include <QThread>

#include <atomic>
#include <memory>

class FfVideoModel;

/// Reads one Blu-ray disc or folder on a thread of its own into a disc item: a task for every playlist of ten
/// seconds or more (disc mode, 1), or for every stream file of BDMV/STREAM (folder mode, any other). The finished
/// item, with all its tasks, is moved to the model's thread and sent with LoadBDFinish; the outcome stays for the
/// model to read after the thread has finished.
class FfLoadBDThread : public QThread {
    Q_OBJECT

public:
    explicit FfLoadBDThread(QObject* parent = nullptr);
    ~FfLoadBDThread() override;

    void setParams(const QString& volumeName, const QString& path, int mode, FfVideoModel* model, bool flag,
                   const QModelIndex& profileIndex);

    bool isSucceeded() const { return m_succeeded; }
    QString resultMessage();
    bool isContactSupportNeeded() const { return m_contactSupport; }
    bool hasEncryptedDisc() const { return m_encrypted; }

signals:
    void BDParserInfo(const QString& text);
    void LoadBDFinish(int mode, FfBDItem* item, const QString& path);

public slots:
    /// From the GUI thread: the load stops before the next playlist or file.
    /// Any thread may call this; a disc being opened or checked gives up at once.
    void userCanceled();

protected:
    void run() override;

private:
    void loadPlaylists(FfBDItem& disc);
    void loadStreamFiles(FfBDItem& disc);
    /// One playlist (with its handle) or stream file (with its name): -1 when it can't be read, 0 when it makes no
    /// task, 1 when it added one.
    int addTask(FfBDItem& disc, void* playlist, int number, const QString& fileName);
    /// The outcome of a load that made no task: cancelled, or nothing usable (`unusable`) on a disc that had
    /// something.
    void noTaskMade(const FfBDItem& disc, const QString& unusable);
    /// The stream files of BDMV/STREAM, by name.
    QStringList streamFiles() const;

    std::unique_ptr<QFFBDInfoWrapper> m_pReader;
    std::atomic<bool> m_canceled = false; ///< Written by the GUI thread, read by the worker.
    // The outcome: written by the worker, read once the thread has finished.
    bool m_succeeded = true;
    QString m_message;
    bool m_contactSupport = false;
    bool m_encrypted = false;
    QString m_volumeName;
    QString m_path;
    QString m_displayName;
    FfVideoModel* m_pModel = nullptr;
    QModelIndex m_profileIndex;
    int m_mode = 1;
    bool m_flag = false;
    bool m_thumbnails = false;
};
