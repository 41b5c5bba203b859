#pragma once

#include "ridezuzari/model/items/FfDVDItem.h"

#include <QModelIndex>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <atomic>

class FfDVDTitleItem;
class FfVideoModel;
class QElapsedTimer;
class QFFDVDInfoWrapper;

/// Reads one DVD on a thread of its own into a disc item with a task for every title and chapter that can be
/// played, probing each. The finished disc item, with all its titles and chapters, is moved to the model's thread
/// and sent with loadDVDItem; the outcome stays for the model to read after the thread has finished.
///
/// When the test output folder exists, the load leaves a log of the titles it saw and the time it took there.
class FfLoadDVDThread : public QThread {
    Q_OBJECT

public:
    explicit FfLoadDVDThread(QObject* parent = nullptr);
    ~FfLoadDVDThread() override;

    /// `dvdPath` ends with "/"; the wrapper is lent by the model.
    void setParams(const QString& dvdPath, int loadingMode, const QStringList& ifoFiles, QFFDVDInfoWrapper* wrapper,
                   FfVideoModel* model, bool flag, QModelIndex profileIndex);

    bool isSucceeded() const { return m_succeeded; }
    bool hasResult() const { return m_hasResult; }
    bool hasEncryptedTitle() const { return m_encryptedTitle; }
    QString resultMessage();

    /// The name the engine gives a DVD audio format code.
    static QString audioFormatName(int format);

signals:
    void loadDVDItem(FfDVDItem* item, const QString& dvdPath);
    void dvdParserInfo(const QString& text);

public slots:
    /// From the GUI thread: the load stops at the next title, and a long engine call gives up.
    void userCanceled();
    void dvdParserMenu(int current, int total);

protected:
    void run() override;

private:
    struct LogEntry {
        int seconds;
        QString text;
    };
    void loadTitleSet(FfDVDItem& disc, const QString& ifoFile, int fileIndex, QList<LogEntry>& log, int& logged);
    void loadTitle(FfDVDItem& disc, int title, int titleCount, const QString& fileName, int fileIndex,
                   QList<LogEntry>& log, int& logged);
    void loadChapters(FfDVDItem& disc, FfDVDTitleItem& task, int title, int id, const AVFileMediaInfo& titleInfo);
    void writeLog(QList<LogEntry> log, int titles) const;

    QString m_dvdPath;
    QStringList m_ifoFiles;
    QFFDVDInfoWrapper* m_pWrapper = nullptr;
    FfVideoModel* m_pModel = nullptr;
    QModelIndex m_profileIndex;
    int m_loadingMode = 1;
    bool m_flag = false;
    std::atomic<bool> m_canceled = false; ///< Written by the GUI thread, read by the worker.
    QSet<int> m_loadedTitleSets;          ///< Of the running load.
    // The outcome: written by the worker, read once the thread has finished.
    bool m_succeeded = false;
    QString m_message;
    bool m_hasResult = false;
    bool m_encryptedTitle = false;
    bool m_titleThumbnails = false;
    bool m_chapterThumbnails = false;
    QString m_testOutputDir;
    bool m_logging = false;
    std::unique_ptr<QElapsedTimer> m_timer;
};
