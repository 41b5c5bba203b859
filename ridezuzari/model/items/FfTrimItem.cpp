/*
 * Cuts one source into segments, which are the rows, and runs them in one of two modes. When
 * merging, the task behaves like one conversion: it hands out the segments as inputs, and its own
 * output container supplies check state, profile and file name. Otherwise it reports no inputs,
 * outputs or time of its own and leaves those to the segments. The source input is kept apart from
 * the rows, and profile, 3D and watermark changes have to reach both. Each change of the row order
 * goes through a renaming step, so that segment numbers follow the rows.
 */
#include "ridezuzari/model/items/FfTrimItem.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"
#include "ridezuzari/model/items/FfMergedItem.h"
#include "ridezuzari/model/items/FfTrimMediaItem.h"

// Both helpers get this task while it is still being built. The source input comes first because
// it is declared first, and createFor must not call overrides that read m_pOutputs yet.
FfTrimItem::FfTrimItem(FfVideoModel* model, QObject* parent)
    : FfVideoModelItemContainer(model, parent), m_pSourceInput(new FfMediaInputItem(model, this)),
      m_pOutputs(FfMediaOutputItemContainer::createFor(this))
{
    m_pSourceInput->setParentItem(this);
}

FfTrimItem::~FfTrimItem()
{
    // Neither the source input nor the output container is a row, so both are deleted here.
    delete m_pSourceInput;
    delete m_pOutputs; // the base deletes the segments
}

bool FfTrimItem::initFromTrimItem(FfTrimItem* edited, bool merge, bool keepOutput, const QModelIndex& profile)
{
    // Copying the source is the first step, so a failure leaves the mode and names unchanged. The
    // segments of the edited task are not copied here.
    if (!edited || !m_pSourceInput->copyFromItem(edited->m_pSourceInput))
        return false;
    m_bMerge = merge;
    m_baseName = edited->m_baseName;
    setName(edited->name());
    // With a kept output the profile argument is not used at all, and a failed copy of the output
    // makes the whole call fail.
    if (keepOutput)
        return m_pOutputs->firstOutput()->copyFrom(edited->m_pOutputs->firstOutput());
    m_pOutputs->firstOutput()->initOutput(profile, name());
    m_pSourceInput->applyProfile3D(profile, nullptr);
    return true;
}

bool FfTrimItem::initFromSourceItem(FfVideoModelItem* source, bool merge, const QModelIndex& profile)
{
    if (!source || !m_pSourceInput->copyFromItem(source))
        return false;
    m_bMerge = merge;
    QString stem = source->name();
    const int type = source->itemType();
    FfVideoModelItem* parent = source->parentItem();
    // Disc titles are named after their parent too: "Title 1" below "Movie" becomes "Movie_Title
    // 1". A chapter takes the name three levels up, and keeps its own bare name if one of those
    // levels is missing.
    if ((type == BDMediaType || type == DVDTitleType) && parent) {
        stem = parent->name() + "_" + stem;
    } else if (type == DVDChapterType && parent && parent->parentItem() && parent->parentItem()->parentItem()) {
        stem = parent->parentItem()->parentItem()->name() + "_" + stem;
    }
    // Set before the name is built, so that the segments have a base name even when there is no
    // model to make the task's name unique.
    m_baseName = stem;
    setName(model() ? model()->buildUsableTrimItemName(stem, m_baseName) : stem);
    m_pOutputs->firstOutput()->initOutput(profile, name());
    m_pSourceInput->applyProfile3D(profile, nullptr);
    return true;
}

CIInput* FfTrimItem::sourceInput() const
{
    return m_pSourceInput->input();
}

CIInput* FfTrimItem::segmentInput(int row) const
{
    // There is no check for a missing row, so the row must lie between 0 and itemCount() - 1.
    return item(row)->input();
}

void FfTrimItem::renamePieces()
{
    for (int row = 0; row < itemCount(); ++row) {
        // The cast requires each row to be a FfTrimMediaItem, so no other kind of item may be
        // appended to this task.
        auto* piece = static_cast<FfTrimMediaItem*>(item(row));
        // Numbers start at 1 and come from the row alone. If the second of three segments leaves,
        // the former "Clip-Segment 3" becomes "Clip-Segment 2".
        const QString text = tr("%1-Segment %2").arg(m_baseName).arg(row + 1);
        piece->setName(text);
        piece->setOutputBaseName(text);
    }
}

FfMediaOutputItem* FfTrimItem::mergedOutput() const
{
    return m_bMerge ? m_pOutputs->singleOutput() : nullptr;
}

void FfTrimItem::onItemCheckStateChanged(FfVideoModelItem* child, Qt::CheckState state)
{
    // When merging, the output container sets the task's state. Changes of segments go to the base
    // in both modes, while the container is ignored when the segments convert separately.
    if (m_bMerge && child == m_pOutputs)
        setCheckState(state);
    else if (child != m_pOutputs)
        FfVideoModelItemContainer::onItemCheckStateChanged(child, state);
}

void FfTrimItem::setCheckState(Qt::CheckState state)
{
    if (state == checkState())
        return;
    if (!m_bMerge) {
        FfVideoModelItemContainer::setCheckState(state);
        return;
    }
    if (state != Qt::PartiallyChecked)
        m_pOutputs->setCheckState(state);
    // This skips the base container's own version on purpose of the mode: when merging, the check
    // state belongs to the outputs and not to the segments.
    FfVideoModelItem::setCheckState(state);
}

QModelIndex FfTrimItem::profileIndex()
{
    FfMediaOutputItem* output = mergedOutput();
    return output ? output->profileIndex() : QModelIndex();
}

bool FfTrimItem::checkProfileUsablity(VavuriduItem* profile, bool adjustAudioTrack, bool showMessage, QString& message)
{
    // One segment is enough to ask, since all of them are cut from the same source. Without
    // segments, or without merging, the answer is false.
    return m_bMerge && itemCount() > 0 &&
           item(0)->checkProfileUsablity(profile, adjustAudioTrack, showMessage, message);
}

bool FfTrimItem::setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck,
                                 bool quiet, QString& message)
{
    FfMediaOutputItem* output = mergedOutput();
    // Having no single output counts as success with nothing changed, unlike in a merged task,
    // which returns false here.
    if (!output)
        return true;
    if (!output->setProfileIndex(profileIndex, profile, skipCheck, quiet, message))
        return false;
    m_pSourceInput->applyProfile3D(profileIndex, profile);
    for (int row = 0; row < itemCount(); ++row) {
        // The segments take over the profile too, but the output has already accepted it. Their
        // results are dropped, and a separate string keeps their texts out of the caller's
        // message.
        QString ignored;
        item(row)->setProfileIndex(profileIndex, profile, skipCheck, quiet, ignored);
    }
    if (model()) {
        for (const char* key : {ffvideo_column_profile, ffvideo_column_output, ffvideo_column_3dflags})
            model()->itemDataChanged(this, key);
    }
    return true;
}

bool FfTrimItem::updateInputData(const CIInput* input, const FfCropHelper* crop, const FfWatermarkHelper* watermark)
{
    if (!m_bMerge || !input || input->partMask != CIInput::Video3DPart)
        return false;
    // The source's result is not looked at; only a segment that refuses makes the call fail.
    m_pSourceInput->updateInputData(input, crop, watermark);
    for (int row = 0; row < itemCount(); ++row) {
        if (!item(row)->updateInputData(input, crop, watermark))
            return false;
    }
    if (model())
        model()->itemDataChanged(this, ffvideo_column_3dflags);
    return true;
}

void FfTrimItem::onApplyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark)
{
    // The source is no row, so the base call below can't reach it through the list. It gets the
    // watermark here, with the frame size of the first output, checked or not.
    if (const COOutput* record = m_pOutputs->countedOutput(0, false))
        m_pSourceInput->applyWatermarkFrom(input, watermark, record->width, record->height);
    FfVideoModelItemContainer::onApplyWatermark2All(input, watermark);
}

int FfTrimItem::inputList(CIInput* records, int capacity)
{
    // Separate segments convert as tasks of their own, so the trim task offers no inputs.
    // outputCount gives 0 for the same reason.
    if (!m_bMerge)
        return 0;
    const int count = itemCount();
    // As in a merged task, null records or too small a capacity leave the array untouched, and the
    // count is returned all the same.
    if (records && capacity >= count) {
        for (int row = 0; row < count; ++row)
            records[row] = *segmentInput(row);
    }
    return count;
}

int FfTrimItem::outputCount(bool checkedOnly) const
{
    return m_bMerge ? int(m_pOutputs->countedOutputs(checkedOnly).size()) : 0;
}

COOutput* FfTrimItem::output(int n, bool checkedOnly)
{
    return m_bMerge ? m_pOutputs->countedOutput(n, checkedOnly) : nullptr;
}

bool FfTrimItem::onPrevOutputItemChanged(FfVideoModelItem* output, const VavuriduItem* profile, bool adjustAudioTrack,
                                         bool quiet, QString& message)
{
    if (!m_bMerge)
        return false;
    for (int row = 0; row < itemCount(); ++row) {
        if (!item(row)->onPrevOutputItemChanged(output, profile, adjustAudioTrack, quiet, message))
            return false;
    }
    return true;
}

int FfTrimItem::getKeepOriginalFrameRateValue()
{
    return m_bMerge && itemCount() > 0 ? item(0)->getKeepOriginalFrameRateValue() : 0;
}

QVariant FfTrimItem::columnData(const QString& key, int role)
{
    if (key == ffvideo_column_name)
        return ownNameData(role);
    // Without merging, every column but the name is empty, because the segments show their own
    // values.
    if (!m_bMerge)
        return {};
    if (key == ffvideo_column_duration || key == ffvideo_column_trimmed_length) {
        QList<const CIInput*> inputs;
        for (int row = 0; row < itemCount(); ++row)
            inputs.append(segmentInput(row));
        return FfMergedItem::lengthColumnData(key, role, inputs);
    }
    if (key == ffvideo_column_profile || key == ffvideo_column_status || key == ffvideo_column_output) {
        FfMediaOutputItem* output = mergedOutput();
        return output ? output->columnData(key, role) : QVariant();
    }
    return {};
}

bool FfTrimItem::setColumnData(const QString& key, const QVariant& value, int role)
{
    if (key == ffvideo_column_name) {
        if (role != Qt::CheckStateRole)
            return false;
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    FfMediaOutputItem* output = mergedOutput();
    if (!output)
        return false;
    if (key == ffvideo_column_profile)
        return output->setColumnData(key, value, role);
    // Like a media task's, a rename reports false and tells the view itself.
    if (key == ffvideo_column_output && output->setColumnData(key, value, role) && model())
        model()->itemDataChanged(this, ffvideo_column_output);
    return false;
}

Qt::ItemFlags FfTrimItem::columnFlags(const QString& key)
{
    // With separate segments the check box follows the rows below it, which is what the tristate
    // flag tells Qt. When merging it follows the outputs, so the flag is left out.
    if (key == ffvideo_column_name)
        return m_bMerge ? Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate;
    if ((key == ffvideo_column_profile || key == ffvideo_column_output) && mergedOutput())
        return Qt::ItemIsEditable;
    return {};
}

bool FfTrimItem::isContainDVDItem()
{
    return m_pSourceInput->isDVDSource();
}

bool FfTrimItem::isContainBDItem()
{
    return m_pSourceInput->isBDSource();
}

bool FfTrimItem::checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const
{
    if (!m_bMerge)
        return FfVideoModelItemContainer::checkOutputFileNameUsablity(asking, fileName);
    // The task's only output may keep its name when the task itself asks; otherwise the container
    // compares.
    if (asking == this && outputCount(false) == 1)
        return true;
    return m_pOutputs->checkOutputFileNameUsablity(asking, fileName);
}

bool FfTrimItem::isConvertExecutable(QString& message)
{
    if (!m_bMerge)
        return true;
    FfMediaOutputItem* output = m_pOutputs->firstOutput();
    const QModelIndex profile = output->profileIndex();
    if (profile.row() < 0 || profile.column() < 0 || !profile.model()) {
        message = tr("Output profile is empty.");
        return false;
    }
    // Checking the source once covers the segments, since they are all cut from it.
    return m_pSourceInput->checkOutputExecutable(output, message);
}

bool FfTrimItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    return !m_bMerge || m_pOutputs->prepareConverted(outputDir, parent);
}

double FfTrimItem::calcConvertTime()
{
    // Separate segments give 0 here, in line with the empty length cells of the task.
    return m_bMerge ? columnData(ffvideo_column_trimmed_length, Qt::UserRole).toDouble() : 0.0;
}

int FfTrimItem::renamed(int row)
{
    // The base's move or removal is the argument of this call, so it has finished before the
    // renaming reads the rows. The result passes through unchanged, also for takeChild, whose bool
    // becomes 0 or 1 and back.
    renamePieces();
    return row;
}

bool FfTrimItem::takeChild(FfVideoModelItem* item)
{
    return renamed(FfVideoModelItemContainer::takeChild(item));
}

int FfTrimItem::moveChildTop(FfVideoModelItem* item)
{
    return renamed(FfVideoModelItemContainer::moveChildTop(item));
}

int FfTrimItem::moveChildUp(FfVideoModelItem* item)
{
    return renamed(FfVideoModelItemContainer::moveChildUp(item));
}

int FfTrimItem::moveChildDown(FfVideoModelItem* item)
{
    return renamed(FfVideoModelItemContainer::moveChildDown(item));
}

int FfTrimItem::moveChildBottom(FfVideoModelItem* item)
{
    return renamed(FfVideoModelItemContainer::moveChildBottom(item));
}
