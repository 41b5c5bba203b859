/*
 * A tree view that accepts only one type of model and leaves mouse handling to its base class.
 */
#include "ridezuzari/editing/FfEditDialogVideoView.h"

#include "ridezuzari/model/FfVideoModel.h"

FfEditDialogVideoView::FfEditDialogVideoView(QWidget* parent) : QTreeView(parent) {}

void FfEditDialogVideoView::setModel(QAbstractItemModel* model)
{
    // The cast gives null for a null model too, so setModel(nullptr) leaves the old model in
    // place.
    auto* videoModel = qobject_cast<FfVideoModel*>(model);
    if (!videoModel || videoModel == m_pVideoModel)
        return;
    m_pVideoModel = videoModel;
    QTreeView::setModel(model);
}

void FfEditDialogVideoView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
}

void FfEditDialogVideoView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
}
