#pragma once

#include "zaruvi/Records.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>

#include <memory>

namespace convert {
class Job;
}

/// Converts one task (one input, or several merged) into one output file, on threads of its own. It lives on the
/// GUI thread and reports by signals that arrive there, never from inside one of its calls.
class QFFConverterWrapper : public QObject {
    Q_OBJECT

public:
    enum State { Idle = 0, Running = 1, Paused = 2, Stopped = 3 };

    explicit QFFConverterWrapper(QObject* parent = nullptr);
    /// Stops a running task and waits for it.
    ~QFFConverterWrapper() override;

    /// `threadCount` is the number of processors to keep busy; `pictureHint` the size of the output pictures.
    bool Init(const QString& presetFolder, bool previewOn, QSize pictureHint, int threadCount);
    /// The records are copied. One task per object.
    bool AddTask(const COOutput* output, CIInput* input);
    bool AddMergeTask(const COOutput* output, int count, CIInput* inputs);
    /// Starts the task, or continues it when paused.
    bool Start();
    bool Pause();
    bool Continue();
    /// Ends the task, also while paused; convertStopped follows.
    bool Stop();
    /// Turns the output pictures off or back on.
    bool TogglePreview();
    /// The newest output picture. False when none was made since the last call.
    bool retrieveOutputPicture(QImage& picture);
    int ffConverterState() const;

signals:
    void gotOutputPicture();
    void gotOutputLog(const QString& text);
    void convertStarted();
    void convertPaused();
    void convertStopped(bool failed, bool stopped);
    void progressChanged(int seconds);

private:
    void post(std::function<void()> call);
    void onEnded(bool failed, bool stopped);

    QString m_presetFolder;
    bool m_initialised = false;
    bool m_preview = true;
    QSize m_pictureHint;
    int m_threads = 1;
    State m_state = Idle;
    std::unique_ptr<COOutput> m_output;
    std::vector<CIInput> m_inputs;
    std::unique_ptr<convert::Job> m_job;

    QMutex m_pictureMutex;
    QImage m_picture;            ///< Guarded by m_pictureMutex.
    bool m_pictureFresh = false; ///< Guarded by m_pictureMutex.
};
