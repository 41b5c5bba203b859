/*
 * Holds the outputs of one task and picks, counts and prepares them on its behalf. The task shows
 * this container as a row only from two outputs on, so adding the second or removing the
 * second-last announces the container's row instead of an output's. Moves raise a flag that keeps
 * the removal code from treating them as such a change. A container starts with one output and
 * refuses to give up its last.
 */
#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"

#include <QScopedValueRollback>

#include <algorithm>

FfMediaOutputItemContainer::FfMediaOutputItemContainer(FfVideoModel* model, QObject* parent)
    : FfVideoModelItemContainer(model, parent)
{
    setName(tr("Outputs"));
}

QVariant FfMediaOutputItemContainer::columnData(const QString& key, int role)
{
    if (key != ffvideo_column_name)
        return {};
    if (role == Qt::DisplayRole)
        return name();
    if (role == Qt::CheckStateRole)
        return int(checkState());
    return {};
}

bool FfMediaOutputItemContainer::setColumnData(const QString& key, const QVariant& value, int role)
{
    if (key != ffvideo_column_name || role != Qt::CheckStateRole)
        return false;
    setCheckState(Qt::CheckState(value.toInt()));
    return true;
}

Qt::ItemFlags FfMediaOutputItemContainer::columnFlags(const QString& key)
{
    return key == ffvideo_column_name ? Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate : Qt::ItemFlags();
}

bool FfMediaOutputItemContainer::takeChild(FfVideoModelItem* item)
{
    // An item that isn't a child is refused as well as the last output.
    if (itemIndex(item) < 0 || itemCount() == 1)
        return false;
    // Going from three outputs to two removes just the output's own row, which the base class
    // handles. During a move the container must keep its row too, as both outputs remain.
    if (m_moving || itemCount() != 2)
        return FfVideoModelItemContainer::takeChild(item);
    // With one output left the task stops showing this container, so the container's row goes, not the output's.
    FfVideoModelItem* task = parentItem();
    // Asked before the removal, because with one output left the task no longer counts the
    // container as a row. When it is -1, there is no row to announce.
    const int row = task ? task->itemIndex(this) : -1;
    if (row < 0) {
        removeItem(item);
    } else {
        modelBeginRemoveRows(task, row, row);
        removeItem(item);
        modelEndRemoveRows();
    }
    // The output left decides alone now, and with it the task's state.
    updateCheckStateFromChildren();
    return true;
}

int FfMediaOutputItemContainer::moveChildTop(FfVideoModelItem* item)
{
    // Restores the flag on every way out. Without it, a move among exactly two outputs that takes
    // the item out through `takeChild` would drop the container's row. The other three moves do
    // the same.
    const QScopedValueRollback moving(m_moving, true);
    return FfVideoModelItemContainer::moveChildTop(item);
}

int FfMediaOutputItemContainer::moveChildUp(FfVideoModelItem* item)
{
    const QScopedValueRollback moving(m_moving, true);
    return FfVideoModelItemContainer::moveChildUp(item);
}

int FfMediaOutputItemContainer::moveChildDown(FfVideoModelItem* item)
{
    const QScopedValueRollback moving(m_moving, true);
    return FfVideoModelItemContainer::moveChildDown(item);
}

int FfMediaOutputItemContainer::moveChildBottom(FfVideoModelItem* item)
{
    const QScopedValueRollback moving(m_moving, true);
    return FfVideoModelItemContainer::moveChildBottom(item);
}

// The task becomes the QObject parent of the container, and the container that of the output. The
// output's owner is the task, not the container, so its questions about names, profiles and frame
// rate go there. No row is announced, and the output still has no profile or name.
FfMediaOutputItemContainer* FfMediaOutputItemContainer::createFor(FfVideoModelItem* task)
{
    auto* outputs = new FfMediaOutputItemContainer(task->model(), task);
    outputs->setParentItem(task);
    auto* output = new FfMediaOutputItem(task->model(), outputs);
    output->setOwner(task);
    outputs->appendItem(output);
    return outputs;
}

bool FfMediaOutputItemContainer::addOutputAt(int containerRow)
{
    FfVideoModelItem* task = parentItem();
    auto* output = new FfMediaOutputItem(model(), this);
    output->setOwner(task);
    // `containerRow` matters only in this step from one output to two, which also needs a model.
    if (itemCount() == 1) {
        // The container becomes a row of the task, with both outputs below it.
        modelBeginInsertRows(task, containerRow, containerRow);
        appendItem(output);
        modelEndInsertRows();
        // The task's own row changes too: its profile and output columns came from the single
        // output, and there is none now.
        model()->itemChanged(task);
    } else {
        // The count before appending is the new output's row: with two outputs present, it becomes
        // row 2.
        const int row = itemCount();
        modelBeginInsertRows(this, row, row);
        appendItem(output);
        modelEndInsertRows();
    }
    return true;
}

FfMediaOutputItem* FfMediaOutputItemContainer::firstOutput() const
{
    // The cast relies on outputs being the only children put in here.
    return static_cast<FfMediaOutputItem*>(item(0));
}

FfMediaOutputItem* FfMediaOutputItemContainer::singleOutput() const
{
    return itemCount() == 1 ? firstOutput() : nullptr;
}

QList<FfMediaOutputItem*> FfMediaOutputItemContainer::countedOutputs(bool checkedOnly) const
{
    QList<FfMediaOutputItem*> counted;
    for (int row = 0; row < itemCount(); ++row) {
        auto* output = static_cast<FfMediaOutputItem*>(item(row));
        if (!checkedOnly || output->checkState() == Qt::Checked)
            counted.append(output);
    }
    return counted;
}

COOutput* FfMediaOutputItemContainer::countedOutput(int n, bool checkedOnly) const
{
    // `n` counts through the chosen outputs, not the rows: with three outputs and the middle one
    // unchecked, 1 gives the third when only checked ones count.
    const QList<FfMediaOutputItem*> counted = countedOutputs(checkedOnly);
    return n >= 0 && n < counted.size() ? counted[n]->output(0, checkedOnly) : nullptr;
}

bool FfMediaOutputItemContainer::prepareConverted(const QString& outputDir, QWidget* parent) const
{
    // A lone output is prepared whatever its check state; from two on, only checked ones are. The
    // first failure ends the round, leaving later outputs untouched, and with none checked the
    // result is true.
    const QList<FfMediaOutputItem*> outputs = countedOutputs(itemCount() > 1);
    return std::all_of(outputs.begin(), outputs.end(),
                       [&](FfMediaOutputItem* output) { return output->prepareConvert(outputDir, parent); });
}
