#pragma once

#include "ridezuzari/model/FfItemTracker.h"

#include "raziredu/ZyPreviewTransport.h"

#include "framework/ZyDialogBase.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QPointer>

#include <memory>

class FfTrimPieceWidget;
class FfVideoModel;
class FfVideoModelItem;
class QFFPreviewWrapper;
class ZyPreviewSound;
struct CIInput;

namespace Ui {
class FfTrimEditDialog;
}

/// The "Clip" dialog: cuts one source into segments of whole seconds over a live preview of the whole source.
///
/// A host gives it a source task, which becomes a new trim task, or a trim task or one of its segments, which is
/// edited. After an accepted exec() the host asks for the result with createNewTrimItem() and puts it into the model
/// with FfVideoModel::appendTrimItem() or, when editing, FfVideoModel::editTrimItem(editTrimItem(), result).
///
/// Segment thumbnails are frames at the segments' starts. They are taken, in this order, from another row with the
/// same start, from the last frame shown when it is at most 0.2 s early, or from a seek whose cookie is the row.
///
/// The task it cuts is borrowed. When it goes while the dialog is open, the preview stops and the segments can no
/// longer be edited: there is nothing to build, so createNewTrimItem() is false and Cancel closes without a question.
class FfTrimEditDialog : public ZyDialogBase {
    Q_OBJECT

public:
    explicit FfTrimEditDialog(QWidget* parent = nullptr);
    ~FfTrimEditDialog() override;

    /// False for an index without a model or a task.
    bool init(const QModelIndex& index);
    /// Builds the trim task of the segments; `*out` must be null, and is the caller's after.
    bool createNewTrimItem(FfVideoModelItem** out, bool& isEdit, const QModelIndex& profileIndex);
    FfVideoModelItem* editTrimItem() const { return m_editTrim.item(); }
    FfVideoModelItem* editSrcItem() const { return m_editSrc.item(); }
    bool isModified(bool checkContent) const;
    int currentSelItemIndex() const;
    bool previewVolume(int& volume) const;
    void setPreviewVolume(bool soundOn, int volume);

protected:
    bool initFfPreview();
    void uninitFfPreview();
    void updatePlayPosition(int position, int total);
    void updateTrimRangeLabel();
    void updateBtnTrimStartEndState(int position);
    void updatePieceCtrlButtonState();
    void updatePiecesInfo();
    bool retrieveThumbnailFromOtherPiece(FfTrimPieceWidget* row);
    bool isCachedImageUsable(double seconds) const;
    void createNewPieceImpl(int position);
    QDialogButtonBox::StandardButton querySavingModification();
    void retranslateUi();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    void reject() override;

protected slots:
    void postDialogInit();
    void onCurrentItemChanged(FfTrimPieceWidget* row);
    void onBtnPlayClicked();
    void onBtnPauseClicked();
    void onBtnStepFrameClicked();
    void onBtnPlayTrimClicked();
    void postBtnPlayTrimClicked() { onBtnPlayClicked(); }
    void onBtnStopClicked();
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool failed);
    void postPreviewStopped();
    void onProgressChanged(int position);
    void onBtnTrimStartClicked();
    void onBtnTrimEndClicked();
    void onTrimSeekingBarTrimStartChanged(int value);
    void onTrimSeekingBarTrimEndChanged(int value);
    void onBtnPieceNewClicked();
    void onBtnPieceSplitClicked();
    void onBtnPieceRemoveClicked();
    void onBtnPieceMoveUpClicked();
    void onBtnPieceMoveDownClicked();
    void onBtnSpeakerOnClicked();
    void onBtnSpeakerOffClicked();
    void onPreviewVolumeChanged();
    void onTrimSeekingBarPlayPosPreChanged(int action);
    void onTrimSeekingBarPlayPosChanged(int value);
    void onCurSelPieceWdgTrimStartChanged(int value);
    void onCurSelPieceWdgTrimEndChanged(int value);
    void onGotOutputOriginal(double seconds);
    void onGotOutputLog(const QString& text);
    void onSeekDone(void* cookie);

private:
    bool hasVideo() const;
    int duration() const;
    /// Where the source task's own trim ends: its end, or the source's when it has none.
    int sourceTrimEnd() const;
    int progress() const;
    /// A new start of the current row, from any of the places that set one; the handles, labels and engine follow.
    void takeStart(int start, bool seek);
    void takeEnd(int end);
    /// A thumbnail for a row at its start: from another row, the cached frame, or a seek.
    void fetchThumbnail(FfTrimPieceWidget* row, bool useCache);
    QImage placeholderThumbnail() const;
    void onTaskLost();

    std::unique_ptr<Ui::FfTrimEditDialog> m_pUi;
    QFFPreviewWrapper* m_pPreview = nullptr;
    std::unique_ptr<CIInput> m_pInput;
    FfItemTracker m_editTrim; ///< The trim task being edited; none for a new one.
    FfItemTracker m_editSrc;  ///< The source task of a new trim task; none when editing.
    QPointer<FfVideoModel> m_pModel;
    bool m_bTaskLost = false; ///< The task that init() took went.
    FfTrimPieceWidget* m_pCurPiece = nullptr;
    FfTrimPieceWidget* m_pThumbPending = nullptr;
    bool m_bUserSeeking = false;
    bool m_bPlaySection = false;
    QImage m_cachedImage;
    double m_cachedImageTime = -1.0;
    QFile m_logFile;
    ZyPreviewSound* m_pSound;
    /// The preview waits at its first picture, ready to step, also before it plays.
    ZyPreviewTransport m_transport{true};
};
