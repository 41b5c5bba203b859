// The single-task panel's structure: loading a task, writing it back, change detection and the resets.

#include "ridezuzari/editing/Ridezuzari.h"

#include "ridezuzari/editing/EffectVolume.h"
#include "ridezuzari/editing/FfCropEditor.h"
#include "ridezuzari/editing/FfWatermarkEditor.h"
#include "ridezuzari/model/FfVideoModel.h"

#include "raziredu/ZyPreviewSound.h"

#include "framework/ZyResourceMgr.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_Ridezuzari.h"

#include <QScopedValueRollback>

#include <optional>

namespace {

/// The smallest crop of this panel, in source pixels.
constexpr QSize SmallestCrop(32, 24);

/// The task behind an index and the records the panel edits.
struct Edited {
    // A returned value holds no null pointer, because editedRecords() checks the item and the
    // three records first. The struct owns nothing, so use it at once and don't keep it: the
    // records are reached through the item and are no use once that is gone.
    FfVideoModel* model;
    FfVideoModelItem* item;
    CIInput* input;
    FfCropHelper* crop;
    FfWatermarkHelper* watermark;
};

/// None when the index has no task, or the task lacks one of the records.
std::optional<Edited> editedRecords(const QModelIndex& index)
{
    // The cast takes away const because the panel writes into the task later. qobject_cast passes
    // null through, so an invalid index, which has no model, ends as a null item, and so does an
    // index of a model of another class.
    auto* model = qobject_cast<FfVideoModel*>(const_cast<QAbstractItemModel*>(index.model()));
    FfVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    if (!item || !item->input() || !item->ffCropHelper() || !item->ffWatermarkHelper())
        return std::nullopt;
    return Edited{model, item, item->input(), item->ffCropHelper(), item->ffWatermarkHelper()};
}

} // namespace

// The order matters here: the form is built first, then the editors that take its widgets, then
// the starting values, and the connections last, so that setting a starting value doesn't run a
// slot on a half-built panel.
Ridezuzari::Ridezuzari(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::Ridezuzari>()), m_pInput(std::make_unique<CIInput>())
{
    // Paired with the removal in the destructor. Init() keeps this path when it takes over a
    // task's watermark record.
    m_watermarkHelper.createTempPictureFile();
    Ui::Ridezuzari& ui = *m_pUi;
    ui.setupUi(this);
    // The editor must exist before retranslateUi() runs below, since that fills the lists through
    // it. The false goes with the sense of m_bCropViewerSync, which is clear while the panel sets
    // the boxes; the flag in RidezuzariEx works the other way round.
    m_pCrop = new FfCropEditor({ui.spinCropLeft, ui.spinCropTop, ui.spinCropWidth, ui.spinCropHeight,
                                ui.chkKeepAspectRatio, ui.cmbAspectRatioMode, ui.cmbZoomMode, ui.wdgOrgVideo},
                               SmallestCrop, {m_bCropViewerSync, false}, this);
    m_pMark =
        new FfWatermarkEditor({ui.chkWatermarkEnable, ui.radioWatermarkText, ui.radioWatermarkPic, ui.edtWatermarkText,
                               ui.btnWatermarkTextFont, ui.btnWatermarkTextColor, ui.edtWatermarkPic,
                               ui.btnWatermarkPicSel, ui.spinWatermarkLeft, ui.spinWatermarkTop, ui.spinWatermarkWidth,
                               ui.spinWatermarkHeight, ui.spinWatermarkTransparent, ui.wdgOutVideo},
                              {m_bMarkUpdating}, m_bKeepMarkArea, this);
    // With the clicks left to the owner, the two speaker buttons must be connected by this panel,
    // as is done below.
    m_pSound = new ZyPreviewSound(ui.btnSpeakerOn, ui.btnSpeakerOff, ui.previewVolume, this,
                                  ZyPreviewSound::Clicks::LeftToOwner);
    // Installed after both editors are made, because eventFilter() calls m_pCrop and m_pMark
    // without a null check.
    for (QObject* watched : {static_cast<QObject*>(ui.wdgOrgVideo), static_cast<QObject*>(ui.wdgOutVideo),
                             static_cast<QObject*>(ui.edtWatermarkText)})
        watched->installEventFilter(this);
    retranslateUi();
    for (QSlider* slider : {static_cast<QSlider*>(ui.sliderBrightness), static_cast<QSlider*>(ui.sliderContrast),
                            static_cast<QSlider*>(ui.sliderSaturation), static_cast<QSlider*>(ui.sliderHue),
                            static_cast<QSlider*>(ui.outputVolume)}) {
        slider->setTickPosition(QSlider::TicksAbove);
        slider->setTickInterval(25);
    }
    for (QTimeEdit* editor : {ui.tmTrimStart, ui.tmTrimEnd, ui.tmTrimLength}) {
        editor->setDisplayFormat("hh:mm:ss");
        // The arrows of a time editor step its current section, so they start out moving by a
        // second rather than by an hour.
        editor->setCurrentSection(QDateTimeEdit::SecondSection);
    }
    // These are hidden, not deleted: they stay connected below, and retranslateUi() goes on
    // filling cmbAspectRatio.
    for (QWidget* hidden : {static_cast<QWidget*>(ui.frmVideoEditorHeader), static_cast<QWidget*>(ui.btnShowSource),
                            static_cast<QWidget*>(ui.btnShowRender), static_cast<QWidget*>(ui.btnShowAudio),
                            static_cast<QWidget*>(ui.cmbAspectRatio)})
        hidden->hide();
    // Play section only starts a preview: while one runs, paused too, the button is off.
    m_transport.add({ui.btnPlay, ui.btnPause, ui.btnStepFrame, ui.btnStop});
    m_transport.show(false, false, false);
    ui.btnTrimStart->setEnabled(false);
    ui.btnTrimEnd->setEnabled(false);
    // findData() gives -1 for a missing value, which std::max turns into the first entry. Here 1
    // belongs to "4:3", added first by retranslateUi(), so the index is 0. The list isn't
    // connected yet, so the choice runs no slot.
    ui.cmbAspectRatio->setCurrentIndex(std::max(ui.cmbAspectRatio->findData(1), 0));

    // The slot names don't have Qt's on_object_signal form, so setupUi() can't connect them by
    // name. A control added to the form does nothing until it is connected here.
    connect(ui.btnShowSource, &QToolButton::clicked, this, &Ridezuzari::on_showSourceClicked);
    connect(ui.btnShowRender, &QToolButton::clicked, this, &Ridezuzari::on_showRenderClicked);
    connect(ui.btnShowAudio, &QToolButton::clicked, this, &Ridezuzari::on_showAudioClicked);
    connect(ui.cmbAspectRatio, &QComboBox::currentIndexChanged, this, &Ridezuzari::on_aspectRatioChanged);
    connect(ui.btnPlay, &QToolButton::clicked, this, &Ridezuzari::on_play);
    connect(ui.btnPause, &QToolButton::clicked, this, &Ridezuzari::on_pause);
    connect(ui.btnStepFrame, &QToolButton::clicked, this, &Ridezuzari::on_stepFrame);
    connect(ui.btnPlayTrim, &QToolButton::clicked, this, &Ridezuzari::on_playTrim);
    connect(ui.btnStop, &QToolButton::clicked, this, &Ridezuzari::on_stop);
    connect(ui.btnTrimStart, &QToolButton::clicked, this, &Ridezuzari::on_trimStart);
    connect(ui.btnTrimEnd, &QToolButton::clicked, this, &Ridezuzari::on_trimEnd);
    connect(ui.btnSpeakerOn, &QToolButton::clicked, this, &Ridezuzari::on_speakerOn);
    connect(ui.btnSpeakerOff, &QToolButton::clicked, this, &Ridezuzari::on_speakerOff);
    // The sound control goes through the effect slot because the preview plays the task's effect
    // with the preview's own volume in it, see previewedEffect().
    connect(m_pSound, &ZyPreviewSound::changed, this, &Ridezuzari::on_effectChanged);
    // QSlider emits actionTriggered for a user's action before valueChanged, and not at all for
    // setValue(). The first slot therefore runs ahead of the second when the user moves the bar,
    // and stays out of it when the code does.
    connect(ui.trimSeekingBar, &QSlider::actionTriggered, this, &Ridezuzari::on_playPosPreChanged);
    connect(ui.trimSeekingBar, &QSlider::valueChanged, this, &Ridezuzari::on_playPosChanged);
    // Each spin box drives its slider, whose change is the one that counts.
    for (QSlider* slider : {static_cast<QSlider*>(ui.sliderBrightness), static_cast<QSlider*>(ui.sliderContrast),
                            static_cast<QSlider*>(ui.sliderSaturation), static_cast<QSlider*>(ui.sliderHue),
                            static_cast<QSlider*>(ui.outputVolume)})
        connect(slider, &QSlider::valueChanged, this, &Ridezuzari::on_effectChanged);
    connect(ui.chkDeinterlacing, &QCheckBox::stateChanged, this, &Ridezuzari::on_effectChanged);
    connect(ui.spxHue, &QSpinBox::valueChanged, this, &Ridezuzari::on_hueChanged);
    connect(ui.spxContrast, &QSpinBox::valueChanged, this, &Ridezuzari::on_contrastChanged);
    connect(ui.spxBrightness, &QSpinBox::valueChanged, this, &Ridezuzari::on_brightnessChanged);
    connect(ui.spxSaturation, &QSpinBox::valueChanged, this, &Ridezuzari::on_saturationChanged);
    connect(ui.spxOutputVolume, &QSpinBox::valueChanged, this, &Ridezuzari::on_volumeChanged);
    // The trim can be changed in two places with nearly equal slot names: on_trimStartChanged()
    // takes a QTime from the editor, onTrimStartChanged() takes an int from the handle on the bar.
    connect(ui.tmTrimStart, &QTimeEdit::timeChanged, this, &Ridezuzari::on_trimStartChanged);
    connect(ui.tmTrimEnd, &QTimeEdit::timeChanged, this, &Ridezuzari::on_trimEndChanged);
    connect(ui.tmTrimLength, &QTimeEdit::timeChanged, this, &Ridezuzari::on_trimLengthChanged);
    connect(ui.trimSeekingBar, &ZyTrimSeekingBar::trimStartChanged, this, &Ridezuzari::onTrimStartChanged);
    connect(ui.trimSeekingBar, &ZyTrimSeekingBar::trimEndChanged, this, &Ridezuzari::onTrimEndChanged);

    connect(ui.spinCropLeft, &QSpinBox::valueChanged, this, &Ridezuzari::on_cropLeftChanged);
    connect(ui.spinCropTop, &QSpinBox::valueChanged, this, &Ridezuzari::on_cropTopChanged);
    connect(ui.spinCropWidth, &QSpinBox::valueChanged, this, &Ridezuzari::on_cropWidthChanged);
    connect(ui.spinCropHeight, &QSpinBox::valueChanged, this, &Ridezuzari::on_cropHeightChanged);
    connect(ui.cmbZoomMode, &QComboBox::currentIndexChanged, this, &Ridezuzari::on_cropChanged);
    connect(ui.chkKeepAspectRatio, &QCheckBox::stateChanged, this, &Ridezuzari::onKeepAspectRatioStateChanged);
    connect(ui.cmbAspectRatioMode, &QComboBox::currentIndexChanged, this,
            &Ridezuzari::onAspectRatioModeCurrentIndexChanged);
    connect(ui.wdgOrgVideo, &ZyVideoOperationViewer::focusRectChanged, this, &Ridezuzari::onOrgVideoFocusRectChanged);
    connect(m_pCrop, &FfCropEditor::cropChanged, this, &Ridezuzari::on_cropChanged);

    connect(ui.chkWatermarkEnable, &QCheckBox::stateChanged, this, &Ridezuzari::on_chkWatermarkEnableStateChanged);
    connect(ui.radioWatermarkText, &QRadioButton::toggled, this, &Ridezuzari::on_radioWatermarkTextToggled);
    connect(ui.radioWatermarkPic, &QRadioButton::toggled, this, &Ridezuzari::on_radioWatermarkPicToggled);
    // textEdited comes from typing alone, not from setText(), so showing a loaded text doesn't run
    // this slot. The check box, radio buttons and spin boxes around it do signal when the code
    // sets them, which is what m_bMarkUpdating is for.
    connect(ui.edtWatermarkText, &QLineEdit::textEdited, this, &Ridezuzari::on_edtWatermarkTextEdited);
    connect(ui.btnWatermarkTextFont, &QToolButton::clicked, this, &Ridezuzari::on_btnWatermarkTextFontClicked);
    connect(ui.btnWatermarkTextColor, &QToolButton::clicked, this, &Ridezuzari::on_btnWatermarkTextColorClicked);
    connect(ui.btnWatermarkPicSel, &QToolButton::clicked, this, &Ridezuzari::on_btnWatermarkPicSelClicked);
    connect(ui.spinWatermarkLeft, &QSpinBox::valueChanged, this, &Ridezuzari::on_spinWatermarkLeftChanged);
    connect(ui.spinWatermarkTop, &QSpinBox::valueChanged, this, &Ridezuzari::on_spinWatermarkTopChanged);
    connect(ui.spinWatermarkWidth, &QSpinBox::valueChanged, this, &Ridezuzari::on_spinWatermarkWidthChanged);
    connect(ui.spinWatermarkHeight, &QSpinBox::valueChanged, this, &Ridezuzari::on_spinWatermarkHeightChanged);
    connect(ui.spinWatermarkTransparent, &QSpinBox::valueChanged, this,
            &Ridezuzari::on_spinWatermarkTransparentChanged);
    connect(ui.wdgOutVideo, &ZyVideoOperationViewer::focusRectChanged, this, &Ridezuzari::onOutVideoFocusRectChanged);
    connect(m_pMark, &FfWatermarkEditor::changed, this, &Ridezuzari::on_watermarkChanged);
    connect(&m_task, &FfItemTracker::lost, this, &Ridezuzari::onTaskLost);
}

void Ridezuzari::onTaskLost()
{
    // Both holders of the output record let go before the preview is stopped, so whatever the stop
    // sets off no longer finds a pointer to the task's output.
    m_pOutput = nullptr;
    m_pMark->forgetOutput();
    if (m_pPreview)
        m_pPreview->Stop();
    // A stop reported at once has let go of the preview already.
    if (m_pPreview)
        onPreviewStopped(false);
    // Empty until the next Init: nothing to play or to edit.
    m_pUi->frmPlayControls->setEnabled(false);
    m_pUi->tabVideoEdit->setEnabled(false);
}

Ridezuzari::~Ridezuzari()
{
    // The member is null before the delete starts, so a slot reached while the preview goes down
    // sees no preview. Doing it here also ends the preview while the form and the working copies
    // still exist.
    delete std::exchange(m_pPreview, nullptr);
    m_watermarkHelper.removeTempPictureFile();
}

void Ridezuzari::retranslateUi()
{
    QComboBox& aspect = *m_pUi->cmbAspectRatio;
    // The choice is remembered by its data, which is the same in each language. With 2 shown,
    // findData(2) finds index 1 and "16:9" stays chosen; entries without data, or an empty list,
    // fall back to index 0.
    const QVariant shown = aspect.currentData();
    {
        // clear() and addItem() change the current index, which would otherwise reach
        // on_aspectRatioChanged() with choices the user didn't make.
        const QSignalBlocker quiet(aspect);
        aspect.clear();
        aspect.addItem("4:3", 1);
        aspect.addItem("16:9", 2);
        aspect.setCurrentIndex(shown.isValid() ? std::max(aspect.findData(shown), 0) : 0);
    }
    // The texts are translated here so that they are looked up in this class's context; the editor
    // receives them ready-made.
    m_pCrop->fillLists({tr("Letterbox"), tr("Medium"), tr("Pan & Scan"), tr("Full"), tr("Original"), tr("Crop area")});
}

void Ridezuzari::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The generated function puts back the form's own texts, so what the code fills in itself
        // has to follow it.
        m_pUi->retranslateUi(this);
        retranslateUi();
        UpdateTrimRange();
    }
}

int Ridezuzari::duration() const
{
    return int(m_pInput->mediaInfo.duration);
}

int Ridezuzari::trimStart() const
{
    return int(m_pInput->trimStart);
}

// The record keeps a start and a length, and the end is derived: 10 and 20 give 30. Both are made
// whole seconds before they are added, so the start, end and length that Init() shows in the three
// editors add up.
int Ridezuzari::trimEnd() const
{
    return int(m_pInput->trimLength) + int(m_pInput->trimStart);
}

// Init() uses this to choose between live viewers with the Crop and Watermark pages, and a still
// picture without them.
bool Ridezuzari::hasVideo() const
{
    return m_pInput->mediaInfo.videoCount != 0;
}

// Whatever can fail is looked up before the first change, so a false return leaves the loaded task
// and a running preview alone. After that the records are copied, the controls are filled with
// their slots held back, and on_effectChanged() runs once at the end.
bool Ridezuzari::Init(const QModelIndex& index, int page)
{
    // A disc row or a merged task has no record of its own to edit; the panel stays as it was.
    const std::optional<Edited> edited = editedRecords(index);
    if (!edited)
        return false;
    const auto [model, item, input, crop, watermark] = *edited;
    // A row without an output of its own takes the first output of its parent. The panel borrows
    // that record and lets go of it in onTaskLost().
    COOutput* output = item->outputCount(false) != 0 ? item->output(0, false) : nullptr;
    if (!output && item->parentItem())
        output = item->parentItem()->output(0, false);
    if (!output)
        return false;

    // The old preview is stopped while the old copies are still in place, because the lines below
    // replace them.
    if (m_pPreview)
        m_pPreview->Stop();
    m_task.setItem(item);
    m_pOutput = output;
    m_cropHelper = *crop;
    // The panel keeps its own picture; the task's is copied into it, and back only on write-back.
    const QString ownPicture = m_watermarkHelper.tempPictureFile;
    m_watermarkHelper = *watermark;
    // The assignment above also brought the task's path. Without putting the panel's own back, the
    // copy below would have the same file as source and target, and the destructor's clean-up
    // would be aimed at the task's picture.
    m_watermarkHelper.tempPictureFile = ownPicture;
    m_watermarkHelper.copyPictureFrom(*watermark);
    *m_pInput = *input;
    // A length below ShortestTrim counts as no trim, and the copy then gets the whole duration.
    // The task's own record isn't touched here.
    if (m_pInput->trimLength < CIInput::ShortestTrim)
        m_pInput->trimLength = m_pInput->mediaInfo.duration;
    const bool audioOnly = output->audioOnly == 1;
    // The area is the frame the watermark is placed in. An output of sound alone has no frame to
    // offer, so the source's size stands in. GetEditParams() divides by the same two numbers.
    m_nMarkAreaWidth = audioOnly ? m_pInput->mediaInfo.width : output->width;
    m_nMarkAreaHeight = audioOnly ? m_pInput->mediaInfo.height : output->height;

    Ui::Ridezuzari& ui = *m_pUi;
    // What the last task disabled comes back for this one.
    ui.frmPlayControls->setEnabled(true);
    ui.tabVideoEdit->setEnabled(true);
    // Tabs 2 and 3 are Crop and Watermark. They come on for each task and are turned off again
    // below when the source has no picture.
    ui.tabVideoEdit->setTabEnabled(2, true);
    ui.tabVideoEdit->setTabEnabled(3, true);
    enableVideoEffect(true);
    ui.outputVolume->setEnabled(true);
    ui.spxOutputVolume->setEnabled(true);
    ui.wdgOrgVideo->setShowStaticPicture(false, {});
    ui.wdgOutVideo->setShowStaticPicture(false, {});
    ui.tabVideoEdit->setCurrentIndex(page);

    ui.trimSeekingBar->setRange(0, duration());
    ui.trimSeekingBar->setTrimStartEnd(trimStart(), trimEnd(), 1);
    UpdatePlayPos(0, duration());

    {
        // Each control's change would write all of them into the copy, the ones not loaded yet too.
        const QScopedValueRollback updating(m_bEffectUpdating, true);
        const CIEffect& effect = m_pInput->effect;
        ui.sliderBrightness->setValue(int(effect.brightness));
        ui.sliderContrast->setValue(int(effect.contrast));
        ui.sliderSaturation->setValue(int(effect.saturation));
        ui.sliderHue->setValue(int(effect.hue));
        ui.chkDeinterlacing->setChecked(effect.deinterlace != 0);
        // The record keeps the volume in its own measure and the slider shows percent, so it has
        // to be converted on the way in.
        ui.outputVolume->setValue(effectvolume::percentOf(effect.volume));
    }
    // The volume is still loaded into the slider, but without an audio stream there is nothing it
    // could change.
    if (m_pInput->audioStreamId == CIInput::NoStream) {
        ui.outputVolume->setEnabled(false);
        ui.spxOutputVolume->setEnabled(false);
    }

    const QTime zero(0, 0, 0, 0);
    for (QTimeEdit* editor : {ui.tmTrimStart, ui.tmTrimEnd, ui.tmTrimLength}) {
        // Narrowing the range can cut the time still shown from the last task, and the timeChanged
        // that follows would write that old time into the new copy. A duration of 90 gives a range
        // up to 00:01:30.
        const QSignalBlocker quiet(editor);
        editor->setTimeRange(zero, zero.addSecs(duration()));
    }
    {
        // The three are set as a group: with signals on, the first setTime() would run a trim slot
        // while the other two editors still show the last task.
        const QSignalBlocker quietStart(ui.tmTrimStart), quietEnd(ui.tmTrimEnd), quietLength(ui.tmTrimLength);
        ui.tmTrimStart->setTime(zero.addSecs(trimStart()));
        ui.tmTrimEnd->setTime(zero.addSecs(trimEnd()));
        ui.tmTrimLength->setTime(zero.addSecs(int(m_pInput->trimLength)));
    }
    UpdateTrimRange();

    // The zones follow the spin boxes also before a preview runs.
    if (hasVideo()) {
        QSize sourceView, renderView;
        // The two sizes aren't needed here; the call is made for the frames it gives the viewers,
        // which the crop and watermark zones loaded next are placed in.
        setupViewers(sourceView, renderView);
    }
    m_pCrop->load(m_pInput.get(), &m_cropHelper);
    m_pMark->load(m_pInput.get(), &m_watermarkHelper, output, QSize(m_nMarkAreaWidth, m_nMarkAreaHeight));
    m_pMark->activateFile();

    if (!hasVideo()) {
        ui.tabVideoEdit->setTabEnabled(2, false);
        ui.tabVideoEdit->setTabEnabled(3, false);
        enableVideoEffect(false);
        // No frames were given to the viewers in this case, so there is nothing to draw a zone in.
        // Both show the same picture until the next Init() takes it down.
        ui.wdgOrgVideo->setShowFocusZone(false);
        ui.wdgOutVideo->setShowFocusZone(false);
        const QString picture = ZyResourceMgr::instance()->previewAudioPicturePath();
        ui.wdgOrgVideo->setShowStaticPicture(true, picture);
        ui.wdgOutVideo->setShowStaticPicture(true, picture);
    }
    // The slot was held back while the controls were loaded, so this one run, with the guard gone,
    // covers them together.
    on_effectChanged();
    return true;
}

// The crop and input records are overwritten whole, while the watermark goes back field by field
// and its picture handle is built anew for the task's own file.
bool Ridezuzari::GetEditParams(const QModelIndex& index, bool& applyToAll)
{
    const std::optional<Edited> edited = editedRecords(index);
    // The working copy is the loaded task's, source and all: it goes back into that task alone, while it is there.
    if (!edited || !m_task.item() || edited->item != m_task.item())
        return false;
    CIInput* input = edited->input;
    FfWatermarkHelper* watermark = edited->watermark;
    *edited->crop = m_cropHelper;
    *input = *m_pInput;
    // A plain assignment would also put the panel's tempPictureFile into the task, and that file
    // goes when the panel does. The fields are therefore copied one by one and the task keeps its
    // own path.
    watermark->enabled = m_watermarkHelper.enabled;
    watermark->textMode = m_watermarkHelper.textMode;
    watermark->text = m_watermarkHelper.text;
    watermark->font = m_watermarkHelper.font;
    watermark->color = m_watermarkHelper.color;
    watermark->pictureFile = m_watermarkHelper.pictureFile;
    // The task's own picture takes the panel's text; the engine reads it through the task's own path.
    if (watermark->textMode && watermark->enabled) {
        watermark->createTempPictureFile();
        watermark->copyPictureFrom(m_watermarkHelper);
    }
    // The input was just copied from the panel, handle included, and that handle may name the
    // panel's picture. It is cleared first, so a watermark that is off or has no content leaves
    // the task with no file.
    input->waterMark.file = {};
    const bool text = watermark->textMode;
    const QString& active = text ? watermark->tempPictureFile : watermark->pictureFile;
    if (watermark->enabled && !active.isEmpty() && (!text || !watermark->text.isEmpty())) {
        // The bytes are stored in the task's record and not in a local variable, so the buffer
        // behind the handle outlives this call.
        watermark->activeFileUtf8 = active.toUtf8();
        input->waterMark.file = PathHandle::fromUtf8(watermark->activeFileUtf8);
        // The place is stored as fractions of the area: in 1280 x 720, a left of 320 gives 0.25
        // and a height of 72 gives 0.1. The cast keeps the division from being done in integers.
        // With an empty area the old fractions stay, since there is nothing to divide by.
        if (m_nMarkAreaWidth > 0 && m_nMarkAreaHeight > 0) {
            const AVWaterMark& mark = m_pInput->waterMark;
            watermark->x = double(mark.left) / m_nMarkAreaWidth;
            watermark->y = double(mark.top) / m_nMarkAreaHeight;
            watermark->width = double(mark.width) / m_nMarkAreaWidth;
            watermark->height = double(mark.height) / m_nMarkAreaHeight;
        }
    }
    // Set on success alone; after a false return the caller's variable still has its earlier
    // value.
    applyToAll = m_pUi->chkApplyToAll->isChecked();
    return true;
}

bool Ridezuzari::isParamsChanged()
{
    // Without a loaded task that the model still knows, there is nothing to write back to, so the
    // answer is no change.
    if (!m_task.model() || !m_task.item() || !m_task.model()->isItemValid(m_task.item()))
        return false;
    const CIInput& stored = *m_task.item()->input();
    const FfCropHelper& crop = *m_task.item()->ffCropHelper();
    const FfWatermarkHelper& mark = *m_task.item()->ffWatermarkHelper();
    const CIInput& now = *m_pInput;
    if (now.crop.height != stored.crop.height || now.crop.width != stored.crop.width ||
        now.crop.left != stored.crop.left || now.crop.top != stored.crop.top || now.zoomMode != stored.zoomMode)
        return true;
    // The ratio mode has no effect while the ratio isn't kept, so a difference in it counts only
    // when the box is on.
    if (m_cropHelper.keepAspectRatio != crop.keepAspectRatio ||
        (m_cropHelper.keepAspectRatio && m_cropHelper.aspectRatioMode != crop.aspectRatioMode))
        return true;
    const CIEffect &a = now.effect, &b = stored.effect;
    if (a.brightness != b.brightness || a.contrast != b.contrast || a.deinterlace != b.deinterlace || a.hue != b.hue ||
        a.saturation != b.saturation || a.volume != b.volume || now.trimStart != stored.trimStart ||
        now.trimLength != stored.trimLength)
        return true;
    const AVWaterMark &x = now.waterMark, &y = stored.waterMark;
    // The copy names the panel's picture where the task names its own: they count as the same file.
    const bool fileChanged =
        bool(x.file) != bool(y.file) || (x.file && !mark.textMode && m_watermarkHelper.pictureFile != mark.pictureFile);
    return x.height != y.height || fileChanged || x.transparency != y.transparency || x.width != y.width ||
           x.left != y.left || x.top != y.top || m_watermarkHelper.enabled != mark.enabled ||
           m_watermarkHelper.text != mark.text || m_watermarkHelper.pictureFile != mark.pictureFile ||
           m_watermarkHelper.font != mark.font || m_watermarkHelper.color != mark.color;
}

void Ridezuzari::resetCurrentPage()
{
    // The cases follow the order of the tabs in the form. After setAudioMode() only 0 and 1 are
    // left, and an index without a case resets nothing.
    switch (m_pUi->tabVideoEdit->currentIndex()) {
    case 0:
        on_effectReset();
        break;
    case 1:
        on_trimReset();
        break;
    case 2:
        on_cropReset();
        break;
    case 3:
        on_watermarkReset();
        break;
    default:
        break;
    }
}

void Ridezuzari::resetAll()
{
    on_effectReset();
    on_trimReset();
    on_cropReset();
    on_watermarkReset();
}

void Ridezuzari::setAudioMode()
{
    // The higher index goes first, because removing tab 2 would move tab 3 into its place.
    // removeTab() doesn't delete the page, so code that uses its controls goes on working.
    m_pUi->tabVideoEdit->removeTab(3);
    m_pUi->tabVideoEdit->removeTab(2);
    enableVideoEffect(false);
}

// The output volume isn't in this list: it depends on the audio stream, not on the picture, and
// Init() switches it separately.
void Ridezuzari::enableVideoEffect(bool on)
{
    const Ui::Ridezuzari& ui = *m_pUi;
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.sliderBrightness, ui.spxBrightness, ui.sliderContrast,
                                                           ui.spxContrast, ui.sliderSaturation, ui.spxSaturation,
                                                           ui.sliderHue, ui.spxHue, ui.chkDeinterlacing})
        widget->setEnabled(on);
}

bool Ridezuzari::eventFilter(QObject* watched, QEvent* event)
{
    // The first one to take the event ends the chain, and true keeps it from the watched widget.
    // What neither editor takes goes to QFrame.
    return m_pCrop->takesKey(watched, event) || m_pMark->takesKey(watched, event) ||
           QFrame::eventFilter(watched, event);
}

bool Ridezuzari::previewVolume(int& volume) const
{
    // The percentage is filled in also when the sound is off, so a host can keep both values and
    // hand them to setPreviewVolume() later.
    volume = m_pSound->percent();
    return m_pSound->isSoundOn();
}

void Ridezuzari::setPreviewVolume(bool soundOn, int volume)
{
    m_pSound->set(soundOn, volume);
}
