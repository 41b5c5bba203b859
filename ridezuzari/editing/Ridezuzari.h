#pragma once

#include "ridezuzari/model/FfItemTracker.h"
#include "ridezuzari/model/items/FfCropHelper.h"
#include "ridezuzari/model/items/FfWatermarkHelper.h"

#include "raziredu/ZyPreviewTransport.h"

#include "zaruvi/Records.h"

#include <QFrame>
#include <QModelIndex>

#include <memory>

class FfCropEditor;
class FfVideoModel;
class FfVideoModelItem;
class FfWatermarkEditor;
class QFFPreviewWrapper;
class QRect;
class QTime;
class ZyPreviewSound;

namespace Ui {
class Ridezuzari;
}

/// The older single-task edit panel, for a host's own dialog: a preview of the source beside the result, a position
/// bar that also holds the trim handles, and the Effect, Trim, Crop and Watermark pages.
///
/// The panel edits copies of the task's input, crop and watermark records, with a text picture of its own; nothing
/// reaches the task before GetEditParams(), which also copies that picture into the task's. isParamsChanged() tells a
/// host whether there is anything to write back.
class Ridezuzari : public QFrame {
    Q_OBJECT

public:
    explicit Ridezuzari(QWidget* parent = nullptr);
    ~Ridezuzari() override;

    /// Loads the task behind `index` and shows `page` (0 Effect, 1 Trim, 2 Crop, 3 Watermark). False, with the panel
    /// as it was, for a task that has no source record or no output.
    bool Init(const QModelIndex& index, int page);
    /// Writes the edits into the task behind `index`, which must be the one Init() loaded: false for any other, and
    /// once that task went. `applyToAll` says whether the host should give the effect to the other tasks too.
    bool GetEditParams(const QModelIndex& index, bool& applyToAll);
    bool isParamsChanged();
    void resetCurrentPage();
    void resetAll();
    /// Leaves only what a source without picture can use.
    void setAudioMode();
    bool previewVolume(int& volume) const;
    void setPreviewVolume(bool soundOn, int volume);
    /// The arrows on the source viewer move the crop and those on the output viewer the watermark, by a pixel; other
    /// keys there do nothing, and Return in the watermark text doesn't reach the host's dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void gotOutputLog(const QString& text);

public slots:
    void on_play();
    void on_pause();
    void on_stepFrame();
    void on_playTrim();
    void on_stop();
    void on_speakerOn();
    void on_speakerOff();
    void on_playPosPreChanged(int action);
    void on_playPosChanged(int value);
    void on_trimStart();
    void on_trimEnd();
    void on_trimStartChanged(const QTime& time);
    void on_trimEndChanged(const QTime& time);
    void on_trimLengthChanged(const QTime& time);
    void onTrimStartChanged(int value);
    void onTrimEndChanged(int value);
    void on_trimChanged();
    void on_trimReset();
    void on_effectChanged();
    void on_effectReset();
    void on_hueChanged(int value);
    void on_contrastChanged(int value);
    void on_brightnessChanged(int value);
    void on_saturationChanged(int value);
    void on_volumeChanged(int value);
    void on_cropLeftChanged(int value);
    void on_cropTopChanged(int value);
    void on_cropWidthChanged(int value);
    void on_cropHeightChanged(int value);
    void on_cropChanged();
    void on_cropReset();
    void onKeepAspectRatioStateChanged(int state);
    void onAspectRatioModeCurrentIndexChanged(int index);
    void onProcKeepAspectRatio(bool flag);
    void onOrgVideoFocusRectChanged(const QRect& rect);
    void on_chkWatermarkEnableStateChanged(int state);
    void on_radioWatermarkTextToggled(bool on);
    void on_radioWatermarkPicToggled(bool on);
    void on_edtWatermarkTextEdited(const QString& text);
    void on_btnWatermarkTextFontClicked();
    void on_btnWatermarkTextColorClicked();
    void on_btnWatermarkPicSelClicked();
    void on_spinWatermarkLeftChanged(int value);
    void on_spinWatermarkTopChanged(int value);
    void on_spinWatermarkWidthChanged(int value);
    void on_spinWatermarkHeightChanged(int value);
    void on_spinWatermarkTransparentChanged(int value);
    void on_watermarkChanged();
    void on_watermarkReset();
    void onOutVideoFocusRectChanged(const QRect& rect);
    void on3DSettingChanged() {}
    void onGotOutputOriginal();
    void onGotOutputRender();
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool failed);
    void onProgressChanged(int seconds);

protected slots:
    void on_showSourceClicked(bool on);
    void on_showRenderClicked(bool on);
    void on_showAudioClicked(bool) {}
    void on_aspectRatioChanged(int index);

protected:
    void changeEvent(QEvent* event) override;
    /// Fills the lists in the current language, keeping their choices.
    void retranslateUi();
    bool InitFFPreview(bool trimmed);
    void UpdatePlayPos(int position, int total);
    void UpdateTrimRange();
    void UpdateWatermarkUsability();
    bool PrepareImageMarkFile();
    bool GenTextMarkFile();
    void enableVideoEffect(bool on);

private:
    int duration() const;
    int trimStart() const;
    int trimEnd() const;
    bool hasVideo() const;
    /// The effect as the preview plays it: the task's, with the preview's volume.
    CIEffect previewedEffect() const;
    /// Gives the two viewers the source's and the output's frames, with the crop and watermark zones in them.
    void setupViewers(QSize& sourceView, QSize& renderView);
    /// Lets go of the preview object once its own signal is over.
    void releasePreview();
    /// The task went: the preview stops, and the task's output record is let go of.
    void onTaskLost();

    std::unique_ptr<Ui::Ridezuzari> m_pUi;
    QFFPreviewWrapper* m_pPreview = nullptr;
    FfItemTracker m_task; ///< The task that Init() loaded, and its model.
    std::unique_ptr<CIInput> m_pInput;
    COOutput* m_pOutput = nullptr;
    /// While set, a crop spin box's change moves the source viewer's zone; clear while the panel sets the boxes.
    bool m_bCropViewerSync = true;
    FfCropHelper m_cropHelper;
    /// The panel's own copy, with a text picture of its own.
    FfWatermarkHelper m_watermarkHelper;
    double m_dMarkScaleX = 1.0;
    double m_dMarkScaleY = 1.0;
    bool m_bKeepMarkArea = false; ///< Set while a new colour draws the text again, so that its area stays.
    int m_nMarkAreaWidth = 0;
    int m_nMarkAreaHeight = 0;
    bool m_bSeeking = false;
    bool m_bEffectUpdating = false; ///< Set while the panel loads the effect controls.
    bool m_bMarkUpdating = false;   ///< Set while the panel writes the watermark controls.
    ZyPreviewSound* m_pSound = nullptr;
    ZyPreviewTransport m_transport;
    FfCropEditor* m_pCrop = nullptr;
    FfWatermarkEditor* m_pMark = nullptr;
};
