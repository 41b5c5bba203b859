// The model's default pictures come from its view: the one place where the model looks at the view.

#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/view/FfVideoView.h"

void FfVideoModel::setFfVideoView(FfVideoView* view)
{
    m_pView = view;
}

FfVideoView* FfVideoModel::view() const
{
    return m_pView;
}

namespace {

QImage thumb(FfVideoView* view, FfVideoView::Thumb kind, bool small)
{
    return view ? view->thumbImage(kind, small) : QImage();
}

} // namespace

QImage FfVideoModel::imgThumbVideoImage() const
{
    return thumb(m_pView, FfVideoView::Video, false);
}
QImage FfVideoModel::imgThumbAudioImage() const
{
    return thumb(m_pView, FfVideoView::Audio, false);
}
QImage FfVideoModel::imgThumbMergeImage() const
{
    return thumb(m_pView, FfVideoView::Merge, false);
}
QImage FfVideoModel::imgThumbTrimImage() const
{
    return thumb(m_pView, FfVideoView::Trim, false);
}
QImage FfVideoModel::imgThumbTrimMergeImage() const
{
    return thumb(m_pView, FfVideoView::TrimMerge, false);
}
QImage FfVideoModel::imgThumbDVDImage() const
{
    return thumb(m_pView, FfVideoView::DVD, false);
}
QImage FfVideoModel::imgThumbBDImage() const
{
    return thumb(m_pView, FfVideoView::BD, false);
}
QImage FfVideoModel::imgThumbCueImage() const
{
    return thumb(m_pView, FfVideoView::Cue, false);
}
QImage FfVideoModel::imgThumbChapterImage() const
{
    return thumb(m_pView, FfVideoView::Chapter, false);
}
QImage FfVideoModel::imgThumbVideoImageSmall() const
{
    return thumb(m_pView, FfVideoView::Video, true);
}
QImage FfVideoModel::imgThumbAudioImageSmall() const
{
    return thumb(m_pView, FfVideoView::Audio, true);
}
QImage FfVideoModel::imgThumbMergeImageSmall() const
{
    return thumb(m_pView, FfVideoView::Merge, true);
}
QImage FfVideoModel::imgThumbTrimImageSmall() const
{
    return thumb(m_pView, FfVideoView::Trim, true);
}
QImage FfVideoModel::imgThumbTrimMergeImageSmall() const
{
    return thumb(m_pView, FfVideoView::TrimMerge, true);
}
QImage FfVideoModel::imgThumbDVDImageSmall() const
{
    return thumb(m_pView, FfVideoView::DVD, true);
}
QImage FfVideoModel::imgThumbBDImageSmall() const
{
    return thumb(m_pView, FfVideoView::BD, true);
}
QImage FfVideoModel::imgThumbCueImageSmall() const
{
    return thumb(m_pView, FfVideoView::Cue, true);
}
QImage FfVideoModel::imgThumbChapterImageSmall() const
{
    return thumb(m_pView, FfVideoView::Chapter, true);
}
