#pragma once

#include "ridezuzari/model/FfItemTracker.h"
#include "ridezuzari/model/items/FfCropHelper.h"
#include "ridezuzari/model/items/FfWatermarkHelper.h"

#include "vavuridu/widgets/Vavuridu3DControls.h"

#include "raziredu/ZyPreviewTransport.h"

#include <QFrame>
#include <QScopedValueRollback>
#include <QSize>

#include <memory>

class FfCropEditor;
class FfVideoModel;
class FfVideoModelItem;
class FfWatermarkEditor;
class QFFPreviewWrapper;
class QRect;
class ZyPreviewSound;
struct CIInput;
struct COOutput;

namespace Ui {
class RidezuzariEx;
}

/// The edit dialog's panel: one task's 3D, crop, effect, watermark and audio settings on five pages, over a live
/// preview of the source above and the result below.
///
/// The panel never edits the task in place. init() copies the task's input, crop and watermark records; the pages
/// write those copies, and a running preview at once; applyToItem() writes back the parts whose pages the task
/// allows, and the task decides what it takes. A merged task, or a trim task that merges, is edited through one of
/// its inputs, which the child box chooses; only its 3D page can then be used.
///
/// The task is borrowed: when it goes (its row is removed, its model reset or destroyed) the panel stops its preview,
/// shows nothing and refuses to write back.
class RidezuzariEx : public QFrame {
    Q_OBJECT

public:
    explicit RidezuzariEx(QWidget* parent = nullptr);
    ~RidezuzariEx() override;

    /// Loads a task; false, with the pages off, when it has nothing the panel can edit.
    bool init(FfVideoModelItem* item);
    /// Writes the edited parts back into the task; false when the task is gone or refuses them.
    bool applyToItem();
    bool isParamsChanged();
    FfVideoModelItem* item() const { return m_task.item(); }
    /// 1 to 5 for the 3D, Crop, Effect, Watermark and Audio pages; 0 for none.
    int currentPage() const;
    bool isPageEnabled(int page) const;
    void setCurrentPage(int page);

    bool previewVolume(int& volume) const;
    void setPreviewVolume(bool soundOn, int volume);
    /// Stops the preview and lets go of its engine object.
    void stopAndReleasePreview();

signals:
    void gotOutputLog(const QString& text);
    void editSettingChanged();

public slots:
    void onShow3DPage();
    void onShowCropPage();
    void onShowEffectPage();
    void onShowWatermarkPage();
    void onShowAudioPage();
    void onPreviewChildItemChanged(int row);
    void onBtnApplyToAllClicked();
    void onBtnRestoreDefaultsClicked();
    void onAllSettingReset();
    void startPreview();
    void pausePreview();
    void stopPreview();

protected:
    void changeEvent(QEvent* event) override;
    /// The arrows on the source viewer move the crop and those on the output viewer the watermark, by a pixel; other
    /// keys there do nothing, and Return in the watermark text doesn't reach the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void onBtnPlayClicked();
    void onBtnPauseClicked();
    void onBtnStepFrameClicked();
    void onBtnStopClicked();
    void onBtnSpeakerOnClicked();
    void onBtnSpeakerOffClicked();
    void onPreviewVolumeChanged();
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool failed);
    void onProgressChanged(int seconds);
    void onPlaySeekingBarPlayPosPreChanged(int action);
    void onPlaySeekingBarPlayPosChanged(int value);
    void onGotOutputOriginal();
    void onGotOutputRender();
    void on3DEnableStateChanged(int state);
    void on3DOutputTypeChanged();
    void onSlider3DDepthChanged(int value);
    void onSpin3DDepthChanged(int value);
    void on3DSettingChanged();
    void on3DSettingReset();
    void onSpinCropLeftChanged(int value);
    void onSpinCropTopChanged(int value);
    void onSpinCropWidthChanged(int value);
    void onSpinCropHeightChanged(int value);
    void onZoomModeCurrendIndexChanged(int row);
    void onKeepAspectRatioStateChanged(int state);
    void onAspectRatioModeCurrentIndexChanged(int row);
    void onProcKeepAspectRatio(bool flag);
    void onOrgVideoFocusRectChanged(const QRect& rect);
    void onCropSettingChanged();
    void onCropSettingReset();
    void onSliderHueChanged(int value);
    void onSpinHueChanged(int value);
    void onSliderContrastChanged(int value);
    void onSpinContrastChanged(int value);
    void onSliderBrightnessChanged(int value);
    void onSpinBrightnessChanged(int value);
    void onSliderSaturationChanged(int value);
    void onSpinSaturationChanged(int value);
    void onEffectSettingChanged();
    void onEffectSettingReset();
    void onOutVideoFocusRectChanged(const QRect& rect);
    void onChkWatermarkEnableStateChanged(int state);
    void onRadioWatermarkTextToggled(bool on);
    void onRadioWatermarkPicToggled(bool on);
    void onEdtWatermarkTextEdited(const QString& text);
    void onBtnWatermarkTextFontClicked();
    void onBtnWatermarkTextColorClicked();
    void onBtnWatermarkPicSelClicked();
    void onSpinWatermarkLeftChanged(int value);
    void onSpinWatermarkTopChanged(int value);
    void onSpinWatermarkWidthChanged(int value);
    void onSpinWatermarkHeightChanged(int value);
    void onSpinWatermarkTransparentChanged(int value);
    void onWatermarkSettingChanged();
    void onWatermarkSettingReset();
    void onSpinOutputVolumeChanged(int value);
    void onSliderOutputVolumeChanged(int value);
    void onAudioSettingChanged();
    void onAudioSettingReset();

private:
    void onTaskLost();
    void showPage(QWidget* page);
    void updatePagesUsability(bool disableAll);
    /// The records that the panel edits for `item`: its own, or a chosen input's; false when there are none.
    bool resolveEditRecords(FfVideoModelItem* item, int& childIndex, CIInput*& input, FfCropHelper*& crop,
                            FfWatermarkHelper*& watermark, COOutput*& output, bool& viaChild) const;
    bool loadItemData(int& childIndex, bool& viaChild);
    void refreshUi(bool clear);
    /// Fills the three lists in the current language, keeping what each shows.
    void fillComboBoxes();

    void set3DOutputSettings(int code, int depth, bool switchLR);
    int get3DOutputSettings(int& depth, bool& switchLR) const;
    void update3DUsability();
    void loadEffectPage();
    void updateWatermarkUsability();
    bool genTextMarkFile();
    bool fitWatermarkToPicture();
    void loadAudioPage();

    bool initFFPreview();
    void uninitFfPreview();
    bool startFFPreview();
    void updatePlayPosition(int current, int total);
    void setupViewers();
    void updateOriginalInfo(const CIInput* input);
    void updateOutputInfo(const CIInput* input, const COOutput* output);
    /// Divides both by their greatest common divisor; false, with both as they were, unless both are positive.
    static bool reduceRatio(int& a, int& b);
    /// The effect as the preview plays it: the task's, with the preview's volume.
    void sendEffect();
    /// Shows the value that the user gave one control of a slider and spin box pair on the other, then runs `changed`
    /// once. Nothing happens while `guard` is set, so that the panel's own updates stay quiet.
    template <class Control> void mirror(bool& guard, Control* other, int value, void (RidezuzariEx::*changed)())
    {
        if (guard)
            return;
        {
            const QScopedValueRollback updating(guard, true);
            other->setValue(value);
        }
        (this->*changed)();
    }

    std::unique_ptr<Ui::RidezuzariEx> ui;
    QFFPreviewWrapper* m_pPreview = nullptr;
    FfItemTracker m_task; ///< The task being edited, and its model.
    std::unique_ptr<CIInput> m_pInput;
    COOutput* m_pOutput = nullptr;
    int m_nChildIndex = -1;
    bool m_bViaChild = false;
    FfCropHelper m_cropHelper;
    FfWatermarkHelper m_watermarkHelper;
    double m_dMarkScaleX = 1.0;
    double m_dMarkScaleY = 1.0;
    bool m_bKeepMarkArea = false; ///< Set while a new colour draws the text again, so that its area stays.
    int m_nMarkAreaWidth = 0;
    int m_nMarkAreaHeight = 0;
    QSize m_orgViewSize{-1, -1};
    QSize m_outViewSize{-1, -1};
    QSize m_engineSize{-1, -1};
    bool m_bSeeking = false;
    bool m_b3DUpdating = false;
    bool m_bCropUpdating = false;
    bool m_bEffectUpdating = false;
    bool m_bMarkUpdating = false;
    bool m_bAudioUpdating = false;
    bool m_bChildComboUpdating = false;
    Vavuridu3DControls m_3D;
    ZyPreviewSound* m_pSound = nullptr;
    ZyPreviewTransport m_transport;
    FfCropEditor* m_pCrop = nullptr;
    FfWatermarkEditor* m_pMark = nullptr;
};
