#pragma once

#include "zaruvi/Records.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <qwindowdefs.h>

#include <memory>

namespace preview {
struct OpenedSource;
class Session;
class SoundOutput;
class SoundQueue;
struct Setup;
} // namespace preview

/// The engine's view of a single source: its probes now; its live preview is built on the same source reader and
/// picture pipeline as the converter.
///
/// The preview plays one input record on a session thread of its own (preview::Session), which decodes and renders
/// off the GUI thread and keeps time on a steady clock, with the sound going to the default device when there is one.
/// The object lives on the GUI thread; its calls only pass word to the session and return at once, and what the
/// session has to say arrives later as signals on the GUI thread, never from inside a call, except that Stop()
/// reports previewStopped before it returns. Any call is safe in any state, and the object may be deleted at any
/// moment, also from one of its own signals.
class QFFPreviewWrapper : public QObject {
    Q_OBJECT

public:
    enum FfPreviewState { Idle = 0, Playing = 1, Paused = 2 };

    explicit QFFPreviewWrapper(QObject* parent = nullptr);
    /// Stops a running preview and waits for its thread; nothing is reported after.
    ~QFFPreviewWrapper() override;

    /// Prepares playing one input; the record is copied. `hasSourceFrames` says whether source pictures are wanted,
    /// `sourceView` their size, `renderView` one eye of the rendered picture (square pixels, also the watermark's
    /// space) and `engineSize` one eye of a snapshot. False, with a log line, when the source can't be played, and
    /// while a preview runs.
    bool Init(bool hasSourceFrames, QSize sourceView, QSize renderView, QSize engineSize, bool reserved, WId topWindow,
              const CIInput* input);
    /// The `engineSize` that goes with a source: its frame with the width rounded down to a multiple of 8 and the
    /// height to a multiple of 4.
    static QSize engineSizeOf(const AVFileMediaInfo& info) { return {info.width & ~7, info.height & ~3}; }
    /// Starts from the last Init when idle, or resumes.
    bool Play();
    bool Pause();
    /// Ends the preview; previewStopped comes before this returns, and nothing after it.
    bool Stop();
    /// Shows the next picture and stays paused.
    bool SeekNext();
    bool SeekPos(int seconds);
    /// seekDone(cookie) comes before the first picture at the new place.
    bool SeekPosWithCookie(double seconds, void* cookie);
    /// Starts paused, showing the first picture; when running, pauses.
    bool PauseAfterPlay();
    /// Renders the shown picture at the engine size; gotOutputPicture follows.
    bool Snap();
    FfPreviewState ffPreviewState() const;
    /// The state; `position` receives the whole seconds shown.
    FfPreviewState GetProgress(int* position) const;

    // The settings take effect on the running picture, and redraw a paused one. The records are copied.
    void SetV3D(const AVVideo3D* video3D);
    void SetCropAndZoom(const CICrop* crop, int zoomMode);
    void SetEffect(const CIEffect* effect);
    void SetWaterMark(const AVWaterMark* waterMark);
    void SetOriginalSize(QSize size);

    /// The newest source picture, rendered picture or snapshot. False when none was delivered.
    bool retrieveOutputOriginal(QImage& image) const;
    bool retrieveOutputRender(QImage& image) const;
    bool retrieveOutputPicture(QImage& image) const;

    /// Describes a source. False when it can't be read as media; `info` then says nothing, and the log says why.
    /// Safe on any thread.
    static bool GetFileInfo(const QString& path, AVFileMediaInfo* info);
    /// The same, with the reason why when it fails.
    static bool GetFileInfo(const QString& path, AVFileMediaInfo* info, QString& reason);
    /// The same with a thumbnail of at most `size` from a little way in; `gotThumbnail` says whether one was made.
    static bool GetFileInfoAndThumbnail(const QString& path, AVFileMediaInfo* info, QSize size, QImage& thumbnail,
                                        bool& gotThumbnail);

signals:
    void gotOutputOriginal(double seconds);
    void gotOutputRender(double seconds);
    void gotOutputPicture(double seconds);
    void gotOutputLog(const QString text);
    void previewStarted();
    void previewPaused();
    void previewStopped(bool failed);
    void progressChanged(int seconds);
    void seekDone(void* cookie);

private:
    bool start(bool paused);
    void editsChanged();
    /// Hands what the session reported to the GUI, as signals.
    void deliver();
    void endSession();

    std::unique_ptr<preview::Setup> m_setup; ///< What the last Init prepared; null before one.
    /// The source as Init opened it, kept for the first start so that it isn't opened twice.
    std::unique_ptr<preview::OpenedSource> m_opened;
    std::unique_ptr<preview::SoundQueue> m_soundQueue;
    std::unique_ptr<preview::SoundOutput> m_sound;
    std::unique_ptr<preview::Session> m_session;
    /// Counts the starts and ends of sessions, so that what an ended session left is never delivered.
    quint64 m_generation = 0;
    FfPreviewState m_state = Idle;
    QImage m_original;
    QImage m_render;
    QImage m_picture;
};
