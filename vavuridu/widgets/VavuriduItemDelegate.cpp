/*
 * Draws a picker row in two layers: the style paints the row without its text, then the catalogue
 * item paints over it. Both paint() and sizeHint() find that item through the internal id of the
 * source index, so setModel() has to come first; without a model nothing is painted and the
 * default size stands.
 */
#include "vavuridu/widgets/VavuriduItemDelegate.h"

#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduModelItem.h"

#include <QAbstractProxyModel>
#include <QApplication>

namespace {

/// The index that carries the catalogue's internal id: the profile list shows a proxy over a list whose indexes do.
QModelIndex unproxied(const QModelIndex& index)
{
    // An invalid index has no model, so the cast gives null and the index comes back unchanged.
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model());
    return proxy ? proxy->mapToSource(index) : index;
}

} // namespace

VavuriduItemDelegate::VavuriduItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

VavuriduItemDelegate::~VavuriduItemDelegate() = default;

void VavuriduItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_model)
        return;
    const QModelIndex source = unproxied(index);
    const VavuriduModelItem* item =
        source.isValid() ? m_model->modelItemByModelIndexID(int(source.internalId())) : nullptr;
    if (!item)
        return;

    QStyleOptionViewItem look = option;
    initStyleOption(&look, index);
    // Left in, the text would be drawn twice, by the style and by the item.
    look.text.clear();
    const QPixmap icon = item->showIcon();
    look.icon = QIcon(icon);
    // The style fits an icon into this size, so the picture's own size keeps it unscaled.
    look.decorationSize = icon.size();
    // With the list as widget, the skin's rules for the rows apply.
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &look, painter, option.widget);
    item->paintItem(painter, option, source);
}

QSize VavuriduItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!index.isValid() || !m_model)
        return size;
    const QModelIndex source = unproxied(index);
    // Only the height is the item's; the width stays the default one.
    if (const VavuriduModelItem* item = m_model->modelItemByModelIndexID(int(source.internalId())))
        size.setHeight(item->preferredHeight(option, source));
    return size;
}
