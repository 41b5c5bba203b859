/*
 * Gives the column delegates their common ground: the way from a model index to its task, the
 * zoom, the view mode, and the colours and offsets of the skin. Nothing is cached, so a changed
 * mode or skin shows at the next paint. The helpers read the view set by setView(), which the
 * delegate does not own.
 */
#include "ridezuzari/view/FfVideoItemDelegate.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfVideoView.h"

#include "framework/ZyResourceMgr.h"

#include <QCursor>

FfVideoItemDelegate::~FfVideoItemDelegate() = default;

FfVideoModelItem* FfVideoItemDelegate::itemFromIndex(const QModelIndex& index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return nullptr;
    // An index from another model, such as a proxy, gives null as well.
    auto* model = qobject_cast<const FfVideoModel*>(index.model());
    return model ? model->itemByModelIndex(index) : nullptr;
}

void FfVideoItemDelegate::updateSizeHints(const QModelIndex& root)
{
    if (!m_pView || !m_pView->ffVideoModel())
        return;
    FfVideoModel* model = m_pView->ffVideoModel();
    // Column 0 stands for the whole row. The recursion ends at rows without children.
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        emit sizeHintChanged(index);
        updateSizeHints(index);
    }
}

int FfVideoItemDelegate::z(double pixels)
{
    // At zoom 1.5, 21 pixels become 31, not 32.
    return int(pixels * ZyResourceMgr::getZoomDPI());
}

bool FfVideoItemDelegate::isListMode() const
{
    // Every mode but ReportMode counts as list mode. True also means that the view is set, so
    // callers may use it without another test.
    return m_pView && m_pView->viewMode() != FfVideoView::ReportMode;
}

int FfVideoItemDelegate::itemOffset(const QModelIndex& index) const
{
    if (!isListMode() || !m_pView->ffVideoModel())
        return 0;
    return m_pView->ffVideoModel()->isItemFirstLevelItem(index) ? m_pView->itemOffsetY() : m_pView->subItemOffsetY();
}

QPoint FfVideoItemDelegate::cursorPos() const
{
    return m_pView ? m_pView->viewport()->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
}

QColor FfVideoItemDelegate::textColor(const QStyleOptionViewItem& option) const
{
    const bool list = isListMode();
    // Selection wins over hovering, and a selected cell has separate colours for an active and an
    // inactive window.
    if (option.state & QStyle::State_Selected) {
        if (option.state & QStyle::State_Active)
            return list ? m_pView->itemFontColorS() : m_pView->reportItemFontColorS();
        return list ? m_pView->itemFontColorI() : m_pView->reportItemFontColorI();
    }
    if (option.state & QStyle::State_MouseOver)
        return list ? m_pView->itemFontColorH() : m_pView->reportItemFontColorH();
    return list ? m_pView->itemFontColor() : m_pView->reportItemFontColor();
}

bool FfVideoItemDelegate::isHighlighted(const QStyleOptionViewItem& option)
{
    return option.state & (QStyle::State_MouseOver | QStyle::State_Selected);
}
