// The model's default pictures come from its view: the one place where the model looks at the view.

#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/view/FfVideoView.h"

#include <QThread>

// Changing the view leaves the cached copies alone; cacheThumbnails() has to run again before
// workers see the new view's pictures.
void FfVideoModel::setFfVideoView(FfVideoView* view)
{
    m_pView = view;
}

FfVideoView* FfVideoModel::view() const
{
    return m_pView;
}

// The view loads its pictures when first asked, on the GUI thread. A loader's worker takes the copies made before
// it started, which nothing changes while it runs.
QImage FfVideoModel::thumb(int kind, bool small) const
{
    // Any thread other than the model's reads the cache and never touches the view. Each kind has
    // two neighbouring slots, the large picture first: kind 3 is at 6, and its small version at 7.
    if (QThread::currentThread() != thread())
        return m_thumbCache[kind * 2 + (small ? 1 : 0)];
    // Without a view the result is a null image.
    return m_pView ? m_pView->thumbImage(FfVideoView::Thumb(kind), small) : QImage();
}

// Call this on the model's own thread before a worker starts. On another thread thumb() would read
// the cache itself, and each slot would only be assigned its own value.
void FfVideoModel::cacheThumbnails()
{
    // Ties the array's size to the number of kinds, so that a kind added to the view without room
    // in the cache stops the build instead of writing past the end.
    static_assert(std::tuple_size_v<decltype(m_thumbCache)> == FfVideoView::ThumbKinds * 2);
    for (int kind = 0; kind < FfVideoView::ThumbKinds; ++kind) {
        for (const bool small : {false, true})
            m_thumbCache[kind * 2 + (small ? 1 : 0)] = thumb(kind, small);
    }
}

// This getter and those below may be called on either side, since thumb() chooses between the view
// and the cache by the calling thread.
QImage FfVideoModel::imgThumbVideoImage() const
{
    return thumb(FfVideoView::Video, false);
}
QImage FfVideoModel::imgThumbAudioImage() const
{
    return thumb(FfVideoView::Audio, false);
}
QImage FfVideoModel::imgThumbMergeImage() const
{
    return thumb(FfVideoView::Merge, false);
}
QImage FfVideoModel::imgThumbTrimImage() const
{
    return thumb(FfVideoView::Trim, false);
}
QImage FfVideoModel::imgThumbTrimMergeImage() const
{
    return thumb(FfVideoView::TrimMerge, false);
}
QImage FfVideoModel::imgThumbDVDImage() const
{
    return thumb(FfVideoView::DVD, false);
}
QImage FfVideoModel::imgThumbBDImage() const
{
    return thumb(FfVideoView::BD, false);
}
QImage FfVideoModel::imgThumbCueImage() const
{
    return thumb(FfVideoView::Cue, false);
}
QImage FfVideoModel::imgThumbChapterImage() const
{
    return thumb(FfVideoView::Chapter, false);
}
// The small versions differ from the getters above only in the flag, which on a worker picks the
// odd slot of the pair.
QImage FfVideoModel::imgThumbVideoImageSmall() const
{
    return thumb(FfVideoView::Video, true);
}
QImage FfVideoModel::imgThumbAudioImageSmall() const
{
    return thumb(FfVideoView::Audio, true);
}
QImage FfVideoModel::imgThumbMergeImageSmall() const
{
    return thumb(FfVideoView::Merge, true);
}
QImage FfVideoModel::imgThumbTrimImageSmall() const
{
    return thumb(FfVideoView::Trim, true);
}
QImage FfVideoModel::imgThumbTrimMergeImageSmall() const
{
    return thumb(FfVideoView::TrimMerge, true);
}
QImage FfVideoModel::imgThumbDVDImageSmall() const
{
    return thumb(FfVideoView::DVD, true);
}
QImage FfVideoModel::imgThumbBDImageSmall() const
{
    return thumb(FfVideoView::BD, true);
}
QImage FfVideoModel::imgThumbCueImageSmall() const
{
    return thumb(FfVideoView::Cue, true);
}
QImage FfVideoModel::imgThumbChapterImageSmall() const
{
    return thumb(FfVideoView::Chapter, true);
}
