// The clip dialog's segment thumbnails: frames at the segments' starts, from another row, the last frame shown, or a
// seek whose cookie is the row.

#include "ridezuzari/editing/FfTrimEditDialog.h"

#include "ridezuzari/editing/FfTrimPieceListView.h"
#include "ridezuzari/editing/FfTrimPieceWidget.h"
#include "ridezuzari/model/FfVideoModel.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_FfTrimEditDialog.h"

QImage FfTrimEditDialog::placeholderThumbnail() const
{
    return hasVideo() ? m_pModel->imgThumbVideoImage() : m_pModel->imgThumbAudioImage();
}

bool FfTrimEditDialog::retrieveThumbnailFromOtherPiece(FfTrimPieceWidget* row)
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    for (int i = 0; i < list.itemCount(); ++i) {
        FfTrimPieceWidget* other = list.item(i);
        if (other != row && other->trimStart() == row->trimStart() && other->isThumbnailValid()) {
            row->setThumbnail(other->thumbnail(), true);
            return true;
        }
    }
    return false;
}

bool FfTrimEditDialog::isCachedImageUsable(double seconds) const
{
    // The frame shown at a time is the one that started at most 0.2 s before it, never one from after it: a frame
    // shown once a seek reached the start has the start's time, give or take the rounding of its stamp.
    constexpr double Early = 0.2, Stamp = 0.001;
    return !m_cachedImage.isNull() && seconds - Early <= m_cachedImageTime && m_cachedImageTime <= seconds + Stamp;
}

void FfTrimEditDialog::fetchThumbnail(FfTrimPieceWidget* row, bool useCache)
{
    if (retrieveThumbnailFromOtherPiece(row))
        return;
    if (useCache && isCachedImageUsable(row->trimStart())) {
        row->setThumbnail(m_cachedImage, true);
        return;
    }
    if (m_pPreview)
        m_pPreview->SeekPosWithCookie(row->trimStart(), row);
}

void FfTrimEditDialog::onSeekDone(void* cookie)
{
    if (m_pUi->frmTrimPieceList->isItemValid(cookie))
        m_pThumbPending = static_cast<FfTrimPieceWidget*>(cookie);
}

void FfTrimEditDialog::onGotOutputOriginal(double seconds)
{
    QImage image;
    if (m_pPreview && m_pPreview->retrieveOutputRender(image)) {
        m_pUi->wdgOrgVideo->onUpdateVideo(image);
        m_cachedImage = image.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_cachedImageTime = seconds;
    }
    if (!m_pThumbPending)
        return;
    if (!m_pUi->frmTrimPieceList->isItemValid(m_pThumbPending)) {
        m_pThumbPending = nullptr;
    } else if (hasVideo() && isCachedImageUsable(m_pThumbPending->trimStart())) {
        std::exchange(m_pThumbPending, nullptr)->setThumbnail(m_cachedImage, true);
    }
}
