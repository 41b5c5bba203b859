/*
 * Stacks small buttons in the middle of a cell: profile setting, delete, and a pair for moving.
 * buttons() decides which of them a task has and where they lie; paint() then picks a picture by
 * cursor and permission, and editorEvent() finds the button under a click. The delegate changes no
 * task itself: it calls the view's trigger methods. Nothing is kept between calls, so each paint
 * and each click works out the buttons afresh from the model's current answers.
 */
#include "ridezuzari/view/FfVideoItemOperationDelegate.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfVideoView.h"

#include "framework/ZyResourceMgr.h"

#include <QMouseEvent>
#include <QPainter>

FfVideoItemOperationDelegate::~FfVideoItemOperationDelegate() = default;

QList<FfVideoItemOperationDelegate::ButtonRect>
FfVideoItemOperationDelegate::buttons(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    FfVideoView* view = this->view();
    FfVideoModelItem* task = itemFromIndex(index);
    if (!view || !view->ffVideoModel() || !task)
        return {};
    FfVideoModel* model = view->ffVideoModel();

    // The order of appending is the order on screen, from top to bottom. A button that is left out
    // leaves no gap.
    QList<QPair<Button, QPixmap>> present;
    if (task->columnFlags(FfVideoModelItem::ffvideo_column_profile) & Qt::ItemIsEditable)
        present.append({ProfileSetting, view->imgProfileSettingImage()});
    if (model->isRemoveCanPerformed({index}))
        present.append({Delete, view->imgDeleteImage()});
    // Both move buttons are present even for a first or last child, so the stack keeps its height;
    // paint() shows the blocked one disabled and editorEvent() refuses it.
    if (model->isMoveCanPerformed(index)) {
        present.append({MoveUp, view->imgMoveUpImage()});
        present.append({MoveDown, view->imgMoveDownImage()});
    }

    const double zoom = ZyResourceMgr::getZoomDPI();
    QList<QSize> sizes;
    int width = 0;
    int height = 0;
    for (const auto& entry : present) {
        // The normal picture sets the size for the hover and disabled ones too, which are drawn
        // into the same rectangle.
        const QSize size(int(entry.second.width() * zoom), int(entry.second.height() * zoom));
        sizes.append(size);
        width = qMax(width, size.width());
        height += size.height();
    }
    const QRect cell = option.rect;
    // The stack is centred as a whole. Four pictures of 20 by 20 at zoom 1.5 are 30 by 30 each,
    // 120 in total: the first starts 15 left of and 60 above the cell's centre, the next one 30
    // lower. Narrower pictures line up with the left edge of the widest.
    const int left = (cell.left() + cell.right()) / 2 - width / 2;
    int top = (cell.top() + cell.bottom()) / 2 - height / 2;
    const int offset = itemOffset(index);

    QList<ButtonRect> result;
    for (int i = 0; i < present.size(); ++i) {
        result.append({present[i].first, QRect(QPoint(left, top), sizes[i]).translated(0, offset)});
        top += sizes[i].height();
    }
    return result;
}

void FfVideoItemOperationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    FfVideoView* view = this->view();
    // Report mode shows the standard cell without any buttons. Past this point the view is known
    // to be set.
    if (!isListMode() || !view->ffVideoModel()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain = option;
    // With these states cleared, the base class paints the cell without its hover or selection
    // look.
    plain.state &= ~(QStyle::State_MouseOver | QStyle::State_Selected);
    QStyledItemDelegate::paint(painter, plain, index);

    FfVideoModel* model = view->ffVideoModel();
    const QPoint cursor = cursorPos();
    for (const ButtonRect& button : buttons(option, index)) {
        const bool inside = button.rect.contains(cursor);
        QPixmap image;
        switch (button.button) {
        case ProfileSetting:
            image = inside ? view->imgProfileSettingImageH() : view->imgProfileSettingImage();
            break;
        case Delete:
            image = inside ? view->imgDeleteImageH() : view->imgDeleteImage();
            break;
        case MoveUp:
            // Being blocked comes before hovering, so a disabled button does not light up under
            // the cursor.
            image = !model->isMoveCanPerformed(index) || model->isItemFirstChild(index) ? view->imgMoveUpImageD()
                    : inside                                                            ? view->imgMoveUpImageH()
                                                                                        : view->imgMoveUpImage();
            break;
        case MoveDown:
            image = !model->isMoveCanPerformed(index) || model->isItemLastChild(index) ? view->imgMoveDownImageD()
                    : inside                                                           ? view->imgMoveDownImageH()
                                                                                       : view->imgMoveDownImage();
            break;
        }
        // A skin without a picture for this state leaves the place empty.
        if (!image.isNull())
            painter->drawPixmap(button.rect, image);
    }
}

bool FfVideoItemOperationDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                               const QStyleOptionViewItem& option, const QModelIndex& index)
{
    FfVideoView* view = this->view();
    FfVideoModelItem* task = itemFromIndex(index);
    if (!view || !view->ffVideoModel() || !task)
        return false;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The last visible row of a group carries extra height at its bottom, which must not shift the
    // centre that buttons() works from.
    if (isListMode() && view->isItemVisibleGroupLastItem(index))
        opt.rect.setBottom(opt.rect.bottom() - view->openItemBottomHeight());

    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(event, model, opt, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;

    FfVideoModel* videoModel = view->ffVideoModel();
    // Each button starts where the one above ends, so at most one contains the point.
    for (const ButtonRect& button : buttons(opt, index)) {
        if (!button.rect.contains(mouse->position().toPoint()))
            continue;
        // The double click is consumed without an action, because the releases before and after it
        // already run the button's action.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        switch (button.button) {
        case ProfileSetting:
            if (!(task->columnFlags(FfVideoModelItem::ffvideo_column_profile) & Qt::ItemIsEditable))
                return false;
            view->triggerItemProfileSetting(index);
            return true;
        case Delete:
            if (!videoModel->isRemoveCanPerformed({index}))
                return false;
            view->triggerItemDelete(index);
            return true;
        case MoveUp:
            // The first child still has this button, in its disabled look; a click on it is
            // reported as not handled. The last child's down button behaves alike.
            if (!videoModel->isMoveCanPerformed(index) || videoModel->isItemFirstChild(index))
                return false;
            view->triggerItemMoveUp(index);
            return true;
        case MoveDown:
            if (!videoModel->isMoveCanPerformed(index) || videoModel->isItemLastChild(index))
                return false;
            view->triggerItemMoveDown(index);
            return true;
        }
    }
    // The click missed the buttons and is left to the view.
    return false;
}
