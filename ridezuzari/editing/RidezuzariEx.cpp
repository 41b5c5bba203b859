// The edit panel's structure: pages, loading a task, writing it back, change detection and Apply to All.

#include "ridezuzari/editing/RidezuzariEx.h"

#include "ridezuzari/editing/FfCropEditor.h"
#include "ridezuzari/editing/FfWatermarkEditor.h"
#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfMergedItem.h"
#include "ridezuzari/model/items/FfTrimItem.h"

#include "raziredu/ZyPreviewSound.h"

#include "raziredu/ZyVideoOperationViewer.h"

#include "framework/ZyMessageBox.h"

#include "ui_RidezuzariEx.h"

#include <QButtonGroup>
#include <QScopedValueRollback>

namespace {

/// The shared 3D controls fill the anaglyph list with these, translated in this panel's context; marked here so that
/// translators find them there.
[[maybe_unused]] const char* const AnaglyphTexts[] = {
    QT_TRANSLATE_NOOP("RidezuzariEx", "Red/cyan anaglyph, monochrome"),
    QT_TRANSLATE_NOOP("RidezuzariEx", "Red/cyan anaglyph, half color"),
    QT_TRANSLATE_NOOP("RidezuzariEx", "Red/cyan anaglyph, full color"),
    QT_TRANSLATE_NOOP("RidezuzariEx", "Red/cyan anaglyph, high quality Dubois"),
    QT_TRANSLATE_NOOP("RidezuzariEx", "Green/magenta anaglyph, monochrome"),
    QT_TRANSLATE_NOOP("RidezuzariEx", "Green/magenta anaglyph, half color"),
    QT_TRANSLATE_NOOP("RidezuzariEx", "Green/magenta anaglyph, full color"),
    QT_TRANSLATE_NOOP("RidezuzariEx", "Amber/blue anaglyph, monochrome"),
    QT_TRANSLATE_NOOP("RidezuzariEx", "Amber/blue anaglyph, half color"),
    QT_TRANSLATE_NOOP("RidezuzariEx", "Amber/blue anaglyph, full color"),
};

} // namespace

// The 3D, page and transport controls get their starting state before they are connected, so that
// no slot runs for it. The crop and watermark editors are made further down, each ahead of the
// connections that need it.
RidezuzariEx::RidezuzariEx(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::RidezuzariEx>()), m_pInput(std::make_unique<CIInput>())
{
    m_watermarkHelper.createTempPictureFile();
    ui->setupUi(this);
    // The widgets are given by position, so a new or moved one has to match the order of the
    // members in the type of m_3D.
    m_3D = {ui->chk3DEnable,   ui->radio3DAnaglyph, ui->cmb3DAnaglyph,  ui->radio3DSplitScreen,
            ui->radio3DSide,   ui->radio3DSideHalf, ui->radioTopBottom, ui->radioTopBottomHalf,
            ui->slider3DDepth, ui->spin3DDepth,     ui->chk3DSwitchLR};
    // The anaglyph list is filled here because the whole of fillComboBoxes() can't run until
    // m_pCrop exists further down.
    m_3D.fillAnaglyphs("RidezuzariEx");
    for (QSlider* slider : {static_cast<QSlider*>(ui->slider3DDepth), static_cast<QSlider*>(ui->sliderBrightness),
                            static_cast<QSlider*>(ui->sliderContrast), static_cast<QSlider*>(ui->sliderSaturation),
                            static_cast<QSlider*>(ui->sliderHue), static_cast<QSlider*>(ui->outputVolume)}) {
        slider->setTickPosition(QSlider::TicksAbove);
        slider->setTickInterval(25);
    }
    m_transport.add({ui->btnPlay, ui->btnPause, ui->btnStepFrame, ui->btnStop, nullptr, ui->playSeekingBar});
    m_transport.show(false, false, false);
    m_pSound = new ZyPreviewSound(ui->btnSpeakerOn, ui->btnSpeakerOff, ui->previewVolume, this,
                                  ZyPreviewSound::Clicks::LeftToOwner);
    for (QObject* watched : {static_cast<QObject*>(ui->frmOrgVideoViewer), static_cast<QObject*>(ui->frmOutVideoViewer),
                             static_cast<QObject*>(ui->edtWatermarkText)})
        watched->installEventFilter(this);
    // Radio buttons exclude each other within their group. With two groups, choosing a
    // side-by-side or top-bottom layout leaves the choice between anaglyph and split screen alone,
    // even where the buttons share a parent widget.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(ui->radio3DAnaglyph);
    kinds->addButton(ui->radio3DSplitScreen);
    auto* layouts = new QButtonGroup(this);
    for (QRadioButton* button : {ui->radio3DSideHalf, ui->radio3DSide, ui->radioTopBottomHalf, ui->radioTopBottom})
        layouts->addButton(button);
    set3DOutputSettings(0, 0, false);
    update3DUsability();
    ui->frmOrgVideoContainer->hide();
    ui->btnApplyToAll->hide();
    ui->cmbChildItem->hide();
    // showPage() also sets the checked page button and the buttons that depend on the page, so the
    // start goes through it as well instead of setting the stacked widget directly.
    showPage(ui->page3D);

    connect(ui->btn3D, &QToolButton::clicked, this, &RidezuzariEx::onShow3DPage);
    connect(ui->btnCrop, &QToolButton::clicked, this, &RidezuzariEx::onShowCropPage);
    connect(ui->btnEffect, &QToolButton::clicked, this, &RidezuzariEx::onShowEffectPage);
    connect(ui->btnWatermark, &QToolButton::clicked, this, &RidezuzariEx::onShowWatermarkPage);
    connect(ui->btnAudio, &QToolButton::clicked, this, &RidezuzariEx::onShowAudioPage);
    connect(ui->cmbChildItem, &QComboBox::currentIndexChanged, this, &RidezuzariEx::onPreviewChildItemChanged);
    connect(ui->btnPlay, &QToolButton::clicked, this, &RidezuzariEx::onBtnPlayClicked);
    connect(ui->btnPause, &QToolButton::clicked, this, &RidezuzariEx::onBtnPauseClicked);
    connect(ui->btnStepFrame, &QToolButton::clicked, this, &RidezuzariEx::onBtnStepFrameClicked);
    connect(ui->btnStop, &QToolButton::clicked, this, &RidezuzariEx::onBtnStopClicked);
    connect(ui->btnSpeakerOn, &QToolButton::clicked, this, &RidezuzariEx::onBtnSpeakerOnClicked);
    connect(ui->btnSpeakerOff, &QToolButton::clicked, this, &RidezuzariEx::onBtnSpeakerOffClicked);
    connect(m_pSound, &ZyPreviewSound::changed, this, &RidezuzariEx::onPreviewVolumeChanged);
    connect(ui->playSeekingBar, &QSlider::actionTriggered, this, &RidezuzariEx::onPlaySeekingBarPlayPosPreChanged);
    connect(ui->playSeekingBar, &QSlider::valueChanged, this, &RidezuzariEx::onPlaySeekingBarPlayPosChanged);

    connect(ui->chk3DEnable, &QCheckBox::stateChanged, this, &RidezuzariEx::on3DEnableStateChanged);
    // Moving from one kind to the other toggles both buttons, one off and one on, so the slot runs
    // twice for one choice. The same goes for the four layout buttons below.
    connect(ui->radio3DAnaglyph, &QRadioButton::toggled, this, &RidezuzariEx::on3DOutputTypeChanged);
    connect(ui->radio3DSplitScreen, &QRadioButton::toggled, this, &RidezuzariEx::on3DOutputTypeChanged);
    connect(ui->cmb3DAnaglyph, &QComboBox::currentIndexChanged, this, &RidezuzariEx::on3DSettingChanged);
    for (QRadioButton* button : {ui->radio3DSideHalf, ui->radio3DSide, ui->radioTopBottomHalf, ui->radioTopBottom})
        connect(button, &QRadioButton::toggled, this, &RidezuzariEx::on3DSettingChanged);
    connect(ui->chk3DSwitchLR, &QCheckBox::stateChanged, this, &RidezuzariEx::on3DSettingChanged);
    connect(ui->slider3DDepth, &QSlider::valueChanged, this, &RidezuzariEx::onSlider3DDepthChanged);
    connect(ui->spin3DDepth, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpin3DDepthChanged);

    // The editor is given m_bCropUpdating, the flag that marks changes made by the panel itself,
    // and 16 x 16 as the smallest crop, which is less than the other panel allows.
    m_pCrop = new FfCropEditor({ui->spinCropLeft, ui->spinCropTop, ui->spinCropWidth, ui->spinCropHeight,
                                ui->chkKeepAspectRatio, ui->cmbAspectRatioMode, ui->cmbZoomMode, ui->frmOrgVideoViewer},
                               QSize(16, 16), {m_bCropUpdating}, this);
    connect(ui->spinCropLeft, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinCropLeftChanged);
    connect(ui->spinCropTop, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinCropTopChanged);
    connect(ui->spinCropWidth, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinCropWidthChanged);
    connect(ui->spinCropHeight, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinCropHeightChanged);
    connect(ui->cmbZoomMode, &QComboBox::currentIndexChanged, this, &RidezuzariEx::onZoomModeCurrendIndexChanged);
    connect(ui->chkKeepAspectRatio, &QCheckBox::stateChanged, this, &RidezuzariEx::onKeepAspectRatioStateChanged);
    connect(ui->cmbAspectRatioMode, &QComboBox::currentIndexChanged, this,
            &RidezuzariEx::onAspectRatioModeCurrentIndexChanged);
    connect(ui->frmOrgVideoViewer, &ZyVideoOperationViewer::focusRectChanged, this,
            &RidezuzariEx::onOrgVideoFocusRectChanged);
    connect(m_pCrop, &FfCropEditor::cropChanged, this, &RidezuzariEx::onCropSettingChanged);
    // This connects a signal to a signal: a change of option is passed on to the host directly,
    // without going through onCropSettingChanged().
    connect(m_pCrop, &FfCropEditor::optionChanged, this, &RidezuzariEx::editSettingChanged);
    // This has to wait for m_pCrop, which fills the crop lists. The 3D list is already connected
    // by now, so the function holds back its slot with m_b3DUpdating.
    fillComboBoxes();

    connect(ui->sliderBrightness, &QSlider::valueChanged, this, &RidezuzariEx::onSliderBrightnessChanged);
    connect(ui->spinBrightness, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinBrightnessChanged);
    connect(ui->sliderContrast, &QSlider::valueChanged, this, &RidezuzariEx::onSliderContrastChanged);
    connect(ui->spinContrast, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinContrastChanged);
    connect(ui->sliderSaturation, &QSlider::valueChanged, this, &RidezuzariEx::onSliderSaturationChanged);
    connect(ui->spinSaturation, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinSaturationChanged);
    connect(ui->sliderHue, &QSlider::valueChanged, this, &RidezuzariEx::onSliderHueChanged);
    connect(ui->spinHue, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinHueChanged);
    connect(ui->chkDeinterlacing, &QCheckBox::stateChanged, this, &RidezuzariEx::onEffectSettingChanged);

    m_pMark = new FfWatermarkEditor({ui->chkWatermarkEnable, ui->radioWatermarkText, ui->radioWatermarkPic,
                                     ui->edtWatermarkText, ui->btnWatermarkTextFont, ui->btnWatermarkTextColor,
                                     ui->edtWatermarkPic, ui->btnWatermarkPicSel, ui->spinWatermarkLeft,
                                     ui->spinWatermarkTop, ui->spinWatermarkWidth, ui->spinWatermarkHeight,
                                     ui->spinWatermarkTransparent, ui->frmOutVideoViewer},
                                    {m_bMarkUpdating}, m_bKeepMarkArea, this);
    // Of the signals connected here, the state, toggled and value ones also fire when the code
    // sets a control. m_bMarkUpdating tells those changes from the user's.
    connect(ui->chkWatermarkEnable, &QCheckBox::stateChanged, this, &RidezuzariEx::onChkWatermarkEnableStateChanged);
    connect(ui->radioWatermarkText, &QRadioButton::toggled, this, &RidezuzariEx::onRadioWatermarkTextToggled);
    connect(ui->radioWatermarkPic, &QRadioButton::toggled, this, &RidezuzariEx::onRadioWatermarkPicToggled);
    connect(ui->edtWatermarkText, &QLineEdit::textEdited, this, &RidezuzariEx::onEdtWatermarkTextEdited);
    connect(ui->btnWatermarkTextFont, &QToolButton::clicked, this, &RidezuzariEx::onBtnWatermarkTextFontClicked);
    connect(ui->btnWatermarkTextColor, &QToolButton::clicked, this, &RidezuzariEx::onBtnWatermarkTextColorClicked);
    connect(ui->btnWatermarkPicSel, &QToolButton::clicked, this, &RidezuzariEx::onBtnWatermarkPicSelClicked);
    connect(ui->spinWatermarkLeft, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinWatermarkLeftChanged);
    connect(ui->spinWatermarkTop, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinWatermarkTopChanged);
    connect(ui->spinWatermarkWidth, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinWatermarkWidthChanged);
    connect(ui->spinWatermarkHeight, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinWatermarkHeightChanged);
    connect(ui->spinWatermarkTransparent, &QSpinBox::valueChanged, this,
            &RidezuzariEx::onSpinWatermarkTransparentChanged);
    connect(ui->frmOutVideoViewer, &ZyVideoOperationViewer::focusRectChanged, this,
            &RidezuzariEx::onOutVideoFocusRectChanged);
    connect(m_pMark, &FfWatermarkEditor::changed, this, &RidezuzariEx::onWatermarkSettingChanged);
    connect(ui->spinOutputVolume, &QSpinBox::valueChanged, this, &RidezuzariEx::onSpinOutputVolumeChanged);
    connect(ui->outputVolume, &QSlider::valueChanged, this, &RidezuzariEx::onSliderOutputVolumeChanged);
    connect(ui->btnApplyToAll, &QPushButton::clicked, this, &RidezuzariEx::onBtnApplyToAllClicked);
    connect(ui->btnRestoreDefaults, &QPushButton::clicked, this, &RidezuzariEx::onBtnRestoreDefaultsClicked);
    connect(&m_task, &FfItemTracker::lost, this, &RidezuzariEx::onTaskLost);
}

RidezuzariEx::~RidezuzariEx()
{
    // The preview goes before the picture file, since it may still be using the text picture that
    // the next line removes.
    stopAndReleasePreview();
    m_watermarkHelper.removeTempPictureFile();
}

void RidezuzariEx::fillComboBoxes()
{
    // A new language must not change what the lists show, nor through them the task's values.
    const QScopedValueRollback updating3D(m_b3DUpdating, true);
    // The choice is kept by its data because the texts change with the language. If the new list
    // lacks that value, findData() gives -1 and std::max makes it the first entry.
    const QVariant anaglyph = ui->cmb3DAnaglyph->currentData();
    m_3D.fillAnaglyphs("RidezuzariEx");
    ui->cmb3DAnaglyph->setCurrentIndex(anaglyph.isValid() ? std::max(ui->cmb3DAnaglyph->findData(anaglyph), 0) : 0);
    m_pCrop->fillLists({tr("Letterbox"), tr("Medium"), tr("Pan & Scan"), tr("Full"), tr("Original"), tr("Crop area")});
}

// Page changes go through here, so that the page, the checked button and the buttons that depend
// on the page stay in step. A null page changes nothing; setCurrentPage() counts on that for
// numbers out of range.
void RidezuzariEx::showPage(QWidget* page)
{
    if (!page)
        return;
    ui->stackedWidget->setCurrentWidget(page);
    // Each button is paired with its page, and the loop sets all five, so the old one comes off as
    // the new one goes on. pageNone is in no pair, so showing it leaves the five unchecked.
    const std::pair<QToolButton*, QWidget*> tabs[] = {{ui->btn3D, ui->page3D},
                                                      {ui->btnCrop, ui->pageCrop},
                                                      {ui->btnEffect, ui->pageEffect},
                                                      {ui->btnWatermark, ui->pageWatermark},
                                                      {ui->btnAudio, ui->pageAudio}};
    for (const auto& [button, shown] : tabs)
        button->setChecked(shown == page);
    // The source viewer is of use for cropping and for comparing an effect; on the other pages its
    // container is hidden.
    ui->frmOrgVideoContainer->setVisible(page == ui->pageCrop || page == ui->pageEffect);
    ui->btnApplyToAll->setVisible(page == ui->pageEffect || page == ui->pageWatermark);
    // A disabled page can still be the one shown, for instance when no task is loaded. Its buttons
    // follow it, so this must run again after the pages were enabled or disabled, even if the page
    // stays the same.
    ui->btnApplyToAll->setEnabled(page->isEnabled());
    ui->btnRestoreDefaults->setEnabled(page->isEnabled());
}

void RidezuzariEx::onShow3DPage()
{
    showPage(ui->page3D);
}

void RidezuzariEx::onShowCropPage()
{
    showPage(ui->pageCrop);
}

void RidezuzariEx::onShowEffectPage()
{
    showPage(ui->pageEffect);
}

void RidezuzariEx::onShowWatermarkPage()
{
    showPage(ui->pageWatermark);
}

void RidezuzariEx::onShowAudioPage()
{
    showPage(ui->pageAudio);
}

void RidezuzariEx::setCurrentPage(int page)
{
    // Page numbers start at 1, and the null in front makes the number the index: 2 gives pageCrop.
    // A number outside 1 to 5, such as the 0 from currentPage(), becomes null and leaves the page
    // as it is.
    QWidget* pages[] = {nullptr, ui->page3D, ui->pageCrop, ui->pageEffect, ui->pageWatermark, ui->pageAudio};
    showPage(page >= 1 && page <= 5 ? pages[page] : nullptr);
}

// The reverse of setCurrentPage(): the index in the table plus one, so pageEffect at index 2 gives
// 3. The empty page isn't in the table and gives 0.
int RidezuzariEx::currentPage() const
{
    const QWidget* current = ui->stackedWidget->currentWidget();
    const QWidget* pages[] = {ui->page3D, ui->pageCrop, ui->pageEffect, ui->pageWatermark, ui->pageAudio};
    for (int i = 0; i < 5; ++i) {
        if (pages[i] == current)
            return i + 1;
    }
    return 0;
}

bool RidezuzariEx::isPageEnabled(int page) const
{
    const QWidget* pages[] = {ui->page3D, ui->pageCrop, ui->pageEffect, ui->pageWatermark, ui->pageAudio};
    // This table has no null in front, hence the minus one: 3 reads index 2, pageEffect. The range
    // is tested first, so the index stays within the five entries.
    return page >= 1 && page <= 5 && pages[page - 1]->isEnabled();
}

void RidezuzariEx::updatePagesUsability(bool disableAll)
{
    // disableAll is tested first in the three conditions, which keeps the model from being used
    // when there is no task. A call with false needs a loaded task; refreshUi() makes it only
    // after a load that succeeded.
    const bool edit3D = !disableAll && m_task.model()->is3DEditCanPerformed(m_task.item());
    const bool video = !disableAll && m_task.model()->isVideoEditCanPerformed(m_task.item());
    const bool audio = !disableAll && m_task.model()->isAudioEditCanPerformed(m_task.item());
    ui->btn3D->setEnabled(edit3D);
    ui->page3D->setEnabled(edit3D);
    // One answer of the model covers Crop, Effect and Watermark, buttons and pages alike. They go
    // on and off together, while 3D and Audio have answers of their own.
    for (QWidget* widget : {static_cast<QWidget*>(ui->btnCrop), static_cast<QWidget*>(ui->btnEffect),
                            static_cast<QWidget*>(ui->btnWatermark), ui->pageCrop, ui->pageEffect, ui->pageWatermark})
        widget->setEnabled(video);
    ui->btnAudio->setEnabled(audio);
    ui->pageAudio->setEnabled(audio);
    QWidget* current = ui->stackedWidget->currentWidget();
    // The shown page is left only if it is disabled or the empty one. The first enabled page in
    // table order then takes its place: with 3D off and video on, a panel on the 3D page moves to
    // Crop. If nothing is enabled the page stays.
    if ((edit3D || video || audio) && (!current->isEnabled() || current == ui->pageNone)) {
        for (QWidget* page : {ui->page3D, ui->pageCrop, ui->pageEffect, ui->pageWatermark, ui->pageAudio}) {
            if (page->isEnabled()) {
                current = page;
                break;
            }
        }
    }
    // Called also when the page didn't change, because Apply to All and Restore Defaults take
    // their state from the page's new one.
    showPage(current);
}

bool RidezuzariEx::init(FfVideoModelItem* item)
{
    // Without a task in a model the panel is left empty.
    m_task.setItem(item && item->model() ? item : nullptr);
    // The output pointer belongs with the task just left, so the panel and the watermark editor
    // both drop it before anything is loaded. If the load fails, neither has an old record.
    m_pOutput = nullptr;
    m_pMark->forgetOutput();
    // -1 leaves the choice of input to resolveEditRecords(), which writes the one it took back
    // into this member.
    m_nChildIndex = -1;
    m_bViaChild = false;
    {
        // Clearing the list changes its current row, and the slot for that would try to load
        // another input. The guard is on again below while the list is filled and its row set.
        const QScopedValueRollback updating(m_bChildComboUpdating, true);
        ui->cmbChildItem->clear();
    }
    const bool ok = loadItemData(m_nChildIndex, m_bViaChild);
    // A load that succeeded means the tracker has a task, so item isn't null here. The list is
    // needed only for a task that is edited through one of its inputs.
    if (ok && m_bViaChild) {
        const QScopedValueRollback updating(m_bChildComboUpdating, true);
        for (int row = 0; row < item->itemCount(); ++row) {
            FfVideoModelItem* child = item->item(row);
            if (child->input()) {
                ui->cmbChildItem->addItem(child->name());
                ui->cmbChildItem->setItemData(ui->cmbChildItem->count() - 1, child->name(), Qt::ToolTipRole);
            }
        }
        ui->cmbChildItem->setCurrentIndex(m_nChildIndex);
    }
    // Done also after a failure, which empties the controls; without it they would go on showing
    // the task before.
    refreshUi(!ok);
    return ok;
}

void RidezuzariEx::onTaskLost()
{
    // The output record was the task's; the working copies are the panel's own and stay, unused.
    stopAndReleasePreview();
    // With no task the load fails at once, so this drops the output pointers, empties the list of
    // inputs and shows the cleared panel. The signal then lets the host ask again;
    // isParamsChanged() is false from here on.
    init(nullptr);
    emit editSettingChanged();
}

// Finds the records behind a task. A task with an input uses its own; a merged task or a merging
// trim uses those of one child, and childIndex goes in as a wish and comes out as the row used.
// The caller must pass a non-null item, and may use the pointers only after a true return, since
// some can be set on a false one.
bool RidezuzariEx::resolveEditRecords(FfVideoModelItem* item, int& childIndex, CIInput*& input, FfCropHelper*& crop,
                                      FfWatermarkHelper*& watermark, COOutput*& output, bool& viaChild) const
{
    viaChild = false;
    FfVideoModelItem* source = item;
    if (!item->input()) {
        const auto* trim = qobject_cast<const FfTrimItem*>(item);
        if (auto* merged = qobject_cast<FfMergedItem*>(item)) {
            // The call passes no array and takes just the returned count.
            const int inputs = merged->inputList(nullptr, 0);
            // An index in range is the user's choice and stays. Otherwise the first child with
            // video is looked for, which puts its row into childIndex, and row 0 is used if there
            // is none.
            if (childIndex < 0 || childIndex >= inputs) {
                if (!merged->firstVideoChild(childIndex))
                    childIndex = 0;
            }
            // A merged task without inputs ends with childIndex 0 and a count of 0. The source is
            // then null, the records stay null, and the last line returns false.
            source = childIndex < inputs ? merged->item(childIndex) : nullptr;
        } else if (trim && trim->m_bMerge) {
            if (childIndex < 0 || childIndex >= trim->itemCount())
                childIndex = 0;
            source = trim->item(childIndex);
        } else {
            // A task that has neither an input nor merged children offers nothing to edit.
            return false;
        }
        viaChild = true;
    }
    input = source ? source->input() : nullptr;
    crop = source ? source->ffCropHelper() : nullptr;
    watermark = source ? source->ffWatermarkHelper() : nullptr;
    // What the picture is made for: the task's output, or the merging task's for one of its rows.
    output = item->outputCount(false) > 0 ? item->output(0, false) : nullptr;
    FfVideoModelItem* parent = item->parentItem();
    // The parent's output is taken just for the two row types named here. Another kind of task
    // without an output fails the test below.
    if (!output && parent &&
        (item->itemType() == FfVideoModelItem::MediaInputType || item->itemType() == FfVideoModelItem::TrimMediaType))
        output = parent->output(0, false);
    // The panel needs the four together: three records to copy and an output to place the
    // watermark in.
    return input && crop && watermark && output;
}

// Copies the task's records into the panel's own. Both arguments are passed on to
// resolveEditRecords() and changed by it; init() and onPreviewChildItemChanged() pass the members
// themselves. On failure the old working copies stay, but m_pOutput is null if there was a task to
// look at.
bool RidezuzariEx::loadItemData(int& childIndex, bool& viaChild)
{
    if (!m_task.item() || !m_task.model())
        return false;
    m_pOutput = nullptr;
    CIInput* input = nullptr;
    FfCropHelper* crop = nullptr;
    FfWatermarkHelper* watermark = nullptr;
    COOutput* output = nullptr;
    if (!resolveEditRecords(m_task.item(), childIndex, input, crop, watermark, output, viaChild))
        return false;
    m_pOutput = output;
    *m_pInput = *input;
    // A length below ShortestTrim means that no trim is set, so the copy covers the whole
    // duration, and the seeking bar gets its usable range from that.
    if (m_pInput->trimLength < CIInput::ShortestTrim)
        m_pInput->trimLength = m_pInput->mediaInfo.duration;
    m_cropHelper = *crop;
    // The copied handle names the task's picture. It is dropped because the panel works on a
    // picture of its own, which is copied below.
    m_pInput->waterMark.file = {};
    // The fields are copied one by one to leave tempPictureFile out. The panel's own path must
    // stay, or editing the text would draw into the task's picture before the edits are applied.
    m_watermarkHelper.enabled = watermark->enabled;
    m_watermarkHelper.textMode = watermark->textMode;
    m_watermarkHelper.text = watermark->text;
    m_watermarkHelper.font = watermark->font;
    m_watermarkHelper.color = watermark->color;
    m_watermarkHelper.copyPictureFrom(*watermark);
    m_watermarkHelper.pictureFile = watermark->pictureFile;
    // These four are fractions of the frame, not pixels, so they go along with the area worked out
    // below.
    m_watermarkHelper.x = watermark->x;
    m_watermarkHelper.y = watermark->y;
    m_watermarkHelper.width = watermark->width;
    m_watermarkHelper.height = watermark->height;
    // The watermark is placed in the output's frame, or the source's for sound alone.
    const bool audioOnly = m_pOutput->audioOnly == 1;
    m_nMarkAreaWidth = audioOnly ? m_pInput->mediaInfo.width : m_pOutput->width;
    m_nMarkAreaHeight = audioOnly ? m_pInput->mediaInfo.height : m_pOutput->height;
    m_pMark->load(m_pInput.get(), &m_watermarkHelper, m_pOutput, QSize(m_nMarkAreaWidth, m_nMarkAreaHeight));
    m_pMark->activateFile();
    return true;
}

// Fills the controls from the working copies, or empties them when clear is set. It loads nothing
// from the task itself, so loadItemData() has to run first.
void RidezuzariEx::refreshUi(bool clear)
{
    if (clear) {
        updatePagesUsability(true);
        updateOriginalInfo(nullptr);
        updateOutputInfo(nullptr, nullptr);
        ui->cmbChildItem->hide();
        ui->btnPlay->setEnabled(false);
        ui->playSeekingBar->setRange(0, 1);
        ui->playSeekingBar->setUsableRange(0, 0);
        ui->playSeekingBar->setValue(0);
        ui->playSeekingBar->setEnabled(false);
        updatePlayPosition(0, 0);
        // A zone or still picture of the last task would otherwise stay in the viewers.
        for (ZyVideoOperationViewer* viewer : {ui->frmOrgVideoViewer, ui->frmOutVideoViewer}) {
            viewer->setShowFocusZone(false);
            viewer->setShowStaticPicture(false, {});
        }
        return;
    }
    updatePagesUsability(false);
    updateOriginalInfo(m_bViaChild ? nullptr : m_pInput.get());
    updateOutputInfo(m_pInput.get(), m_pOutput);
    ui->cmbChildItem->setVisible(m_bViaChild);
    ui->btnPlay->setEnabled(true);
    const int duration = int(m_pInput->mediaInfo.duration);
    const int start = int(m_pInput->trimStart);
    ui->playSeekingBar->setRange(0, duration);
    // The bar spans the whole source, but only the trimmed part can be used. A duration of 120
    // with a start of 30 and a length of 60 gives a range of 0 to 120, a usable part from 30 to 90
    // and a position of 30.
    ui->playSeekingBar->setUsableRange(start, int(m_pInput->trimStart + m_pInput->trimLength));
    ui->playSeekingBar->setValue(start);
    updatePlayPosition(start, duration);
    ui->playSeekingBar->setEnabled(false);
    // The 3D controls take the code that stereo::outputOf() reads from the record.
    // isParamsChanged() compares codes from the same function, so showing a task doesn't count as
    // a change.
    set3DOutputSettings(stereo::outputOf(*m_pInput), m_pInput->video3D.depth, m_pInput->video3D.switchLR != 0);
    m_pCrop->load(m_pInput.get(), &m_cropHelper);
    loadEffectPage();
    m_pMark->load(m_pInput.get(), &m_watermarkHelper, m_pOutput, QSize(m_nMarkAreaWidth, m_nMarkAreaHeight));
    loadAudioPage();
    setupViewers();
}

// Hands the working copies to the task with a mask of the parts that count. A part is in the mask
// only if its page is enabled, so what can't be edited for this kind of task isn't offered for
// writing.
bool RidezuzariEx::applyToItem()
{
    if (!m_task.model() || !m_task.item() || !m_task.model()->isItemValid(m_task.item()))
        return false;
    // The mask is built in a copy, so the partMask of the working record stays as it was.
    CIInput edited = *m_pInput;
    edited.partMask = 0;
    if (ui->page3D->isEnabled())
        edited.partMask |= CIInput::Video3DPart;
    if (ui->pageCrop->isEnabled())
        edited.partMask |= CIInput::CropPart;
    // Effect and Audio share a part because the volume lies in the effect record. For a source
    // with sound alone, the Audio page by itself sets EffectPart.
    if (ui->pageEffect->isEnabled() || ui->pageAudio->isEnabled())
        edited.partMask |= CIInput::EffectPart;
    if (ui->pageWatermark->isEnabled()) {
        edited.partMask |= CIInput::WaterMarkPart;
        // The user moves the watermark in pixels, but the task's record also keeps it as
        // fractions, so these are brought up to date before the helper is handed over.
        m_pMark->updateFractions();
    }
    return m_task.item()->updateInputData(&edited, &m_cropHelper, &m_watermarkHelper);
}

// Compares the working copies with the task page by page, skipping disabled pages just as
// applyToItem() leaves them out. The records are looked up anew for each call, so no pointer to
// them has to be kept.
bool RidezuzariEx::isParamsChanged()
{
    if (!m_task.model() || !m_task.item() || !m_task.model()->isItemValid(m_task.item()))
        return false;
    CIInput* stored = nullptr;
    FfCropHelper* crop = nullptr;
    FfWatermarkHelper* mark = nullptr;
    COOutput* output = nullptr;
    bool viaChild = false;
    // resolveEditRecords() may change the index it is given. It gets a copy here, so that asking
    // for changes can't move the panel to another input.
    int child = m_nChildIndex;
    if (!resolveEditRecords(m_task.item(), child, stored, crop, mark, output, viaChild))
        return false;
    const CIInput& now = *m_pInput;
    if (ui->page3D->isEnabled() &&
        (stereo::outputOf(now) != stereo::outputOf(*stored) || now.video3D.depth != stored->video3D.depth ||
         now.video3D.switchLR != stored->video3D.switchLR))
        return true;
    if (ui->pageCrop->isEnabled()) {
        const CICrop &a = now.crop, &b = stored->crop;
        // The ratio mode is compared only while the ratio is kept, since it has no effect
        // otherwise.
        if (a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height ||
            now.zoomMode != stored->zoomMode || m_cropHelper.keepAspectRatio != crop->keepAspectRatio ||
            (m_cropHelper.keepAspectRatio && m_cropHelper.aspectRatioMode != crop->aspectRatioMode))
            return true;
    }
    if (ui->pageEffect->isEnabled()) {
        const CIEffect &a = now.effect, &b = stored->effect;
        // The volume lies in the same record but belongs to the Audio page, so it is left to the
        // last line.
        if (a.brightness != b.brightness || a.contrast != b.contrast || a.hue != b.hue ||
            a.saturation != b.saturation || a.deinterlace != b.deinterlace)
            return true;
    }
    if (ui->pageWatermark->isEnabled()) {
        const AVWaterMark &a = now.waterMark, &b = stored->waterMark;
        if (m_watermarkHelper.enabled != mark->enabled || a.left != b.left || a.top != b.top || a.width != b.width ||
            a.height != b.height || a.transparency != b.transparency)
            return true;
        // The content counts only while the watermark is on, and then just that of the mode in
        // use: a new font is no change while a picture is chosen. Place and transparency were
        // compared above whether it is on or off.
        if (m_watermarkHelper.enabled &&
            (m_watermarkHelper.textMode != mark->textMode ||
             (!m_watermarkHelper.textMode && m_watermarkHelper.pictureFile != mark->pictureFile) ||
             (m_watermarkHelper.textMode &&
              (m_watermarkHelper.text != mark->text || m_watermarkHelper.font != mark->font ||
               m_watermarkHelper.color != mark->color))))
            return true;
    }
    return ui->pageAudio->isEnabled() && now.effect.volume != stored->effect.volume;
}

void RidezuzariEx::onBtnApplyToAllClicked()
{
    QWidget* page = ui->stackedWidget->currentWidget();
    if (!m_task.model() || !page || !page->isEnabled())
        return;
    if (ZyMessageBox::question(this, tr("Edit"), tr("Are you sure you want to apply the settings to all items?"),
                               ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes,
                               ZyMessageBox::Cancel) != ZyMessageBox::Yes)
        return;
    // These are the two pages on which showPage() shows the button. What is applied comes from the
    // working copies, so edits not yet written to the current task are included.
    if (page == ui->pageEffect) {
        m_task.model()->applyEffect2All(m_pInput.get(), false);
    } else if (page == ui->pageWatermark) {
        // Other tasks can have outputs of other sizes, so the place has to be handed on as
        // fractions: a mark a quarter of the way across 1280 starts at 320, and at 480 in a width
        // of 1920.
        m_pMark->updateFractions();
        m_task.model()->applyWatermark2All(m_pInput.get(), &m_watermarkHelper);
    } else {
        return;
    }
    emit editSettingChanged();
}

void RidezuzariEx::onBtnRestoreDefaultsClicked()
{
    // This resets the page shown and nothing else; onAllSettingReset() is the one for the whole
    // panel.
    QWidget* page = ui->stackedWidget->currentWidget();
    if (!page->isEnabled())
        return;
    if (page == ui->page3D)
        on3DSettingReset();
    else if (page == ui->pageCrop)
        onCropSettingReset();
    else if (page == ui->pageEffect)
        onEffectSettingReset();
    else if (page == ui->pageWatermark)
        onWatermarkSettingReset();
    else if (page == ui->pageAudio)
        onAudioSettingReset();
}

// Disabled pages are left out here too. isParamsChanged() and applyToItem() skip them, so a reset
// there would change values that don't count for this task.
void RidezuzariEx::onAllSettingReset()
{
    if (ui->page3D->isEnabled())
        on3DSettingReset();
    if (ui->pageCrop->isEnabled())
        onCropSettingReset();
    if (ui->pageEffect->isEnabled())
        onEffectSettingReset();
    if (ui->pageWatermark->isEnabled())
        onWatermarkSettingReset();
    if (ui->pageAudio->isEnabled())
        onAudioSettingReset();
}

void RidezuzariEx::onPreviewChildItemChanged(int row)
{
    // The row also changes while init() clears and fills the list, which m_bChildComboUpdating
    // marks. Choosing the input already loaded must do nothing, as a reload would throw away its
    // edits.
    if (m_bChildComboUpdating || !m_bViaChild || row == m_nChildIndex)
        return;
    int depth = 0;
    bool swap = false;
    // Read from the controls before loading, because loadItemData() overwrites the whole input
    // record, its 3D part included.
    const int code = get3DOutputSettings(depth, swap);
    // The preview plays the input being left, so it ends before the working copies change under
    // it.
    stopAndReleasePreview();
    m_nChildIndex = row;
    const bool ok = loadItemData(m_nChildIndex, m_bViaChild);
    // The 3D choice on the page is the task's, whichever input shows it.
    m_pInput->video3D.outputType = code;
    m_pInput->video3D.depth = depth;
    m_pInput->video3D.switchLR = swap ? 1 : 0;
    // The bit in the mask follows the code: 0 clears it and another code sets it, with the other
    // bits untouched. This must come before refreshUi(), which fills the 3D page from the record.
    if (code != 0)
        m_pInput->partMask |= CIInput::Video3DPart;
    else
        m_pInput->partMask &= ~CIInput::Video3DPart;
    refreshUi(!ok);
}

void RidezuzariEx::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The generated function replaces the form's texts, so the lists and the two info texts
        // that the code makes itself are built again after it.
        ui->retranslateUi(this);
        fillComboBoxes();
        updateOriginalInfo(m_bViaChild ? nullptr : m_pInput.get());
        // m_pInput is allocated in the constructor and stays non-null, so it can't show whether a
        // task is loaded. The tracker decides that instead.
        updateOutputInfo(m_task.item() ? m_pInput.get() : nullptr, m_pOutput);
    }
}
