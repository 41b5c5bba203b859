// The operations that change the task tree as a whole, and the naming of outputs.

#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/model/FfFileCannotConvertDlg.h"
#include "ridezuzari/model/OutputNames.h"
#include "ridezuzari/model/items/FfDVDChapterItemContainer.h"
#include "ridezuzari/model/items/FfDVDTitleItem.h"
#include "ridezuzari/model/items/FfMediaItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfMergedItem.h"
#include "ridezuzari/model/items/FfTrimItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

// Finds output names that clash with nothing in the task tree, removes and moves tasks, and
// carries a profile or effect settings over to the other tasks. The walks start at m_pVirtualRoot,
// whose rows are the tasks. A name is checked against the tree, against the set in m_namesInUse
// while applyProfile2All runs, or against the counts in m_batchNames while a batch is being
// listed. A removal first reduces the selection to items that do not lie below one another, then
// picks the next focus, and only then deletes.
QString FfVideoModel::buildUsableOutputBaseName(FfVideoModelItem* item, const QString& baseName,
                                                const QString& extension) const
{
    return buildUsableOutputBaseName(item, baseName, extension, {});
}

QString FfVideoModel::buildUsableOutputBaseName(FfVideoModelItem* item, const QString& baseName,
                                                const QString& extension, const QSet<QString>& alsoTaken) const
{
    OutputNames taken;
    for (const QString& name : alsoTaken)
        taken.add(name);
    const auto usable = [&](const QString& name) {
        return !taken.contains(name + extension) && m_pVirtualRoot->checkOutputFileNameUsablity(item, name + extension);
    };
    // The plain name is tried first and numbering starts at 1: with clip.mp4 and clip(1).mp4 in
    // use, clip and clip(1) fail and clip(2) is returned. The extension is joined on for the test
    // only, so the result comes back without it.
    QString candidate = baseName;
    for (int n = 1; !usable(candidate); ++n)
        candidate = QString("%1(%2)").arg(baseName).arg(n);
    return candidate;
}

QStringList FfVideoModel::outputFileNames() const
{
    QStringList names;
    for (int row = 0; row < m_pVirtualRoot->itemCount(); ++row) {
        // findChildren goes through all levels below a task, so an output counts however deep it
        // sits. Each name is joined with its extension, the same form that
        // buildUsableOutputBaseName tests.
        for (const FfMediaOutputItem* output : m_pVirtualRoot->item(row)->findChildren<FfMediaOutputItem*>())
            names.append(output->baseName() + output->extension());
    }
    return names;
}

// The items must not be rows of the tree yet, or outputFileNames would gather their own present
// names as taken.
void FfVideoModel::settleOutputNames(const QList<FfVideoModelItem*>& items) const
{
    // New tasks are named against the tree, gathered once, and against each other.
    OutputNames taken;
    for (const QString& name : outputFileNames())
        taken.add(name);
    for (FfVideoModelItem* item : items) {
        for (FfMediaOutputItem* output : item->findChildren<FfMediaOutputItem*>())
            output->settleName(taken);
    }
}

void FfVideoModel::addBatchOutputPath(const QString& path)
{
    // Paths are noted only while a batch is being listed; at other times the call does nothing.
    // They are stored by key, so isBatchOutputPath has to look them up by the same key.
    if (m_listingBatch)
        m_batchOutputPaths.insert(OutputNames::key(path));
}

QString FfVideoModel::nameOutput(FfVideoModelItem* output, const QString& before, const QString& wanted,
                                 const QString& extension)
{
    if (!m_namesInUse)
        return buildUsableOutputBaseName(output, wanted, extension);
    // The gathered set stands in for the tree here and has to follow each rename. The old file
    // name is given up before the new one is taken, as the output's own former name would
    // otherwise stand in its way.
    m_namesInUse->remove(before);
    return m_namesInUse->take(wanted, extension);
}

bool FfVideoModel::isBatchOutputPath(const QString& path) const
{
    return m_batchOutputPaths.contains(OutputNames::key(path));
}

bool FfVideoModel::isFreeOutputName(const FfVideoModelItem* asking, const QString& ownFileName,
                                    const QString& fileName) const
{
    if (!m_listingBatch)
        return m_pVirtualRoot->checkOutputFileNameUsablity(const_cast<FfVideoModelItem*>(asking), fileName);
    // m_batchNames holds how many outputs use a name, and the asking output is counted among them
    // if its own name has the same key. With a count of 1 that leaves 1 - 1 = 0 others and the
    // name is free; with a count of 2 one other remains and it is not.
    const QString key = OutputNames::key(fileName);
    const int others = m_batchNames.value(key) - (OutputNames::key(ownFileName) == key ? 1 : 0);
    return others <= 0;
}

int FfVideoModel::lastRenameNumber(const QString& wantedPath) const
{
    // A path with no number noted gives 0.
    return m_renameNumbers.value(OutputNames::key(wantedPath));
}

void FfVideoModel::noteRenameNumber(const QString& wantedPath, int number)
{
    if (m_listingBatch)
        m_renameNumbers.insert(OutputNames::key(wantedPath), number);
}

bool FfVideoModel::useGlobalOutputConflictMethod(bool& replace) const
{
    // Without a global answer, replace keeps whatever the caller put in it, so it tells something
    // only when the result is true.
    if (m_useGlobalConflictAnswer)
        replace = m_globalConflictReplace;
    return m_useGlobalConflictAnswer;
}

void FfVideoModel::setGlobalOutputConflictMethod(bool use, bool replace)
{
    m_useGlobalConflictAnswer = use;
    m_globalConflictReplace = replace;
}

bool FfVideoModel::removeAll()
{
    const int count = m_pVirtualRoot->itemCount();
    if (count == 0) {
        discTasksRemoved(true); // a Blu-ray version may still be held aside
        return false;
    }
    // The empty tree has returned by now, since 0 to -1 would be no valid row range. The items go
    // between the begin and end calls, so that attached views can drop their indexes in time.
    beginRemoveRows({}, 0, count - 1);
    m_pVirtualRoot->removeAll(true);
    endRemoveRows();
    discTasksRemoved(true);
    return true;
}

// Keeps the list free of overlaps in whatever order items arrive. If a task is listed, a piece of
// it is refused; if two of its pieces are listed and the task is added, both are dropped and the
// task goes to the end.
bool FfVideoModel::appendAncestorItem(QList<FfVideoModelItem*>& list, FfVideoModelItem* item) const
{
    if (!item)
        return false;
    if (std::any_of(list.begin(), list.end(), [&](FfVideoModelItem* listed) { return isAncestorItem(listed, item); }))
        return false;
    list.removeIf([&](FfVideoModelItem* listed) { return isDescendantItem(item, listed); });
    list.append(item);
    return true;
}

bool FfVideoModel::isAllSubItemInList(const QList<FfVideoModelItem*>& list, FfVideoModelItem* item) const
{
    if (!item)
        return false;
    // Only direct children are looked at. An item without children counts as whole, since nothing
    // is found to be left out.
    for (int row = 0; row < item->itemCount(); ++row) {
        if (!list.contains(item->item(row)))
            return false;
    }
    return true;
}

bool FfVideoModel::removeChildren(QList<FfVideoModelItem*>& list, FfVideoModelItem* item) const
{
    for (int row = 0; row < item->itemCount(); ++row)
        list.removeAll(item->item(row));
    return true;
}

bool FfVideoModel::combineRemoveItemIfWhole(QList<FfVideoModelItem*>& list) const
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        FfVideoModelItem* parent = list[i]->parentItem();
        const int type = parent ? parent->itemType() : 0;
        const bool combines = type == FfVideoModelItem::DVDType || type == FfVideoModelItem::BDType ||
                              type == FfVideoModelItem::MergedType || type == FfVideoModelItem::TrimType;
        if (!combines || !isAllSubItemInList(list, parent))
            continue;
        // Take a merged task M with pieces a and b, and the list a, b. At i = 0 M goes in front,
        // giving M, a, b, and dropping its children leaves M. The index is then looked up again
        // because the removals may have shifted M, and the loop goes on behind it.
        if (!list.contains(parent))
            list.insert(i, parent);
        removeChildren(list, parent);
        i = list.indexOf(parent);
    }
    return true;
}

FfVideoModelItem* FfVideoModel::getLastItemInRemoveLst(const QList<FfVideoModelItem*>& list) const
{
    // An empty list gives null, which getNextFocusItem accepts. Of items with equal order the
    // first one listed wins.
    FfVideoModelItem* last = nullptr;
    for (FfVideoModelItem* item : list) {
        if (!last || getItemOrder(item) > getItemOrder(last))
            last = item;
    }
    return last;
}

bool FfVideoModel::getNextFocusItem(const QList<FfVideoModelItem*>& list, const FfVideoModelItem* item,
                                    FfVideoModelItem*& out) const
{
    out = nullptr;
    const FfVideoModelItem* parent = item ? item->parentItem() : nullptr;
    if (!parent)
        return false;
    const int row = item->index(), count = parent->itemCount();
    // The item is expected to be the last of the list, as removeIndexes passes it, so the row
    // after it is taken without a look at the list.
    if (row < count - 1) {
        out = parent->item(row + 1);
        return true;
    }
    const QSet<const FfVideoModelItem*> listed(list.begin(), list.end());
    // With rows 0 to 3 and rows 2 and 3 listed, the search starts at row 2, passes over it and
    // settles on row 1. If all siblings are listed, out stays null and the result is still true;
    // false means only that there was no parent.
    for (int earlier = count - 2; earlier >= 0; --earlier) {
        if (!listed.contains(parent->item(earlier))) {
            out = parent->item(earlier);
            break;
        }
    }
    return true;
}

bool FfVideoModel::combineRemoveMergeItemIfWhole(QList<FfVideoModelItem*>& list) const
{
    for (int row = 0; row < m_pVirtualRoot->itemCount(); ++row) {
        FfVideoModelItem* task = m_pVirtualRoot->item(row);
        // Only merged tasks at the top level are considered. appendAncestorItem puts the task into
        // the list in place of its pieces.
        if (task->itemType() == FfVideoModelItem::MergedType && isAllSubItemInList(list, task))
            appendAncestorItem(list, task);
    }
    return true;
}

bool FfVideoModel::retrieveNextFocusItem(const QList<FfVideoModelItem*>& list, const FfVideoModelItem* item,
                                         FfVideoModelItem*& out) const
{
    // The result tells whether a listed row was found below item, and out is the next row that
    // stays. With rows 0 to 2 and only row 1 listed, row 0 yields nothing and out becomes row 2;
    // with row 2 listed as well, out is null.
    const int count = item ? item->itemCount() : 0;
    for (int row = 0; row < count; ++row) {
        FfVideoModelItem* child = item->item(row);
        const bool listed = list.contains(child);
        if (!listed) {
            // A listed row deeper down decides, unless nothing after it is left there.
            FfVideoModelItem* deeper = nullptr;
            if (!retrieveNextFocusItem(list, child, deeper))
                continue;
            if (deeper) {
                out = deeper;
                return true;
            }
        }
        // Nothing follows the last row, so out is left as the caller set it. A recursive call
        // starts with null, and getting null back makes the level above search its own later rows.
        if (listed && row == count - 1)
            return true;
        out = nullptr;
        for (int next = row + 1; next < count; ++next) {
            if (!list.contains(item->item(next))) {
                out = item->item(next);
                break;
            }
        }
        return true;
    }
    return false;
}

bool FfVideoModel::filterMergeInputItemIfParentIn(QList<FfVideoModelItem*>& list) const
{
    // appendAncestorItem keeps a merged task's inputs out of a list that holds the task already.
    return !list.isEmpty();
}

bool FfVideoModel::removeIndexes(const QList<QModelIndex>& indexes, FfVideoModelItem*& nextFocus)
{
    // Each row chosen once, and none below another chosen one: found through a set, so that a long selection costs
    // each row the same.
    QSet<FfVideoModelItem*> chosen;
    // All choices are gathered before one is tested, because a parent may come later in the
    // selection than its child. Chapters and their container are not removable by themselves and
    // are left out here.
    for (const QModelIndex& index : indexes) {
        FfVideoModelItem* item = itemByModelIndex(index);
        if (item && item->itemType() != FfVideoModelItem::DVDChapterType &&
            item->itemType() != FfVideoModelItem::DVDChapterContainerType)
            chosen.insert(item);
    }
    QList<FfVideoModelItem*> list;
    QSet<FfVideoModelItem*> listed;
    for (const QModelIndex& index : indexes) {
        FfVideoModelItem* item = itemByModelIndex(index);
        bool below = false;
        for (FfVideoModelItem* above = item ? item->parentItem() : nullptr; above && !below;
             above = above->parentItem())
            below = chosen.contains(above);
        // An index without an item falls out here too, since null is never put into chosen.
        if (!below && chosen.contains(item) && !listed.contains(item)) {
            listed.insert(item);
            list.append(item);
        }
    }
    if (list.isEmpty())
        return false;
    // Whole tasks have to be formed before the focus is looked for: if all pieces of a task go,
    // the focus belongs on a neighbour of the task. The search in turn needs the rows to be still
    // in the tree.
    combineRemoveItemIfWhole(list);
    getNextFocusItem(list, getLastItemInRemoveLst(list), nextFocus);
    // From the last row of each parent up, so that no row left has to move before it is taken.
    std::stable_sort(list.begin(), list.end(), [](FfVideoModelItem* a, FfVideoModelItem* b) {
        // std::less orders even unrelated pointers consistently, which a plain comparison does not
        // promise and the sort relies on. Within one parent, row 3 comes before row 1.
        return a->parentItem() != b->parentItem() ? std::less<>()(a->parentItem(), b->parentItem())
                                                  : a->index() > b->index();
    });
    for (FfVideoModelItem* item : list) {
        // An item is deleted only once its container has let go of it; if takeChild fails, it
        // stays where it is.
        if (auto* container = qobject_cast<FfVideoModelItemContainer*>(item->parentItem());
            container && container->takeChild(item))
            delete item;
    }
    discTasksRemoved();
    return true;
}

bool FfVideoModel::removeIndex(const QModelIndex& index, FfVideoModelItem*& nextFocus)
{
    // Shares the path for lists, so removing the sole piece of a merged task takes the task along.
    return removeIndexes({index}, nextFocus);
}

// The four moves below differ only in the container method they hand in. The result is that
// method's own, or -1 if the index leads to no item or its parent is no container.
int FfVideoModel::moveWith(const QModelIndex& index, int (FfVideoModelItemContainer::*move)(FfVideoModelItem*))
{
    FfVideoModelItem* item = itemByModelIndex(index);
    auto* container = item ? qobject_cast<FfVideoModelItemContainer*>(item->parentItem()) : nullptr;
    return container ? (container->*move)(item) : -1;
}

int FfVideoModel::moveTop(const QModelIndex& index)
{
    return moveWith(index, &FfVideoModelItemContainer::moveChildTop);
}

int FfVideoModel::moveUp(const QModelIndex& index)
{
    return moveWith(index, &FfVideoModelItemContainer::moveChildUp);
}

int FfVideoModel::moveDown(const QModelIndex& index)
{
    return moveWith(index, &FfVideoModelItemContainer::moveChildDown);
}

int FfVideoModel::moveBottom(const QModelIndex& index)
{
    return moveWith(index, &FfVideoModelItemContainer::moveChildBottom);
}

bool FfVideoModel::getProfileRelatedInputOutput(FfVideoModelItem* item, CIInput*& input, COOutput*& output)
{
    // With no output, or with two or more, input and output stay untouched. Further down output
    // may be set although the result is false, so both are to be used only after a true result.
    if (!item || item->outputCount(false) != 1)
        return false;
    output = item->output(0, false);
    input = item->input();
    // A merged task and a merging trim task have no source of their own: their first piece stands for them.
    const auto* trim = qobject_cast<const FfTrimItem*>(item);
    if (!input && (item->itemType() == FfVideoModelItem::MergedType || (trim && trim->m_bMerge)) && item->item(0))
        input = item->item(0)->input();
    return input && output;
}

void FfVideoModel::applyProfile2All(const QModelIndex& profileIndex, FfVideoModelItem* sourceItem, QWidget* parent)
{
    const VavuriduItem* profile = m_pProfileModel ? m_pProfileModel->profileByModelIndex(profileIndex) : nullptr;
    if (!profile)
        return;
    VavuriduItem copy(profile, nullptr);
    CIInput* input = nullptr;
    COOutput* output = nullptr;
    // If the source has no single output or no input, the profile is applied without this
    // adjustment.
    if (sourceItem && getProfileRelatedInputOutput(sourceItem, input, output))
        copy.adjustByOutput(input, output);
    QStringList names, reasons;
    // Every output is renamed for the profile's extension: against the tree's names gathered once.
    m_namesInUse.emplace();
    for (const QString& name : outputFileNames())
        m_namesInUse->add(name);
    applyProfile2Child(m_pVirtualRoot, profileIndex, &copy, sourceItem, names, reasons);
    // The set goes before the dialog opens: exec() runs an event loop, and a rename made there has
    // to ask the tree again instead of names gathered earlier.
    m_namesInUse.reset();
    if (names.isEmpty())
        return;
    FfFileCannotConvertDlg dialog(parent);
    dialog.setWindowTitle(tr("Profile"));
    dialog.setMessage(tr("Failed to set profile for the following file(s):"));
    dialog.setFileList(names, reasons);
    dialog.exec();
}

void FfVideoModel::applyProfile2Child(FfVideoModelItem* item, const QModelIndex& profileIndex,
                                      const VavuriduItem* profile, FfVideoModelItem* sourceItem, QStringList& names,
                                      QStringList& reasons)
{
    for (int row = 0; row < item->itemCount(); ++row) {
        FfVideoModelItem* child = item->item(row);
        // The source task is skipped, but the call below still visits its children. A refusal is
        // noted and the walk goes on; names and reasons grow together, so equal positions belong
        // to the same task.
        if (QString reason;
            child != sourceItem && !child->setProfileIndex(profileIndex, profile, false, true, reason)) {
            names.append(child->columnData(FfVideoModelItem::ffvideo_column_name, Qt::DisplayRole).toString());
            reasons.append(reason);
        }
        applyProfile2Child(child, profileIndex, profile, sourceItem, names, reasons);
    }
}

void FfVideoModel::applyEffect2All(const CIInput* input, bool withAudio)
{
    if (input)
        applyEffect2Child(m_pVirtualRoot, input, withAudio);
}

void FfVideoModel::applyEffect2Child(FfVideoModelItem* item, const CIInput* input, bool withAudio)
{
    for (int row = 0; row < item->itemCount(); ++row) {
        FfVideoModelItem* child = item->item(row);
        // A trim task's source is no row of its own, but new segments are cut from it.
        const auto* trim = qobject_cast<const FfTrimItem*>(child);
        CIInput* target = trim ? trim->sourceInput() : child->input();
        // The source itself is passed over, and settings without a matching stream are not copied.
        // With withAudio set, a file with sound but no video receives the volume alone.
        if (target && target != input) {
            if (target->mediaInfo.videoCount != 0) {
                target->effect.brightness = input->effect.brightness;
                target->effect.contrast = input->effect.contrast;
                target->effect.saturation = input->effect.saturation;
                target->effect.hue = input->effect.hue;
                target->effect.deinterlace = input->effect.deinterlace;
            }
            if (withAudio && target->audioStreamId != CIInput::NoStream)
                target->effect.volume = input->effect.volume;
        }
        applyEffect2Child(child, input, withAudio);
    }
}

void FfVideoModel::applyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark)
{
    if (input && watermark)
        m_pVirtualRoot->onApplyWatermark2All(input, watermark);
}

bool FfVideoModel::getSubItemWithOutput(FfVideoModelItem* item, QList<FfVideoModelItem*>& list)
{
    // Items are listed before those below them, and the starting item is not listed itself.
    for (int row = 0; row < item->itemCount(); ++row) {
        FfVideoModelItem* child = item->item(row);
        if (child->outputCount(false) > 0)
            list.append(child);
        // A title's outputs are its own; below it only its chapters have outputs of their own.
        if (const auto* title = qobject_cast<const FfDVDTitleItem*>(child)) {
            if (title->chapterContainer())
                getSubItemWithOutput(title->chapterContainer(), list);
        } else {
            getSubItemWithOutput(child, list);
        }
    }
    return true;
}

void FfVideoModel::itemProfileDelete(QModelIndex profileIndex)
{
    if (!m_pProfileModel)
        return;
    QList<FfVideoModelItem*> list;
    getSubItemWithOutput(m_pVirtualRoot, list);
    // Two profile indexes count as the same if the low 16 bits of their internal ids agree:
    // 0x10005 and 0x20005 both give 0x0005 and match.
    const quintptr profileId = profileIndex.internalId() & 0xFFFF;
    for (FfVideoModelItem* item : list) {
        const QModelIndex used = item->profileIndex();
        if (used.isValid() && (used.internalId() & 0xFFFF) == profileId) {
            QString message;
            item->setProfileIndex(m_pProfileModel->defaultIndex(), nullptr, false, false, message);
        }
    }
}

bool FfVideoModel::addItemOutput(QModelIndex index)
{
    FfVideoModelItem* item = itemByModelIndex(index);
    // An index without an item, or with one that is neither a merged nor a media task, ends in
    // false, as qobject_cast turns null into null.
    if (auto* merged = qobject_cast<FfMergedItem*>(item))
        return merged->addOutput();
    auto* task = qobject_cast<FfMediaItem*>(item);
    return task && task->addOutput();
}
