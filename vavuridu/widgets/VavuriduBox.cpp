/*
 * A combo box that picks a profile out of a two-level model of groups and their profiles. The
 * choice lives in m_currentIndex; the combo box's own current row merely follows the group. A new
 * choice, from the owner, the popup or the fallback after a removal, goes through
 * setCurrentItemIndex, which brings the view and tooltip in line and emits the signal. When rows
 * change, followRows finds the same profile again by the ids in the index. Painting replaces the
 * combo box's own text and icon with those of the profile.
 */
#include "vavuridu/widgets/VavuriduBox.h"

#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduRecentGroup.h"
#include "vavuridu/widgets/VavuriduView.h"

#include <QStylePainter>

namespace {

constexpr int PopupRows = 13;

} // namespace

VavuriduBox::VavuriduBox(QWidget* parent) : QComboBox(parent) {}

VavuriduBox::~VavuriduBox() = default;

void VavuriduBox::setShowMode(int mode)
{
    if (mode == m_showMode)
        return;
    m_showMode = mode;
    update();
}

bool VavuriduBox::setProfileModel(VavuriduModel* model, const QModelIndex& index)
{
    if (model != m_model) {
        // Only the box's own links go: the combo box keeps its links to the model, through which it hears that
        // the model is gone.
        for (const QMetaObject::Connection& link : m_modelLinks)
            disconnect(link);
        // A null model ends here with no links and m_model null; the combo box then keeps its
        // former model, but the methods below test m_model and show nothing.
        m_modelLinks.clear();
        m_model = model;
        if (model) {
            // Comes before the connections, so that the combo box's own slots for these signals
            // are connected first and run first; followRows can then correct the row they leave.
            setModel(model);
            for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
                m_modelLinks << connect(model, signal, this, &VavuriduBox::followRows);
            // Connected apart from the loop because this signal has a different signature and does
            // not fit the same list of pointers.
            m_modelLinks << connect(model, &QAbstractItemModel::modelReset, this, &VavuriduBox::followRows);
        }
    }
    setCurrentItemIndex(index);
    return true;
}

void VavuriduBox::setCurrentItemIndex(const QModelIndex& index)
{
    if (index == m_currentIndex)
        return;
    // Set before the view is told, so that a call coming back with the same index stops at the
    // check above.
    m_currentIndex = index;
    // The combo box works on the top level, where the rows are groups, so it gets the parent's
    // row. An index without a parent leaves its row as it was.
    if (const QModelIndex group = index.parent(); group.isValid())
        setCurrentIndex(group.row());
    if (m_view)
        m_view->setCurrentItemIndex(index);
    updateToolTip();
    emit currentItemIndexChanged(index);
    update();
}

void VavuriduBox::updateToolTip()
{
    // The whole name, which the box itself may show only in part.
    const VavuriduModelItem* item =
        m_model ? m_model->modelItemByModelIndexID(int(m_currentIndex.internalId())) : nullptr;
    // An invalid index has the internal id 0, which could still match an item, so validity is
    // tested separately from the lookup.
    const bool profile = m_currentIndex.isValid() && item && item->itemType() == VavuriduModelItem::Profile;
    setToolTip(profile ? item->name() : QString());
}

void VavuriduBox::changeEvent(QEvent* event)
{
    // The tooltip holds a copy of the name and has to be set again after a language change;
    // painting asks the item for its name each time.
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateToolTip();
}

// A plain QModelIndex does not move with its rows. If a row is inserted above a profile at row 2,
// the stored index still says 2 while the profile is at 3; its internal id still gives the group
// and profile ids to look it up by.
void VavuriduBox::followRows()
{
    if (!m_currentIndex.isValid())
        return;
    const auto rowOf = [this](const QModelIndex& index) {
        return m_model->indexByGroupIDAndProfileID(VavuriduModel::groupIdOf(index.internalId()),
                                                   VavuriduModel::profileIdOf(index.internalId()));
    };
    const QModelIndex moved = rowOf(m_currentIndex);
    if (!moved.isValid()) {
        // The profile is gone: the catalogue's default takes its place, and listeners hear of the change.
        const QModelIndex fallback = m_model->defaultIndex();
        // Without a default the invalid index clears the choice.
        setCurrentItemIndex(fallback.isValid() ? rowOf(fallback) : QModelIndex());
        return;
    }
    // Assigned directly, without the signal: the profile is the same and just its position
    // differs.
    m_currentIndex = moved;
    if (m_currentIndex.parent().isValid())
        setCurrentIndex(m_currentIndex.parent().row()); // A reset of its model moves the combo box's own row.
}

void VavuriduBox::showPopup()
{
    // The view is made at the first opening; until then setCurrentItemIndex skips it, and
    // resetToItemIndex below hands it the current choice before the popup shows.
    if (!m_view) {
        m_view = new VavuriduView(this);
        setView(m_view);
        setMaxVisibleItems(PopupRows);
        connect(m_view, &VavuriduView::currentItemIndexChanged, this, &VavuriduBox::on_view_currentItemIndexChanged);
    }
    m_view->resetToItemIndex(m_currentIndex);
    QComboBox::showPopup();
}

void VavuriduBox::on_view_currentItemIndexChanged(const QModelIndex& index)
{
    hidePopup();
    if (!m_model)
        return;
    const VavuriduRecentGroup* recent = m_model->groupRecentUsed();
    // The recent group lists profiles that belong elsewhere, so such a pick is led back to a row
    // outside it. If none is found, the choice stays and nothing is recorded.
    if (recent && VavuriduModel::groupIdOf(index.internalId()) == recent->groupID()) {
        const QModelIndex target = recentPickTarget(VavuriduModel::profileIdOf(index.internalId()));
        if (!target.isValid())
            return;
        setCurrentItemIndex(target);
    } else {
        setCurrentItemIndex(index);
    }
    // Records the resolved choice, not the row clicked: picking profile 12, remembered with group
    // 4, passes on its row in group 4. This also runs when the current profile is picked again.
    m_model->addRecentUsedProfile(m_currentIndex);
}

// Needs a model with a recent group, which the caller has checked. Tries the group remembered with
// the profile first, and falls back to the group of all profiles when that group is gone, no
// longer holds the profile or has no row.
QModelIndex VavuriduBox::recentPickTarget(int profileId) const
{
    const VavuriduItem* profile = m_model->profileByID(profileId);
    const VavuriduGroup* group = m_model->groupByID(m_model->groupRecentUsed()->groupIDOfProfile(profileId));
    const int row = group ? group->itemIndex(profile) : -1;
    const QModelIndex groupRow = m_model->groupModelIndex(group);
    if (row >= 0 && groupRow.isValid())
        return m_model->index(row, 0, groupRow);
    const VavuriduAllGroup* all = m_model->groupAll();
    return all ? m_model->index(all->itemIndex(profile), 0, m_model->groupModelIndex(all)) : QModelIndex();
}

void VavuriduBox::initStyleOption(QStyleOptionComboBox* option) const
{
    // The base class fills in the state and the frame, but takes text and icon from its own row,
    // which is a group; the lines below replace both.
    QComboBox::initStyleOption(option);
    if (!m_model)
        return;
    const VavuriduModelItem* item = m_model->modelItemByModelIndexID(int(m_currentIndex.internalId()));
    if (!m_currentIndex.isValid() || !item || item->itemType() != VavuriduModelItem::Profile) {
        option->currentIcon = QIcon();
        option->currentText.clear();
        return;
    }
    if (m_showMode == IconAndNameMode) {
        option->currentIcon = QIcon(item->icon());
        option->currentText = item->name();
    } else if (m_showMode == LargeIconMode) {
        option->currentIcon = QIcon(item->iconLarge());
        option->currentText.clear();
        // Without this the icon would be drawn at the combo box's normal icon size.
        option->iconSize = item->iconLarge().size();
    }
}

QString VavuriduBox::shownName() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (m_showMode != IconAndNameMode)
        return {};
    // Where the name doesn't fit beside its icon, an ellipsis takes its middle, so that its start and its end,
    // where names of one family differ ("... (1080p)", "... (720p)"), both show.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The icon and a gap of 4 come off the width: a field of 200 with an icon of 16 leaves 180 for
    // the name.
    const int iconSpace = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    return fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width() - iconSpace);
}

void VavuriduBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Draws the frame and the arrow but no label, so the label or the large icon has to be painted
    // after it.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (m_showMode == IconAndNameMode) {
        option.currentText = shownName();
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    } else if (m_showMode == LargeIconMode) {
        // Centred in the field beside the arrow, where the label would be.
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentIcon.paint(&painter, field, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
}
