// The clip dialog's segments: the current row's trim marks, from the buttons, the bar's handles and the row's own
// editors, and the list's buttons that add, split, remove and move rows.

#include "ridezuzari/editing/FfTrimEditDialog.h"

#include "ridezuzari/editing/FfTrimPieceListView.h"
#include "ridezuzari/editing/FfTrimPieceWidget.h"
#include "ridezuzari/model/FfVideoModel.h"

#include "raziredu/ZyClockText.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_FfTrimEditDialog.h"

#include <QKeyEvent>

namespace {

/// The shortest segment, in seconds, wherever its ends are set.
constexpr int ShortestSegment = 1;

} // namespace

// With no current row the labels keep their last text.
void FfTrimEditDialog::updateTrimRangeLabel()
{
    if (FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem()) {
        m_pUi->labelTrimStart->setText(zyClockText(row->trimStart()));
        m_pUi->labelTrimEnd->setText(zyClockText(row->trimEnd()));
    }
}

void FfTrimEditDialog::updatePiecesInfo()
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    m_pUi->labelPiecesInfo->setText(
        tr("%1 Segment(s) / Total Duration %2").arg(list.itemCount()).arg(zyClockText(list.totalDuration())));
}

// Decides what the trim and split buttons may do at a position. For a row from 10 to 20, split
// needs 11 to 19, so that both sides keep a second. At 5 only the start can be set, at 25 only the
// end, and at 10 only the end, as the start is there already.
void FfTrimEditDialog::updateBtnTrimStartEndState(int position)
{
    const FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!row)
        return;
    const int start = row->trimStart(), end = row->trimEnd();
    m_pUi->btnPieceSplit->setEnabled(!m_bPlaySection && position - start >= 1 && end - position >= 1);
    m_pUi->btnTrimStart->setEnabled(position < end && position != start);
    m_pUi->btnTrimEnd->setEnabled(position > start && position != end);
}

void FfTrimEditDialog::updatePieceCtrlButtonState()
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    const int count = list.itemCount(), index = list.itemIndex(list.currentItem());
    const bool free = !m_bPlaySection;
    m_pUi->btnPieceNew->setEnabled(free);
    m_pUi->btnPieceNew2->setEnabled(free);
    // The last remaining row cannot be removed. onBtnPieceRemoveClicked relies on this state for
    // the Delete key too.
    m_pUi->btnPieceRemove->setEnabled(free && count > 1);
    m_pUi->btnPieceMoveUp->setEnabled(free && count >= 2 && index > 0);
    // Without a current row the index is -1. The test for moving up refuses that anyway, but here
    // it needs its own test, since -1 is less than count - 1.
    m_pUi->btnPieceMoveDown->setEnabled(free && count >= 2 && index >= 0 && index < count - 1);
}

void FfTrimEditDialog::onCurrentItemChanged(FfTrimPieceWidget* row)
{
    if (row == m_pCurPiece)
        return;
    // The old row is still alive here when it is being removed, because removeItem selects the
    // neighbour before it deletes the row.
    if (m_pCurPiece) {
        disconnect(m_pCurPiece, &FfTrimPieceWidget::trimStartChanged, this,
                   &FfTrimEditDialog::onCurSelPieceWdgTrimStartChanged);
        disconnect(m_pCurPiece, &FfTrimPieceWidget::trimEndChanged, this,
                   &FfTrimEditDialog::onCurSelPieceWdgTrimEndChanged);
    }
    // A section belongs to the row it was started for. If it went on, onProgressChanged would
    // measure its end against the new row.
    if (m_bPlaySection && m_pPreview)
        m_pPreview->Stop();
    m_pCurPiece = row;
    if (!row) {
        updatePieceCtrlButtonState();
        return;
    }
    m_pUi->trimSeekingBar->setTrimStartEnd(row->trimStart(), row->trimEnd(), 1);
    updateBtnTrimStartEndState(progress());
    updateTrimRangeLabel();
    // Only the current row's edits reach the dialog, so these two connections move along with the
    // selection.
    connect(row, &FfTrimPieceWidget::trimStartChanged, this, &FfTrimEditDialog::onCurSelPieceWdgTrimStartChanged);
    connect(row, &FfTrimPieceWidget::trimEndChanged, this, &FfTrimEditDialog::onCurSelPieceWdgTrimEndChanged);
    updatePieceCtrlButtonState();
}

// The common path of a new start from the button, the bar or the row's editor. The caller makes
// sure that there is a current row and that the value leaves it long enough. The row stores the
// value without emitting trimStartChanged, so the change does not come round again; if its own
// editor made the change, the row has the value already and returns at once.
void FfTrimEditDialog::takeStart(int start, bool seek)
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    row->onTrimStartChanged(start);
    updateBtnTrimStartEndState(start);
    updateTrimRangeLabel();
    m_pUi->trimSeekingBar->onTrimStartChanged(start);
    updatePiecesInfo();
    if (!seek || !m_pPreview)
        return;
    // The test also does work: it copies the picture of another row with the same start, and then
    // a plain seek is enough. Otherwise the row travels as the cookie, and onSeekDone marks it to
    // receive the frame.
    if (hasVideo() && !retrieveThumbnailFromOtherPiece(row))
        m_pPreview->SeekPosWithCookie(start, row);
    else
        m_pPreview->SeekPos(start);
}

// The counterpart of takeStart. It leaves the thumbnail alone, as that shows the start, and it
// does not seek; callers that need the frame at the end seek afterwards.
void FfTrimEditDialog::takeEnd(int end)
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    row->onTrimEndChanged(end);
    updateBtnTrimStartEndState(end);
    updateTrimRangeLabel();
    m_pUi->trimSeekingBar->onTrimEndChanged(end);
    updatePiecesInfo();
}

void FfTrimEditDialog::onBtnTrimStartClicked()
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!m_pPreview || !row)
        return;
    const int position = progress();
    if (position == row->trimStart())
        return;
    // No seek, because the preview is at this position already. The frame last shown may then
    // serve as the thumbnail, and fetchThumbnail seeks only if it does not fit.
    takeStart(position, false);
    if (hasVideo())
        fetchThumbnail(row, true);
}

void FfTrimEditDialog::onTrimSeekingBarTrimStartChanged(int value)
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!row)
        return;
    // A segment keeps a second at least, as its own editors keep it: a length of 0 would mean the whole source.
    const int start = std::min(value, row->trimEnd() - ShortestSegment);
    // The handle is put back before the test for a change. With a row from 10 to 20, a handle
    // dragged to 20 returns to 19 and the start becomes 19. Dragged there again, the handle still
    // has to go back although the start stays the same.
    if (start != value)
        m_pUi->trimSeekingBar->onTrimStartChanged(start);
    if (start != row->trimStart())
        takeStart(start, true);
}

void FfTrimEditDialog::onCurSelPieceWdgTrimStartChanged(int value)
{
    // The row's editor has applied the shortest length before it emits, so the value needs no
    // limit here.
    if (m_pUi->frmTrimPieceList->currentItem() && m_pPreview)
        takeStart(value, true);
}

void FfTrimEditDialog::onBtnTrimEndClicked()
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!m_pPreview || !row)
        return;
    const int position = progress();
    if (position != row->trimEnd())
        takeEnd(position);
}

void FfTrimEditDialog::onTrimSeekingBarTrimEndChanged(int value)
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!row)
        return;
    // The mirror of the start: for a row from 10 to 20, a handle dragged to 10 goes back to 11.
    const int end = std::max(value, row->trimStart() + ShortestSegment);
    if (end != value)
        m_pUi->trimSeekingBar->onTrimEndChanged(end);
    if (end == row->trimEnd())
        return;
    takeEnd(end);
    if (m_pPreview)
        m_pPreview->SeekPos(end);
}

void FfTrimEditDialog::onCurSelPieceWdgTrimEndChanged(int value)
{
    if (!m_pPreview || !m_pUi->frmTrimPieceList->currentItem())
        return;
    takeEnd(value);
    m_pPreview->SeekPos(value);
}

void FfTrimEditDialog::onBtnPieceNewClicked()
{
    if (m_bPlaySection || !m_pPreview)
        return;
    // A new clip runs to the end of the source, and is a second long at least: in the last second there is no room.
    const int position = progress();
    // In a source of 60 seconds, position 59 still gives a row from 59 to 60, while at 60 nothing
    // is added.
    if (duration() - position < 1)
        return;
    createNewPieceImpl(position);
    updatePiecesInfo();
}

void FfTrimEditDialog::onBtnPieceSplitClicked()
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (m_bPlaySection || !m_pPreview || !row)
        return;
    const int position = progress();
    // The row is shortened directly, not by takeEnd, since the new row becomes current next and
    // onCurrentItemChanged refreshes the bar and the labels for it. Split at 18 in a source of 60
    // seconds, a row from 10 to 30 becomes 10 to 18 and 18 to 60.
    row->onTrimEndChanged(position);
    // The second part runs to the end of the source, as a new clip does.
    createNewPieceImpl(position);
    updatePiecesInfo();
}

// Adds a row from the position to the source's end, after the current row, or at the top if there
// is none. The engine must exist, as the seek below does not test for it; both callers do.
void FfTrimEditDialog::createNewPieceImpl(int position)
{
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    FfTrimPieceWidget* row = list.insertItemAfter(list.currentItem(), duration(), position, duration(), 1, nullptr);
    if (!hasVideo()) {
        row->setThumbnail(m_pModel->imgThumbAudioImage(), false);
    } else if (!retrieveThumbnailFromOtherPiece(row)) {
        if (isCachedImageUsable(position)) {
            row->setThumbnail(m_cachedImage, true);
        } else {
            // The placeholder is marked as not valid, so that no other row copies it. The real
            // frame arrives later, by way of the seek's cookie.
            row->setThumbnail(m_pModel->imgThumbVideoImage(), false);
            m_pPreview->SeekPosWithCookie(position, row);
        }
    }
    list.setCurrentItem(row);
}

void FfTrimEditDialog::onBtnPieceRemoveClicked()
{
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    FfTrimPieceWidget* row = list.currentItem();
    // The Delete key comes here without passing the button, so the button's state is tested as
    // well. It is off for a single row, which keeps the list from becoming empty.
    if (m_bPlaySection || !m_pPreview || !row || !m_pUi->btnPieceRemove->isEnabled())
        return;
    list.removeItem(row, true);
    updatePiecesInfo();
}

void FfTrimEditDialog::onBtnPieceMoveUpClicked()
{
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    if (m_bPlaySection || !m_pPreview || !list.currentItem())
        return;
    list.moveItemUp(list.currentItem());
    // A move keeps the same row current, so no currentItemChanged refreshes the buttons for its
    // new index.
    updatePieceCtrlButtonState();
}

void FfTrimEditDialog::onBtnPieceMoveDownClicked()
{
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    if (m_bPlaySection || !m_pPreview || !list.currentItem())
        return;
    list.moveItemDown(list.currentItem());
    updatePieceCtrlButtonState();
}

void FfTrimEditDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        onBtnPieceRemoveClicked();
        // The key counts as handled even when nothing could be removed.
        event->accept();
        return;
    }
    ZyDialogBase::keyPressEvent(event);
}
