#include "ridezuzari/view/FfVideoView.h"

#include "framework/ZyResourceMgr.h"

namespace {

/// The skin's default picture of each kind; chapters have none.
constexpr const char* DefaultFiles[FfVideoView::ThumbKinds] = {
    "/Ridezuzari/video.png", "/Ridezuzari/audio.png", "/Ridezuzari/merge.png",
    "/Ridezuzari/trim.png",  "/Ridezuzari/merge.png", "/Ridezuzari/DVD.png",
    "/Ridezuzari/BD.png",    "/Ridezuzari/cue.png",   nullptr};

} // namespace

FfVideoView::FfVideoView(QWidget* parent) : QTreeView(parent) {}

FfVideoView::~FfVideoView() = default;

QImage FfVideoView::thumbImage(Thumb kind, bool small)
{
    QImage& image = m_thumbs[kind][small];
    if (image.isNull() && DefaultFiles[kind])
        image.load(ZyResourceMgr::instance()->productResourceRoot() + DefaultFiles[kind]);
    return image;
}

void FfVideoView::setThumbImage(Thumb kind, bool small, const QString& path)
{
    m_paths[kind][small] = path;
    m_thumbs[kind][small].load(path);
}
