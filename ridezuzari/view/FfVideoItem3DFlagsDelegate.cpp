/*
 * Paints one picture in the middle of a cell to show whether the row's output is sound, 2D or 3D.
 * The model answers for the row and the view supplies the picture, in a large set for list mode
 * and a small one for report mode.
 */
#include "ridezuzari/view/FfVideoItem3DFlagsDelegate.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfVideoView.h"

#include <QPainter>

FfVideoItem3DFlagsDelegate::~FfVideoItem3DFlagsDelegate() = default;

void FfVideoItem3DFlagsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    FfVideoView* view = this->view();
    if (!view || !view->ffVideoModel() || !itemFromIndex(index))
        return;
    bool hasVideo = false;
    bool is3D = false;
    const bool output = view->ffVideoModel()->isOutputItem(index, hasVideo, is3D);
    const bool list = isListMode();
    // In report mode the standard cell is painted first, also for rows without an output. List
    // mode draws nothing but the picture.
    if (!list)
        QStyledItemDelegate::paint(painter, option, index);
    if (!output)
        return;

    QImage image;
    if (list)
        image = !hasVideo ? view->imgThumbOutputAudioImage()
                : is3D    ? view->imgThumbOutput3DImage()
                          : view->imgThumbOutput2DImage();
    else
        image = !hasVideo ? view->imgThumbOutputAudioImageSmall()
                : is3D    ? view->imgThumbOutput3DImageSmall()
                          : view->imgThumbOutput2DImageSmall();
    if (image.isNull())
        return;
    // Report mode's box is not square: at zoom 1.25 it is 26 by 22, and the picture is stretched
    // to it without keeping its proportions.
    const QSize size = list ? QSize(z(32), z(32)) : QSize(z(21), z(18));
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QPoint centre = option.rect.center();
    painter->drawImage(QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2), image);
}
