/*
 * Draws and operates the cell with the check box, thumbnail, play button and text. layout() turns
 * a cell rectangle into the places of these parts; paint() draws into them and editorEvent() tests
 * clicks against them, so a change there moves both together. sizeHint() sets the row height that
 * layout() later centres in. Check state changes go through the model, while play requests are
 * handed to the view.
 */
#include "ridezuzari/view/FfVideoItemInputDelegate.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfVideoView.h"

#include "framework/ZyResourceMgr.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Halves are truncated: a size of 21 by 18 around (50, 30) gives a left edge of 40 and a top of
// 21.
QRect centredAt(QPoint centre, QSize size)
{
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
}

QSize zoomed(QSize size)
{
    const double zoom = ZyResourceMgr::getZoomDPI();
    return {int(size.width() * zoom), int(size.height() * zoom)};
}

QStyle* styleOf(const QWidget* widget)
{
    // Falls back to the application's style when there is no widget to ask.
    return widget ? widget->style() : QApplication::style();
}

} // namespace

FfVideoItemInputDelegate::~FfVideoItemInputDelegate() = default;

QSize FfVideoItemInputDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    FfVideoView* view = this->view();
    if (isListMode() && view->ffVideoModel()) {
        // At zoom 1.5 a first-level row is 114 high and a nested one 87. The last visible row of a
        // group gets openItemBottomHeight() on top, unscaled; editorEvent() takes the same amount
        // off again before it looks for a hit.
        if (view->ffVideoModel()->isItemFirstLevelItem(index))
            size.setHeight(z(76));
        else if (view->isItemVisibleGroupLastItem(index))
            size.setHeight(int(ZyResourceMgr::getZoomDPI() * 58 + view->openItemBottomHeight()));
        else
            size.setHeight(z(58));
    } else {
        size.setHeight(z(40));
    }
    return size;
}

FfVideoItemInputDelegate::Layout FfVideoItemInputDelegate::layout(const QStyleOptionViewItem& option,
                                                                  const QModelIndex& index) const
{
    Layout parts;
    FfVideoView* view = this->view();
    const bool list = isListMode();
    const int offset = itemOffset(index);
    const QRect cell = option.rect;
    const double zoom = ZyResourceMgr::getZoomDPI();

    QStyleOptionViewItem checkOption = option;
    // The option may not have been through initStyleOption(). Without this feature the style would
    // reserve no place for a check box.
    checkOption.features |= QStyleOptionViewItem::HasCheckIndicator;
    QStyle* style = styleOf(view);
    parts.check = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &checkOption, view);
    if (list)
        parts.check.translate(0, offset);
    // The box's width plus a margin on both sides and 2 pixels more: 13 wide with a focus margin
    // of 2 gives 19. Picture and text start after it.
    const int checkWidth = parts.check.width() + 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;

    const int x0 = cell.left() + checkWidth;
    const int centreY = (cell.top() + cell.bottom()) / 2;
    int slotWidth = 0;
    FfVideoModelItem* item = itemFromIndex(index);
    // Without a thumbnail, picture and button stay empty rectangles that contain no point,
    // slotWidth stays 0, and the text moves up to the check box.
    if (view && view->ffVideoModel() && item && !item->thumbnail().isNull()) {
        if (list) {
            const bool top = view->ffVideoModel()->isItemFirstLevelItem(index);
            const QSize picture = top ? QSize(z(80), z(60)) : QSize(z(64), z(48));
            slotWidth = top ? int(zoom * 80 + 10) : int(zoom * 64 + 10);
            // The middle of the slot that starts at x0. With x0 = 20 and zoom 1, a first-level
            // slot is 90 wide and covers 20 to 109; its centre is 64, so the 80 wide picture
            // covers 24 to 103. The 10 pixels of spare width do not grow with the zoom.
            const QPoint centre((2 * x0 + slotWidth - 1) / 2, centreY);
            parts.picture = centredAt(centre, picture).translated(0, offset);
            parts.button = centredAt(centre, zoomed(view->imgListItemPlayImage().size())).translated(0, offset);
        } else {
            // Report mode takes the decoration thumbnail at its own size, with no zoom applied;
            // only the button is scaled.
            const QSize picture = item->decorationThumbnail().size();
            slotWidth = picture.width() + 10;
            const QPoint centre((2 * x0 + picture.width() + 9) / 2, centreY);
            parts.picture = centredAt(centre, picture);
            parts.button = centredAt(centre, zoomed(view->imgReportItemPlayImage().size()));
        }
    }

    // List mode keeps 5 pixels free on both sides of the text and shifts it by the skin's offset
    // like the other parts. Report mode uses the cell up to its right edge.
    if (list)
        parts.text =
            QRect(QPoint(cell.left() + checkWidth + slotWidth + 5, cell.top()), QPoint(cell.right() - 5, cell.bottom()))
                .translated(0, offset);
    else
        parts.text = QRect(QPoint(cell.left() + checkWidth + slotWidth, cell.top()), cell.bottomRight());
    return parts;
}

void FfVideoItemInputDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    FfVideoView* view = this->view();
    FfVideoModelItem* item = itemFromIndex(index);
    // The helpers called below use the view, its model and the task without testing all of them
    // again, so this check must stay ahead of them.
    if (!view || !view->ffVideoModel() || !item)
        return;
    const Layout parts = layout(option, index);
    const QString name = item->columnData(FfVideoModelItem::ffvideo_column_name, Qt::DisplayRole).toString();
    const QFontMetrics metrics(option.font);

    painter->save();
    if (isListMode()) {
        paintCheckBox(painter, option, index, parts.check);
        if (parts.picture.isValid())
            paintThumbnail(painter, option, index, parts);
        // Each line is shortened by itself, before joining, since eliding works on a single line.
        QStringList lines{metrics.elidedText(name, Qt::ElideMiddle, parts.text.width())};
        for (const char* key :
             {FfVideoModelItem::ffvideo_column_resolution, FfVideoModelItem::ffvideo_column_duration}) {
            const QString text = item->columnData(key, Qt::DisplayRole).toString();
            // Missing facts leave no blank line, so the block stays centred on the lines it has.
            if (!text.isEmpty())
                lines << metrics.elidedText(text, Qt::ElideMiddle, parts.text.width());
        }
        painter->setPen(textColor(option));
        painter->drawText(parts.text, Qt::AlignLeft | Qt::AlignVCenter, lines.join('\n'));
    } else {
        painter->setClipRect(option.rect);
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // The style is to draw the cell's background only. Icon, text and check box are taken out
        // because they are drawn below at the places from layout(), and would otherwise appear
        // twice.
        background.icon = QIcon();
        background.text.clear();
        background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        styleOf(view)->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);
        paintCheckBox(painter, option, index, parts.check);
        if (parts.picture.isValid())
            paintThumbnail(painter, option, index, parts);
        painter->setPen(textColor(option));
        painter->drawText(parts.text, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(name, Qt::ElideMiddle, parts.text.width()));
    }
    painter->restore();
}

void FfVideoItemInputDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index, const QRect& box) const
{
    FfVideoModelItem* item = itemFromIndex(index);
    const Qt::ItemFlags flags = view()->ffVideoModel()->flags(index);
    // Either flag is enough to show the box, but toggle() insists on ItemIsUserCheckable, so a box
    // can be visible without reacting to the user.
    if (!(flags & (Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate)) || !box.isValid())
        return;
    QStyleOptionViewItem check = option;
    check.rect = box;
    // The cell's keyboard focus is not passed on to the box.
    check.state &= ~QStyle::State_HasFocus;
    const int state = item->columnData(FfVideoModelItem::ffvideo_column_name, Qt::CheckStateRole).toInt();
    check.state |= state == Qt::Checked            ? QStyle::State_On
                   : state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                   : QStyle::State_Off;
    styleOf(view())->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, view());
}

void FfVideoItemInputDelegate::paintThumbnail(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index, const Layout& parts) const
{
    FfVideoModelItem* item = itemFromIndex(index);
    if (!item || item->thumbnail().isNull())
        return;
    FfVideoView* view = this->view();
    const bool list = isListMode();
    const QPoint cursor = cursorPos();
    // A highlighted row shows the play button wherever the cursor is; the button's own hover
    // picture needs the cursor on the button and within the thumbnail.
    const bool hovered = isHighlighted(option) || parts.picture.contains(cursor);
    const bool onButton = parts.picture.contains(cursor) && parts.button.contains(cursor);

    const QImage picture =
        list ? item->thumbnail().scaled(parts.picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
             : item->decorationThumbnail();
    QPixmap overlay;
    // A playing task shows the pause button all the time. Otherwise the play button appears on
    // hovering or selection, and without either the overlay stays null.
    if (item->playState() == FfVideoModelItem::Playing) {
        overlay = list ? (onButton ? view->imgListItemPauseImageH() : view->imgListItemPauseImage())
                       : (onButton ? view->imgReportItemPauseImageH() : view->imgReportItemPauseImage());
    } else if (hovered) {
        overlay = list ? (onButton ? view->imgListItemPlayImageH() : view->imgListItemPlayImage())
                       : (onButton ? view->imgReportItemPlayImageH() : view->imgReportItemPlayImage());
    }
    painter->drawImage(parts.picture, picture);
    // A task without an input gets no button, in line with editorEvent(), which starts nothing for
    // it.
    if (!overlay.isNull() && item->input())
        painter->drawPixmap(parts.button, overlay);
}

bool FfVideoItemInputDelegate::toggle(QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const Qt::ItemFlags flags = model->flags(index);
    // The item must be checkable and enabled, and the cell must be enabled in the view too;
    // otherwise the event counts as not handled.
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled) || !(option.state & QStyle::State_Enabled))
        return false;
    // An invalid value means that the cell has no check state to change.
    const QVariant value = index.data(Qt::CheckStateRole);
    if (!value.isValid())
        return false;
    return model->setData(index, value.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool FfVideoItemInputDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                           const QModelIndex& index)
{
    FfVideoView* view = this->view();
    if (!view || !view->ffVideoModel())
        return false;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Removes the extra height that sizeHint() gave the last row of a group. A row 68 high with a
    // bottom part of 10 is then laid out in its upper 58 pixels.
    if (isListMode() && view->isItemVisibleGroupLastItem(index))
        opt.rect.setBottom(opt.rect.bottom() - view->openItemBottomHeight());

    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const Layout parts = layout(opt, index);
        const QPoint at = mouse->position().toPoint();
        // A double click arrives as release, double click, release. Both releases toggle, so the
        // double click itself is merely consumed; toggling here too would add a third change.
        if (parts.check.contains(at))
            return event->type() == QEvent::MouseButtonDblClick ? true : toggle(model, opt, index);
        // Playback hangs on the release alone for the same reason.
        if (event->type() == QEvent::MouseButtonRelease && parts.button.contains(at)) {
            FfVideoModelItem* item = itemFromIndex(index);
            if (item && item->input())
                view->triggerItemPlayEvent(index);
        }
        // A left click elsewhere in the cell counts as handled and does not reach the base class.
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select)
            return toggle(model, opt, index);
        return false;
    }
    default:
        return QStyledItemDelegate::editorEvent(event, model, opt, index);
    }
}
