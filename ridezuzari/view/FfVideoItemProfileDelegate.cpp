/*
 * Paints a row's profile and edits it with a real profile box. Painting has two stages: first the
 * cell's background and plain content, then, for a highlighted row whose profile column is
 * editable, a combo box drawn through the style without a live widget. When editing starts,
 * setEditorData remembers the task, and from then on each change in the box goes through
 * onProfileItemChanged to setTaskProfile. The commit in setModelData takes the same route, so a
 * pick may arrive twice.
 */
#include "ridezuzari/view/FfVideoItemProfileDelegate.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfVideoView.h"

#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduModelItem.h"
#include "vavuridu/widgets/VavuriduBox.h"

#include <QPainter>
#include <QStyleOptionComboBox>

// The box has no parent, because it serves only as a style argument and a source of size hints;
// the destructor must therefore delete it.
FfVideoItemProfileDelegate::FfVideoItemProfileDelegate(QObject* parent)
    : FfVideoItemDelegate(parent), m_pPaintingBox(new VavuriduBox)
{
}

FfVideoItemProfileDelegate::~FfVideoItemProfileDelegate()
{
    delete m_pPaintingBox;
}

VavuriduModelItem* FfVideoItemProfileDelegate::rowProfile(const QModelIndex& index) const
{
    FfVideoView* view = this->view();
    FfVideoModelItem* task = itemFromIndex(index);
    if (!view || !view->ffVideoModel() || !task || !view->ffVideoModel()->profileModel())
        return nullptr;
    // The task stores a model index, but the lookup goes by its internal id, which serves as the
    // profile's ID in the catalogue.
    VavuriduModelItem* profile =
        view->ffVideoModel()->profileModel()->modelItemByModelIndexID(int(task->profileIndex().internalId()));
    // Only items of type 2 count as a profile here; any other type gives null, and callers then
    // draw neither icon nor name.
    return profile && profile->itemType() == 2 ? profile : nullptr;
}

// Needs a view: createEditor checks for one first, and paint gets here only after its own check.
// Text and HighlightedText get the same colour, so selection does not change how the name looks.
void FfVideoItemProfileDelegate::applyProfileColors(QPalette& palette) const
{
    const QColor active = view()->profileFontColor();
    const QColor inactive = view()->profileFontColorI();
    palette.setColor(QPalette::Active, QPalette::Text, active);
    palette.setColor(QPalette::Active, QPalette::HighlightedText, active);
    palette.setColor(QPalette::Inactive, QPalette::Text, inactive);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, inactive);
}

void FfVideoItemProfileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    FfVideoView* view = this->view();
    QStyle* style = view ? view->style() : m_pPaintingBox->style();
    const bool list = isListMode();
    const bool highlighted = isHighlighted(option);
    VavuriduModelItem* profile = rowProfile(index);
    const int offset = itemOffset(index);

    if (list) {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // Without the hover and selection states the style draws its plain look, and with icon and
        // text cleared it draws background only. The icon is painted separately below, because it
        // has to move by the row's offset.
        plain.state &= ~(QStyle::State_MouseOver | QStyle::State_Selected);
        plain.icon = QIcon();
        plain.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
        if (!highlighted && profile) {
            const QPixmap icon = profile->iconLarge();
            const QPoint centre = option.rect.center();
            painter->drawPixmap(centre.x() - icon.width() / 2, centre.y() - icon.height() / 2 + offset, icon);
        }
    } else if (highlighted) {
        // The box drawn later shows the icon and name itself, so they are cleared here; otherwise
        // they would be drawn twice.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.icon = QIcon();
        plain.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }

    FfVideoModelItem* task = itemFromIndex(index);
    // Everything below draws the imitation box, so rows that are not highlighted, or whose profile
    // column is not editable, end here.
    if (!task || !view || !view->ffVideoModel() || !view->ffVideoModel()->profileModel() || !highlighted ||
        !(task->columnFlags(FfVideoModelItem::ffvideo_column_profile) & Qt::ItemIsEditable))
        return;

    const int height = list ? z(48) : m_pPaintingBox->sizeHint().height();
    const int top = (option.rect.top() + option.rect.bottom()) / 2 - height / 2;
    QStyleOptionComboBox combo;
    combo.state = option.state;
    combo.direction = option.direction;
    combo.fontMetrics = option.fontMetrics;
    combo.palette = option.palette;
    applyProfileColors(combo.palette);
    combo.rect = QRect(option.rect.left(), top, option.rect.width(), height);
    combo.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
    combo.editable = false;
    combo.frame = true;
    if (profile) {
        combo.currentIcon = QIcon(profile->icon());
        combo.iconSize = profile->icon().size();
        combo.currentText = profile->name();
    }

    // The combo state starts as a copy of the cell's, so hover and selection are set again from
    // the cursor: the box lights up only while the cursor is within its own rectangle. The arrow
    // is marked active separately.
    const QPoint cursor = cursorPos();
    const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, m_pPaintingBox);
    if (arrow.contains(cursor))
        combo.activeSubControls = QStyle::SC_ComboBoxArrow;
    combo.state.setFlag(QStyle::State_MouseOver, combo.rect.contains(cursor));
    combo.state.setFlag(QStyle::State_Selected, combo.rect.contains(cursor));
    if (list)
        combo.rect.translate(0, offset);

    style->drawComplexControl(QStyle::CC_ComboBox, &combo, painter, m_pPaintingBox);
    // The style's label holds the small icon and the name, which suits the normal mode. List mode
    // shows the large icon alone, centred in the room left of the arrow: with a box from x 0 to 99
    // and an arrow 20 wide, the room ends at 79, its centre is 39, and an icon 32 wide starts at
    // 23.
    if (!list) {
        style->drawControl(QStyle::CE_ComboBoxLabel, &combo, painter, m_pPaintingBox);
    } else if (profile) {
        const QPixmap icon = profile->iconLarge();
        const QRect room = combo.rect.adjusted(0, 0, -arrow.width(), 0);
        const QPoint centre = room.center();
        painter->drawPixmap(centre.x() - icon.width() / 2, centre.y() - icon.height() / 2, icon);
    }
}

QWidget* FfVideoItemProfileDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex&) const
{
    auto* box = new VavuriduBox(parent);
    if (view()) {
        QPalette palette = box->palette();
        applyProfileColors(palette);
        box->setPalette(palette);
        box->setShowMode(isListMode() ? VavuriduBox::LargeIconMode : VavuriduBox::IconAndNameMode);
    }
    // Without this connection a pick would reach the task only when the view commits the editor.
    connect(box, &VavuriduBox::currentItemIndexChanged, this, &FfVideoItemProfileDelegate::onProfileItemChanged);
    return box;
}

void FfVideoItemProfileDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    FfVideoModelItem* task = itemFromIndex(index);
    if (!task)
        return;
    // Set before the box is filled, so that a change signal sent while filling would go to this
    // row's task, not to the one edited before. As the box gets the task's own index, such a
    // signal would change nothing.
    m_pEditedItem = task;
    static_cast<VavuriduBox*>(editor)->setProfileModel(task->model()->profileModel(), task->profileIndex());
}

void FfVideoItemProfileDelegate::setTaskProfile(FfVideoModelItem* task, const QModelIndex& profileIndex)
{
    // This check makes the second delivery of a pick harmless: once the slot has set the profile,
    // the commit finds the same index and stops.
    if (profileIndex == task->profileIndex())
        return;
    QString message;
    // The message is filled for the call's sake and then dropped; nothing is shown to the user
    // here.
    task->setProfileIndex(profileIndex, nullptr, false, false, message);
}

void FfVideoItemProfileDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (FfVideoModelItem* task = itemFromIndex(index))
        setTaskProfile(task, static_cast<VavuriduBox*>(editor)->currentItemIndex());
}

void FfVideoItemProfileDelegate::onProfileItemChanged(QModelIndex profileIndex)
{
    if (m_pEditedItem)
        setTaskProfile(m_pEditedItem, profileIndex);
}

void FfVideoItemProfileDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    auto* box = static_cast<VavuriduBox*>(editor);
    FfVideoView* view = this->view();
    QRect cell = option.rect;
    int mode = VavuriduBox::IconAndNameMode;
    int height = box->sizeHint().height();
    if (isListMode()) {
        // The last row of a visible group has extra space at the bottom of its cell, which must
        // not count when centring. With a cell from 0 to 99 and 20 of extra space, the bottom
        // becomes 79 and a box 48 high starts at 39 - 24 = 15, not at 25.
        if (view->isItemVisibleGroupLastItem(index))
            cell.setBottom(cell.bottom() - view->openItemBottomHeight());
        height = z(48);
        mode = VavuriduBox::LargeIconMode;
    }
    const int top = (cell.top() + cell.bottom()) / 2 - height / 2;
    // The box may have been made in the other view mode, so its show mode is brought in line, but
    // only when it differs.
    if (box->showMode() != mode)
        box->setShowMode(mode);
    box->setGeometry(QRect(cell.left(), top, cell.width(), height).translated(0, itemOffset(index)));
}
