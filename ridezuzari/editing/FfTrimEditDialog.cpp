// The clip dialog's structure: set-up, loading a source or trim task, change detection with the save question, and
// building the trim task of the segments.

#include "ridezuzari/editing/FfTrimEditDialog.h"

#include "ridezuzari/editing/EngineLog.h"
#include "ridezuzari/editing/FfTrimPieceListView.h"
#include "ridezuzari/editing/FfTrimPieceWidget.h"
#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfTrimItem.h"
#include "ridezuzari/model/items/FfTrimMediaItem.h"

#include "raziredu/ZyPreviewSound.h"

#include "framework/Framework.h"
#include "framework/ZyResourceMgr.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_FfTrimEditDialog.h"

#include <QCloseEvent>
#include <QTimer>

// Only builds and connects the controls; init() brings the task, and postDialogInit() the preview.
FfTrimEditDialog::FfTrimEditDialog(QWidget* parent)
    : ZyDialogBase(parent), m_pUi(std::make_unique<Ui::FfTrimEditDialog>()), m_pInput(std::make_unique<CIInput>())
{
    m_pUi->setupUi(this);
    Framework::customStyleNoEtchWin8(m_pUi->zyDialogExClient);
    m_pUi->frmTrimPieceList->retranslateUi();
    m_pSound = new ZyPreviewSound(m_pUi->btnSpeakerOn, m_pUi->btnSpeakerOff, m_pUi->previewVolume, this,
                                  ZyPreviewSound::Clicks::LeftToOwner);

    enginelog::open(m_logFile, "trim_log.txt");

    const Ui::FfTrimEditDialog& ui = *m_pUi;
    m_transport.add({ui.btnPlay, ui.btnPause, ui.btnStepFrame, ui.btnStop, ui.btnPlayTrim});
    m_transport.show(false, false, false);
    connect(ui.btnPlay, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPlayClicked);
    connect(ui.btnPause, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPauseClicked);
    connect(ui.btnStepFrame, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnStepFrameClicked);
    connect(ui.btnPlayTrim, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPlayTrimClicked);
    connect(ui.btnStop, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnStopClicked);
    connect(ui.btnTrimStart, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnTrimStartClicked);
    connect(ui.btnTrimEnd, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnTrimEndClicked);
    connect(ui.trimSeekingBar, &ZyTrimSeekingBar::trimStartChanged, this,
            &FfTrimEditDialog::onTrimSeekingBarTrimStartChanged);
    connect(ui.trimSeekingBar, &ZyTrimSeekingBar::trimEndChanged, this,
            &FfTrimEditDialog::onTrimSeekingBarTrimEndChanged);
    connect(ui.btnPieceNew, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceNewClicked);
    connect(ui.btnPieceNew2, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceNewClicked);
    connect(ui.btnPieceSplit, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceSplitClicked);
    connect(ui.btnPieceRemove, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceRemoveClicked);
    connect(ui.btnPieceMoveUp, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceMoveUpClicked);
    connect(ui.btnPieceMoveDown, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceMoveDownClicked);
    connect(ui.btnSpeakerOn, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnSpeakerOnClicked);
    connect(ui.btnSpeakerOff, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnSpeakerOffClicked);
    connect(m_pSound, &ZyPreviewSound::changed, this, &FfTrimEditDialog::onPreviewVolumeChanged);
    connect(ui.trimSeekingBar, &QSlider::actionTriggered, this, &FfTrimEditDialog::onTrimSeekingBarPlayPosPreChanged);
    connect(ui.trimSeekingBar, &QSlider::valueChanged, this, &FfTrimEditDialog::onTrimSeekingBarPlayPosChanged);
    connect(ui.frmTrimPieceList, &FfTrimPieceListView::currentItemChanged, this,
            &FfTrimEditDialog::onCurrentItemChanged);
    // accept() just ends the dialog; the rows stay in the list for createNewTrimItem() to read
    // afterwards.
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &FfTrimEditDialog::reject);
    // init() sets one of the two trackers, so either may be the one to report the loss.
    connect(&m_editTrim, &FfItemTracker::lost, this, &FfTrimEditDialog::onTaskLost);
    connect(&m_editSrc, &FfItemTracker::lost, this, &FfTrimEditDialog::onTaskLost);
    postCreateDerivedDialog(true, false, nullptr);
}

FfTrimEditDialog::~FfTrimEditDialog()
{
    // Closed first, so enginelog::append() drops any text for this file that comes while the
    // preview shuts down.
    m_logFile.close();
    uninitFfPreview();
}

bool FfTrimEditDialog::hasVideo() const
{
    return m_pInput->mediaInfo.videoCount != 0;
}

// The cast drops any fraction, as the dialog cuts in whole seconds.
int FfTrimEditDialog::duration() const
{
    return int(m_pInput->mediaInfo.duration);
}

// A length below ShortestTrim counts as no trim, and the first segment then runs from trimStart to
// the end of the source. Otherwise start 10 and length 20 give 30.
int FfTrimEditDialog::sourceTrimEnd() const
{
    return m_pInput->trimLength >= CIInput::ShortestTrim ? int(m_pInput->trimStart + m_pInput->trimLength) : duration();
}

int FfTrimEditDialog::progress() const
{
    int position = 0;
    if (m_pPreview)
        m_pPreview->GetProgress(&position);
    return position;
}

// Goes one of two ways: a trim task or its segment fills the list with one row per existing
// segment, and another task with an input gives one row with no segment behind it. That link is
// what isModified() and createNewTrimItem() later go by to tell old rows from new ones.
bool FfTrimEditDialog::init(const QModelIndex& index)
{
    auto* model = qobject_cast<FfVideoModel*>(const_cast<QAbstractItemModel*>(index.model()));
    FfVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    // A disc row or a merged task has no single source to cut.
    if (!item || (!qobject_cast<FfTrimItem*>(item) && !qobject_cast<FfTrimItem*>(item->parentItem()) && !item->input()))
        return false;
    m_pModel = model;
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    FfTrimPieceWidget* select = nullptr;
    const int type = item->itemType();
    if (type == FfVideoModelItem::TrimType || type == FfVideoModelItem::TrimMediaType) {
        auto* trim = qobject_cast<FfTrimItem*>(type == FfVideoModelItem::TrimType ? item : item->parentItem());
        if (!trim)
            return false;
        m_editTrim.setItem(trim);
        // A trim task opens at its first segment, a segment at its own row.
        const int selectRow = type == FfVideoModelItem::TrimType ? 0 : trim->itemIndex(item);
        *m_pInput = *trim->sourceInput();
        for (int row = 0; row < trim->itemCount(); ++row) {
            FfVideoModelItem* piece = trim->item(row);
            const CIInput& record = *piece->input();
            // The whole-second casts here and in isModified() must match, or an untouched row
            // could count as changed.
            FfTrimPieceWidget* added = list.appendItem(int(record.mediaInfo.duration), int(record.trimStart),
                                                       int(record.trimStart + record.trimLength), 1, piece);
            added->setThumbnail(piece->thumbnail(), true);
            if (row == selectRow)
                select = added;
        }
        m_pUi->chkMerge->setChecked(trim->m_bMerge);
    } else {
        m_editSrc.setItem(item);
        *m_pInput = *item->input();
        select = list.appendItem(duration(), int(m_pInput->trimStart), sourceTrimEnd(), 1, nullptr);
        // Marked as not valid, so that createNewTrimItem() falls back on the model's stock picture
        // if no frame arrives.
        select->setThumbnail(placeholderThumbnail(), false);
        m_pThumbPending = select;
    }
    m_pUi->trimSeekingBar->setRange(0, duration());
    m_pUi->trimSeekingBar->setTrimStartEnd(0, duration(), 1);
    updatePlayPosition(0, duration());
    m_transport.show(false, false, hasVideo());
    // A source without video has no frame to show, so a still picture stands in.
    if (!hasVideo()) {
        const QString picture = ZyResourceMgr::instance()->previewAudioPicturePath("audiopreview_clip.png");
        m_pUi->wdgOrgVideo->setShowStaticPicture(true, picture);
    }
    // Runs from the event loop, after init() has returned; with `this` as context it is dropped if
    // the dialog goes first.
    QTimer::singleShot(1, this, &FfTrimEditDialog::postDialogInit);
    // Parked here for postDialogInit(), which makes the list select it.
    m_pCurPiece = select;
    updatePiecesInfo();
    return true;
}

void FfTrimEditDialog::postDialogInit()
{
    initFfPreview();
    // Emptied before the list selects the row, so that onCurrentItemChanged() doesn't find it as
    // the current one already.
    FfTrimPieceWidget* select = std::exchange(m_pCurPiece, nullptr);
    m_pUi->frmTrimPieceList->setCurrentItem(select);
}

namespace {

/// The 3D output of `from`, with whether it is on.
void take3D(CIInput& to, const CIInput& from)
{
    to.video3D.outputType = from.video3D.outputType;
    to.video3D.depth = from.video3D.depth;
    to.video3D.switchLR = from.video3D.switchLR;
    // Replaces only the 3D bits; whatever else is switched on in `to` stays as it was.
    to.partMask = (to.partMask & ~CIInput::Video3DPart) | (from.partMask & CIInput::Video3DPart);
}

} // namespace

void FfTrimEditDialog::onTaskLost()
{
    // Set before anything is taken down, so that isModified() and createNewTrimItem() turn away
    // from here on.
    m_bTaskLost = true;
    uninitFfPreview();
    // With the preview gone, no seek can fill this row any more.
    m_pThumbPending = nullptr;
    m_bPlaySection = false;
    m_transport.show(false, false, false);
    // Only the way out is left.
    for (QWidget* part : {static_cast<QWidget*>(m_pUi->frmPlayControls),
                          static_cast<QWidget*>(m_pUi->frmTrimListContainer), static_cast<QWidget*>(m_pUi->chkMerge)})
        part->setEnabled(false);
}

int FfTrimEditDialog::currentSelItemIndex() const
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    return list.itemIndex(list.currentItem());
}

// A new task counts as changed once it merges, has other than one row, or its row has left the
// range that init() gave it; with checkContent false it counts even untouched. An edited task is
// compared in full whatever checkContent says. A lost task comes before both and counts as
// unchanged.
bool FfTrimEditDialog::isModified(bool checkContent) const
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    const bool merge = m_pUi->chkMerge->isChecked();
    if (m_bTaskLost)
        return false;
    const auto* trim = qobject_cast<const FfTrimItem*>(m_editTrim.item());
    if (!trim) {
        if (merge || !checkContent || list.itemCount() != 1)
            return true;
        return list.item(0)->trimStart() != int(m_pInput->trimStart) || list.item(0)->trimEnd() != sourceTrimEnd();
    }
    if (merge != trim->m_bMerge || list.itemCount() != trim->itemCount())
        return true;
    // The counts are equal here, so one index serves both lists.
    for (int i = 0; i < list.itemCount(); ++i) {
        const FfTrimPieceWidget* row = list.item(i);
        FfVideoModelItem* segment = trim->item(i);
        // Catches new rows and a changed order: if segments A and B swap, row 0 holds B where the
        // task has A.
        if (!row->pieceItem() || row->pieceItem() != segment)
            return true;
        const CIInput& record = *segment->input();
        if (row->trimStart() != int(record.trimStart) || row->trimEnd() != int(record.trimStart + record.trimLength))
            return true;
    }
    return false;
}

// No stands for nothing to save, so leaving without a change raises no question. checkContent is
// true here, because a new task that still has its first range is nothing to save.
QDialogButtonBox::StandardButton FfTrimEditDialog::querySavingModification()
{
    if (!isModified(true))
        return QDialogButtonBox::No;
    return askSaveChanges(tr("Clip"), tr("You have changed some settings, do you want to save?"));
}

void FfTrimEditDialog::reject()
{
    leaveWithAnswer(querySavingModification());
}

void FfTrimEditDialog::closeEvent(QCloseEvent* event)
{
    closeWithAnswer(event, querySavingModification());
}

// The form's retranslateUi() puts the form's own texts back, so the labels that depend on the
// segments and the position are written again after it.
void FfTrimEditDialog::retranslateUi()
{
    m_pUi->retranslateUi(this);
    m_pUi->frmTrimPieceList->retranslateUi();
    updatePiecesInfo();
    updateTrimRangeLabel();
    updatePlayPosition(m_pUi->trimSeekingBar->value(), duration());
}

// Qt sends LanguageChange to widgets when a translator is installed or removed.
void FfTrimEditDialog::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Builds a whole new trim task even when editing, for the host to swap in. Row by row, a segment
// starts from the old segment behind the row, else from the new trim task, or from the source when
// no trim task is being edited.
bool FfTrimEditDialog::createNewTrimItem(FfVideoModelItem** out, bool& isEdit, const QModelIndex& profileIndex)
{
    // m_pModel is null before init() and again once the model is destroyed. On failure `*out` is
    // left as it was.
    if (!out || *out || !m_pModel || m_bTaskLost)
        return false;
    const bool merge = m_pUi->chkMerge->isChecked();
    auto* edited = qobject_cast<FfTrimItem*>(m_editTrim.item());
    FfVideoModelItem* source = m_editSrc.item();
    const bool wasMerged = edited && edited->m_bMerge;
    isEdit = edited != nullptr;
    auto* trim = new FfTrimItem(m_pModel, nullptr);
    const bool made = edited ? trim->initFromTrimItem(edited, merge, merge && wasMerged, profileIndex)
                             : trim->initFromSourceItem(source, merge, profileIndex);
    // Not handed out yet, so a task that failed to initialise is deleted here.
    if (!made) {
        delete trim;
        return false;
    }
    trim->setThumbnail(merge ? m_pModel->imgThumbTrimMergeImage() : m_pModel->imgThumbTrimImage());
    trim->setDecorationThumbnail(merge ? m_pModel->imgThumbTrimMergeImageSmall() : m_pModel->imgThumbTrimImageSmall());
    // A merging trim task that stays one keeps its output, and with it its 3D: every segment, old or new, converts
    // into that output with the trim task's 3D.
    const bool keepsOutput = merge && wasMerged;
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    for (int i = 0; i < list.itemCount(); ++i) {
        const FfTrimPieceWidget* row = list.item(i);
        auto* segment = new FfTrimMediaItem(m_pModel, trim);
        segment->setParentItem(trim);
        const double start = row->trimStart(), end = row->trimEnd();
        // The flag `!merge && !wasMerged` is true only for a task that had separate segments and
        // keeps them; switching chkMerge either way makes it false, as does staying merged.
        if (auto* piece = qobject_cast<FfTrimMediaItem*>(row->pieceItem()); edited && piece)
            segment->initFromTrimPiece(piece, start, end, !merge && !wasMerged, profileIndex);
        else if (edited)
            segment->initFromTrimItem(trim, start, end, profileIndex);
        else
            segment->initFromSourceItem(source, start, end, profileIndex);
        // Comes after the segment's init call, so that the trim task's 3D is what remains in the
        // record.
        if (keepsOutput)
            take3D(*segment->input(), *trim->sourceInput());
        // A source without video gets the audio picture whatever the row shows; a row still on its
        // placeholder gets the video one.
        if (!hasVideo()) {
            segment->setThumbnail(m_pModel->imgThumbAudioImage());
            segment->setDecorationThumbnail(m_pModel->imgThumbAudioImageSmall());
        } else if (row->isThumbnailValid()) {
            segment->setThumbnail(row->thumbnail());
            segment->setDecorationThumbnail(row->thumbnail());
        } else {
            segment->setThumbnail(m_pModel->imgThumbVideoImage());
            segment->setDecorationThumbnail(m_pModel->imgThumbVideoImageSmall());
        }
        // Appended in list order, so the order of the rows becomes the task's, which isModified()
        // compares at the next edit.
        trim->appendItem(segment);
    }
    *out = trim;
    return true;
}
