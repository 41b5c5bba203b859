#pragma once

#include "framework/ZyDialogBase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QModelIndex>
#include <QTextStream>

#include <memory>

class FfVideoConverter;
class FfVideoModel;
namespace Ui {
class VideoConverterDlg;
}

/// Runs one conversion batch: drives the converter output by output through the convert list, shows the progress and
/// the times, offers Pause, Continue and Stop, keeps the logs, and ends with the done actions. Its result is 1 when
/// the user wants to convert another file.
class VideoConverterDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit VideoConverterDlg(QWidget* parent = nullptr);
    ~VideoConverterDlg() override;

    void setOutputFolder(const QString& folder) { m_outputFolder = folder; }
    void setModel(FfVideoModel* model) { m_model = model; }
    void setTotalLength(int seconds) { m_totalLength = seconds; }
    int setConvertList(const QList<QModelIndex>& list);
    /// Starts the first task that is still in the tree; closes the dialog when there is none.
    void startNextItem();

signals:
    void progressChanged(int seconds);
    void totalProgressChanged(int seconds);

public slots:
    void cmdConvertPause();
    void cmdConvertContinue();
    void onConvertCanceled();
    void cmdConvertStop();
    void onProgressChanged(int seconds);
    void onbtnConvertAnotherclicked();
    void onBtnDestinationFolderOpenClicked();
    void onItemConvertStarted();
    void onItemConvertPaused();
    void onItemConvertStopped(bool failed, bool aborted);
    void onItemProgressChanged(int) {}
    void onTotalProgressChanged(int seconds) { m_doneLength = seconds; }
    void showPreview(int state);
    void onMin();
    void onGotOutputLog(const QString& text);
    void reject() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool takeNextValidItem();
    void startOutput();
    /// Adds the time since the last lap to the item's and the batch's.
    void measureLap();
    void updateTimeLabels();
    void updateStopState();
    void finishConversion(bool anyFailed, bool aborted);
    /// Asks before stopping. True when the dialog is done.
    bool confirmStop();

    std::unique_ptr<Ui::VideoConverterDlg> m_form;
    QList<QModelIndex> m_convertList;
    FfVideoConverter* m_converter;
    FfVideoModel* m_model = nullptr;
    QModelIndex m_currentIndex;
    QElapsedTimer m_clock;
    qint64 m_itemElapsedMs = 0;
    QString m_outputFolder;
    QString m_lastFileName;
    bool m_userPaused = false;
    int m_stopQuestionDepth = 0;
    bool m_finishPending = false;
    bool m_finishPendingAborted = false;
    int m_resultCode = 0;
    int m_outputIndex = 0;
    int m_timerId = 0;
    int m_itemConvertedSeconds = 0;
    bool m_stopRequested = false;
    bool m_resumePending = false;
    double m_totalLength = 0;
    double m_elapsedSeconds = 0;
    double m_doneLength = 0;
    QFile m_outputLog;
    bool m_anyFailed = false;
    bool m_stopEnabled = false;
    bool m_finished = false;
    QFile m_convertLog;
    QTextStream m_convertLogStream;
};
