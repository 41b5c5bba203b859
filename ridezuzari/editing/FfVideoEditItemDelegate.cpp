/*
 * Draws rows through the style's own item control, so text and selection keep the view's look,
 * after taking out the check box and putting the task's thumbnail in as the icon.
 */
#include "ridezuzari/editing/FfVideoEditItemDelegate.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "framework/ZyResourceMgr.h"

#include <QApplication>
#include <QPainter>

FfVideoEditItemDelegate::FfVideoEditItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize FfVideoEditItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(ZyResourceMgr::scaled(24));
    return size;
}

void FfVideoEditItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // Under another model type, such as a proxy, the cast gives null and the row is drawn without
    // a thumbnail.
    const auto* model = qobject_cast<const FfVideoModel*>(index.model());
    FfVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    QStyle* style = m_pView && m_pView->style() ? m_pView->style() : QApplication::style();
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // Has to follow initStyleOption(), which sets this flag again for an item with a check state.
    shown.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    if (item) {
        const QImage thumbnail = item->decorationThumbnail().scaled(
            ZyResourceMgr::scaled(28), ZyResourceMgr::scaled(21), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        shown.icon = QIcon(QPixmap::fromImage(thumbnail));
        shown.decorationSize = thumbnail.size();
        shown.features |= QStyleOptionViewItem::HasDecoration;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, m_pView);
}
