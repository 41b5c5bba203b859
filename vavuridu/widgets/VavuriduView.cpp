/*
 * Runs a popup of two lists as one item view: the catalogue model feeds the group list directly,
 * while the profile list gets the rows of one group through an item model and then a filtering
 * proxy. Callers deal in catalogue indexes, so an index is mapped through both models on its way
 * into or out of the profile list. Hovering, clicking and moving among groups end in
 * showGroupIndex(), which sets the group and the filter together; typing changes only the filter.
 * A picked profile is stored and then announced by a signal. No group can be resolved until
 * setModel() has supplied a catalogue.
 */
#include "vavuridu/widgets/VavuriduView.h"

#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/widgets/VavuriduItemDelegate.h"
#include "vavuridu/widgets/VavuriduItemModel.h"

#include "vavuridu/widgets/Vavuridu3DControls.h"

#include "framework/ZyResourceMgr.h"

#include "ui_VavuriduView.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTimer>

namespace {

/// How long the mouse rests on a group before its profiles show.
constexpr int HoverDelayMs = 500;

// The cast holds only for key events, so the callers check the type first; a ShortcutOverride
// arrives as a QKeyEvent too. Qt tells the main Return key from the Enter key of the keypad, hence
// two tests.
bool isEnterKey(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

VavuriduView::VavuriduView(QWidget* parent)
    : QAbstractItemView(parent), m_form(std::make_unique<Ui::VavuriduView>()), m_itemModel(new VavuriduItemModel(this)),
      m_proxy(new QSortFilterProxyModel(this)), m_delegate(new VavuriduItemDelegate(this))
{
    m_form->setupUi(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateAbout3DLink();
    // The 3D note stays hidden until showGroupIndex() meets a 3D group.
    m_form->frmAbout3DUrl->hide();
    m_form->btnCleanSearch->setEnabled(false);
    setMinimumHeight(ZyResourceMgr::scaled(362));
    // Without mouse tracking a list gets move events only while a button is held, and hovering
    // would go unnoticed.
    m_form->lstGroup->setMouseTracking(true);
    m_form->lstItem->setMouseTracking(true);
    setFocusProxy(m_form->lstItem); // The combo box focuses its view when the popup opens.

    // Rows go from the catalogue through m_itemModel and m_proxy to the profile list; the filter
    // looks at column 0.
    m_proxy->setSourceModel(m_itemModel);
    m_proxy->setFilterKeyColumn(0);
    m_form->lstGroup->setItemDelegate(m_delegate);
    m_form->lstItem->setItemDelegate(m_delegate);
    m_form->lstItem->setModel(m_proxy);

    // eventFilter() tells these widgets apart by pointer. One that is missing here never gets to
    // its branch there.
    for (QWidget* watched : std::initializer_list<QWidget*>{
             m_form->editSearch, m_form->btnLstGroupDown, m_form->btnLstGroupUp, m_form->btnLstItemDown,
             m_form->btnLstItemUp, m_form->frmSearch, m_form->frmAbout3DUrl, m_form->lstItem})
        watched->installEventFilter(this);

    const auto* groups = m_form->lstGroup;
    const auto* items = m_form->lstItem;
    connect(groups, &QAbstractItemView::clicked, this, &VavuriduView::on_profileGroup_clicked);
    connect(groups, &ZyAutoScrollListView::enteredSignal, this, &VavuriduView::on_profileGroup_entered);
    connect(groups, &ZyAutoScrollListView::cursorMoveRight, this, &VavuriduView::on_profileGroup_more);
    connect(items, &QAbstractItemView::clicked, this, &VavuriduView::on_profileItem_clicked);
    connect(items, &ZyAutoScrollListView::enteredSignal, this, &VavuriduView::on_profileItem_entered);
    connect(items, &ZyAutoScrollListView::cursorMoveLeft, this, &VavuriduView::on_profileItem_parent);
    connect(m_form->editSearch, &QLineEdit::textChanged, this, &VavuriduView::on_editSearch_textChanged);
    connect(m_form->btnCleanSearch, &QToolButton::clicked, this, &VavuriduView::on_btnCleanSearch_clicked);
    // The paging buttons follow what the lists themselves report about scrolling up or down.
    connect(groups, &ZyAutoScrollListView::needAutoScrollUp, m_form->btnLstGroupUp, &QWidget::setEnabled);
    connect(groups, &ZyAutoScrollListView::needAutoScrollDown, m_form->btnLstGroupDown, &QWidget::setEnabled);
    connect(items, &ZyAutoScrollListView::needAutoScrollUp, m_form->btnLstItemUp, &QWidget::setEnabled);
    connect(items, &ZyAutoScrollListView::needAutoScrollDown, m_form->btnLstItemDown, &QWidget::setEnabled);
    connect(m_form->btnLstGroupUp, &QToolButton::clicked, this, &VavuriduView::on_btnGroupPageUp);
    connect(m_form->btnLstGroupDown, &QToolButton::clicked, this, &VavuriduView::on_btnGroupPageDown);
    connect(m_form->btnLstItemUp, &QToolButton::clicked, this, &VavuriduView::on_btnItemPageUp);
    connect(m_form->btnLstItemDown, &QToolButton::clicked, this, &VavuriduView::on_btnItemPageDown);
}

// Defined where the form's full type is known: the header only declares it, and unique_ptr needs
// the whole type to delete it.
VavuriduView::~VavuriduView() = default;

// Ignores null, a model of another type and the catalogue already set, so m_model changes only
// together with both lists.
void VavuriduView::setModel(QAbstractItemModel* model)
{
    auto* catalogue = qobject_cast<VavuriduModel*>(model);
    if (!catalogue || catalogue == m_model)
        return;
    QAbstractItemView::setModel(model);
    m_model = catalogue;
    m_delegate->setModel(catalogue);
    m_form->lstGroup->setModel(catalogue);
    m_itemModel->setModel(catalogue);
    // The list gets a new selection model along with its model, so this connection can only be
    // made afterwards, and anew for each catalogue.
    connect(m_form->lstGroup->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &VavuriduView::on_profileGroup_currentChanged);
}

// Moves both lists to a profile without emitting currentItemIndexChanged(). The index already
// stored changes nothing; an invalid one clears the stored value and leaves the lists as they are.
void VavuriduView::setCurrentItemIndex(const QModelIndex& index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    if (!index.isValid())
        return;
    m_form->lstGroup->setCurrentIndex(index.parent());
    // Not left to the group list's currentChanged: that signal stays away when the group is
    // current already, although hovering or a search may have put another group's profiles on the
    // right.
    showGroupIndex(index.parent(), false, {});
    // Mapped last, since the proxy has a row for the profile only once its group is shown
    // unfiltered.
    m_form->lstItem->setCurrentIndex(proxyIndexOf(index));
}

// Unlike setCurrentItemIndex(), this neither reads nor stores the current index, so it takes
// effect again for the same profile. The profile is mapped after the search is cleared and its
// group shown, and the focus ends up on the profile list.
void VavuriduView::resetToItemIndex(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_form->editSearch->clear();
    showGroupIndex(index.parent(), false, {});
    m_form->lstGroup->setFocus();
    m_form->lstGroup->setCurrentIndex(index.parent());
    m_form->lstItem->setFocus();
    m_form->lstItem->setCurrentIndex(proxyIndexOf(index));
}

// Sets the group first, then the 3D note and the filter that go with it. Callers that pass false
// for applySearch get every profile of the group, even while the search box still holds text.
// Without a catalogue the note is hidden. The result is true in every case.
bool VavuriduView::showGroupIndex(const QModelIndex& group, bool applySearch, const QString& searchText)
{
    m_itemModel->setRootIndex(group);
    const VavuriduGroup* shown = m_model ? m_model->groupByModelIndex(group) : nullptr;
    m_form->frmAbout3DUrl->setVisible(shown && shown->is3DGroup());
    setFilter(applySearch, searchText);
    return true;
}

void VavuriduView::updateAbout3DLink()
{
    m_form->labelAbout3DUrl->setText(Vavuridu3DControls::about3DLink(tr("Learn more about 3D format")));
}

// Trims before escaping, so blanks around the text don't count: " c++ " becomes "c\+\+".
QString VavuriduView::searchPattern(const QString& text)
{
    // Names hold "+", "(", "." and the like, and nobody types an expression into this box.
    return QRegularExpression::escape(text.trimmed());
}

// Keeps the rows that contain the text anywhere, in upper or lower case: "mp4" becomes ".*mp4.*".
// No search, or a text of blanks only, gives ".*", which lets every row through.
void VavuriduView::setFilter(bool applySearch, const QString& searchText)
{
    const QString text = applySearch ? searchPattern(searchText) : QString();
    m_proxy->setFilterRegularExpression(
        QRegularExpression(text.isEmpty() ? ".*" : ".*" + text + ".*", QRegularExpression::CaseInsensitiveOption));
}

// Filters the group that is shown; the change to the group searched was made earlier, when the box
// got the focus.
void VavuriduView::on_editSearch_textChanged(const QString& text)
{
    m_form->btnCleanSearch->setEnabled(!text.isEmpty());
    m_form->btnCleanSearch->setToolTip(text.isEmpty() ? QString() : tr("Clear search box"));
    setFilter(true, text);
}

void VavuriduView::on_btnCleanSearch_clicked()
{
    // The rest follows from textChanged: the button is disabled, its tooltip goes and the filter
    // opens.
    m_form->editSearch->clear();
}

// Handles the events of the widgets registered in the constructor. Returning true keeps an event
// from its widget; the focus and hover branches only react and let the event go on.
bool VavuriduView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_form->editSearch) {
        // Focus in the search box switches to the model's groupAll() and applies the text already
        // there, so an earlier search is taken up again.
        if (type == QEvent::FocusIn && m_model)
            showGroupIndex(m_model->groupModelIndex(m_model->groupAll()), true, m_form->editSearch->text());
        // Return in the search box would otherwise reach the popup, which closes and picks its own current row.
        if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && isEnterKey(event)) {
            // Accepting the ShortcutOverride claims the key as ordinary input; the KeyPress that
            // follows is then swallowed here as well.
            event->accept();
            return true;
        }
    } else if (watched == m_form->lstItem) {
        if (type == QEvent::KeyPress && isEnterKey(event)) {
            // Enter picks the list's current row by the same path as a click, signal included.
            on_profileItem_clicked(m_form->lstItem->currentIndex());
            return true;
        }
    } else if (type == QEvent::Enter || type == QEvent::Leave) {
        // Entering a paging button passes true to its list's automatic scrolling and leaving it
        // passes false, so each start has its stop.
        const bool on = type == QEvent::Enter;
        if (watched == m_form->btnLstGroupUp)
            m_form->lstGroup->autoScrollUp(on);
        else if (watched == m_form->btnLstGroupDown)
            m_form->lstGroup->autoScrollDown(on);
        else if (watched == m_form->btnLstItemUp)
            m_form->lstItem->autoScrollUp(on);
        else if (watched == m_form->btnLstItemDown)
            m_form->lstItem->autoScrollDown(on);
    } else if ((watched == m_form->frmSearch || watched == m_form->frmAbout3DUrl) &&
               (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                type == QEvent::MouseButtonDblClick)) {
        // A click that reached the popup's frame would close it.
        event->accept();
        return true;
    }
    // The base class filters events too, so whatever isn't used up here has to go on to it.
    return QAbstractItemView::eventFilter(watched, event);
}

void VavuriduView::changeEvent(QEvent* event)
{
    QAbstractItemView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() sets the form's own texts again, so the link, which is built in code,
        // has to be renewed after it.
        m_form->retranslateUi(this);
        updateAbout3DLink();
    }
}

void VavuriduView::on_btnGroupPageUp()
{
    m_form->lstGroup->on_btnPageUp_clicked();
}

void VavuriduView::on_btnGroupPageDown()
{
    m_form->lstGroup->on_btnPageDown_clicked();
}

void VavuriduView::on_btnItemPageUp()
{
    m_form->lstItem->on_btnPageUp_clicked();
}

void VavuriduView::on_btnItemPageDown()
{
    m_form->lstItem->on_btnPageDown_clicked();
}

// Needed beside the currentChanged slot: clicking the group that is current already sends no
// currentChanged, yet its profiles may have been replaced by another group's.
void VavuriduView::on_profileGroup_clicked(const QModelIndex& index)
{
    showGroupIndex(index, false, {});
}

void VavuriduView::on_profileGroup_currentChanged(const QModelIndex& current, const QModelIndex&)
{
    showGroupIndex(current, false, {});
}

// Highlights the group at once but shows its profiles later, so that crossing other groups on the
// way to the profiles doesn't have to switch them.
void VavuriduView::on_profileGroup_entered(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_form->lstGroup->setFocus(Qt::OtherFocusReason);
    selectAlone(m_form->lstGroup, index);
    // A later hover doesn't cancel this timer. With the view as its context, the call is dropped
    // if the view is gone by then.
    QTimer::singleShot(HoverDelayMs, this, &VavuriduView::showGroup);
}

// Works from the selection at the time the timer fires, not from the group that started it: if the
// mouse went from one group to a second, the second is shown. Where the cursor already is over the
// profiles, the highlight goes back to the group whose profiles are on the right.
void VavuriduView::showGroup()
{
    const QModelIndexList selected = m_form->lstGroup->selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return;
    const QPoint cursor = m_form->lstItem->mapFromGlobal(QCursor::pos());
    if (m_form->lstItem->rect().contains(cursor))
        selectAlone(m_form->lstGroup, m_itemModel->rootIndex()); // Moving on into the profiles keeps them.
    else
        showGroupIndex(selected.first(), false, {});
}

// Moves the keyboard to the profiles and highlights the current row again, since hovering may have
// left the selection elsewhere. on_profileItem_parent() is the way back.
void VavuriduView::on_profileGroup_more()
{
    m_form->lstItem->setFocus();
    m_form->lstItem->scrollTo(m_form->lstItem->currentIndex());
    selectAlone(m_form->lstItem, m_form->lstItem->currentIndex());
}

void VavuriduView::on_profileItem_parent()
{
    m_form->lstGroup->setFocus();
    m_form->lstGroup->scrollTo(m_form->lstGroup->currentIndex());
    selectAlone(m_form->lstGroup, m_form->lstGroup->currentIndex());
}

// Only the highlight and the focus move here; nothing is picked until a click or Enter.
void VavuriduView::on_profileItem_entered(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_form->lstItem->setFocus();
    selectAlone(m_form->lstItem, index);
}

// Takes an index of the proxy, as the profile list sends it, and turns it into a catalogue index
// before storing it.
void VavuriduView::on_profileItem_clicked(const QModelIndex& index)
{
    const QModelIndex picked = catalogueIndexOf(index);
    if (!picked.isValid())
        return;
    setCurrentItemIndex(picked);
    // Sent also when the same profile is picked again, for which setCurrentItemIndex() does
    // nothing.
    emit currentItemIndexChanged(picked);
}

// Goes catalogue, item model, proxy. A profile that the filter hides has no row in the proxy and
// gives an invalid index.
QModelIndex VavuriduView::proxyIndexOf(const QModelIndex& catalogueIndex) const
{
    return m_proxy->mapFromSource(m_itemModel->fromSource(catalogueIndex));
}

// The reverse of proxyIndexOf(): proxy, item model, catalogue.
QModelIndex VavuriduView::catalogueIndexOf(const QModelIndex& proxyIndex) const
{
    return m_itemModel->sourceIndex(m_proxy->mapToSource(proxyIndex));
}

// Changes the selection but not the current index, so currentChanged isn't sent. That is why
// hovering over a group can highlight it without showing its profiles straight away.
void VavuriduView::selectAlone(QAbstractItemView* list, const QModelIndex& index)
{
    list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

// The index's internal id leads to the catalogue item, whose type decides which list is asked. An
// unknown item or a missing catalogue gives an empty rectangle.
QRect VavuriduView::visualRect(const QModelIndex& index) const
{
    const VavuriduModelItem* item =
        m_model && index.isValid() ? m_model->modelItemByModelIndexID(int(index.internalId())) : nullptr;
    if (!item)
        return {};
    const ZyAutoScrollListView* list =
        item->itemType() == VavuriduModelItem::Group ? m_form->lstGroup : m_form->lstItem;
    // The group list works on the catalogue itself and takes the index as it is; the profile list
    // needs the proxy's. The result is then moved from the list's position into this view's
    // coordinates.
    const QModelIndex shown = list == m_form->lstGroup ? index : proxyIndexOf(index);
    return list->visualRect(shown).translated(list->mapTo(this, QPoint()));
}

void VavuriduView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const VavuriduModelItem* item =
        m_model && index.isValid() ? m_model->modelItemByModelIndexID(int(index.internalId())) : nullptr;
    if (!item)
        return;
    if (item->itemType() == VavuriduModelItem::Group) {
        m_form->lstGroup->scrollTo(index, hint);
    } else {
        // For a profile both lists scroll, so that its group comes into view as well.
        m_form->lstGroup->scrollTo(index.parent(), hint);
        m_form->lstItem->scrollTo(proxyIndexOf(index), hint);
    }
}

QModelIndex VavuriduView::indexAt(const QPoint& point) const
{
    if (m_form->lstGroup->rect().contains(point))
        return m_form->lstGroup->indexAt(point);
    if (m_form->lstItem->rect().contains(point))
        return catalogueIndexOf(m_form->lstItem->indexAt(point));
    return {};
}

QRegion VavuriduView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column)
                region += visualRect(model()->index(row, column, rootIndex()));
        }
    }
    return region;
}
