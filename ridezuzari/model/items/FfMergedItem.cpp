/*
 * Joins several inputs into one conversion. The base container holds the task's own copies of the
 * inputs, while a separate container holds the outputs and shows up as an extra last row once
 * there are several. Building copies the inputs first, then sets up the first output; later
 * profile, 3D and watermark changes are handed from the task to its inputs. Check state and output
 * settings belong to the outputs, and the task's columns pass the settings through only while
 * there is exactly one output. For a conversion, the inputs are copied out as records and the
 * output container does the preparing.
 */
#include "ridezuzari/model/items/FfMergedItem.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"

// createFor gets this task before m_pOutputs has a value, so it must not call back into overrides
// that read the pointer, such as itemCount or setCheckState.
FfMergedItem::FfMergedItem(FfVideoModel* model, QObject* parent)
    : FfVideoModelItemContainer(model, parent), m_pOutputs(FfMediaOutputItemContainer::createFor(this))
{
}

FfMergedItem::~FfMergedItem()
{
    // The container is not one of the base's rows, even while item() shows it as one, so the task
    // deletes it itself.
    delete m_pOutputs; // the base deletes the inputs
}

FfMediaInputItem* FfMergedItem::inputAt(int row) const
{
    // The cast relies on the base's rows being the FfMediaInputItem copies that buildFromItems
    // appends. Loops over inputs therefore take their limit from the base's itemCount: the virtual
    // one may also count the output container, which is no input.
    return static_cast<FfMediaInputItem*>(FfVideoModelItemContainer::item(row));
}

double FfMergedItem::convertedLength(const CIInput& input)
{
    // A trim length below ShortestTrim counts as no trim, so the full duration is used.
    return input.trimLength >= CIInput::ShortestTrim ? input.trimLength : input.mediaInfo.duration;
}

// Adds up the full durations, or the converted lengths for the trimmed column. Take inputs of 60
// and 90 seconds, the first trimmed to 20, which we assume reaches ShortestTrim: the original
// length is 150 and the trimmed one 20 + 90 = 110.
QVariant FfMergedItem::lengthColumnData(const QString& key, int role, const QList<const CIInput*>& inputs)
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    const bool converted = key == ffvideo_column_trimmed_length;
    double seconds = 0;
    for (const CIInput* input : inputs)
        seconds += converted ? convertedLength(*input) : input->mediaInfo.duration;
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return FfMediaInputItem::timeText(seconds);
    // The bare number exists for the trimmed column only; calcConvertTime reads it here, so the
    // time it reports matches the cell's text.
    return role == Qt::UserRole && converted ? QVariant(seconds) : QVariant();
}

bool FfMergedItem::buildFromItems(const QList<FfVideoModelItem*>& items, const QModelIndex& profileIndex)
{
    // The items are flattened into single sources first, so that the copying below treats a plain
    // task, an input of a merged task and a segment alike.
    QList<FfVideoModelItem*> sources;
    for (FfVideoModelItem* item : items) {
        if (!item)
            continue;
        const int type = item->itemType();
        if (type == MergedType || type == TrimType) {
            // Their inputs, or segments, are their rows, whether or not they convert as one; their outputs are none.
            for (int row = 0; row < item->itemCount(); ++row) {
                if (FfVideoModelItem* part = item->item(row); part && part->itemType() != MediaOutputContainerType)
                    sources.append(part);
            }
        } else {
            sources.append(item);
        }
    }
    // Counts real copies, not chosen items. A merged task with two inputs plus one plain task give
    // three sources; if one of them can't be copied, made is 2 and the build still succeeds.
    int made = 0;
    for (FfVideoModelItem* source : sources) {
        auto* copy = new FfMediaInputItem(model(), parent());
        if (!copy->copyFromItem(source)) {
            // A source that can't be copied is skipped without ending the build. Its copy is not
            // in the list yet, so it is deleted here.
            delete copy;
            continue;
        }
        appendItem(copy);
        ++made;
    }
    // This runs even when too few inputs were copied: after a false result the task still holds
    // the inputs and the output it got.
    m_pOutputs->firstOutput()->initOutput(profileIndex, name());
    for (int row = 0; row < FfVideoModelItemContainer::itemCount(); ++row)
        inputAt(row)->applyProfile3D(profileIndex, nullptr);
    return made > 1;
}

bool FfMergedItem::addOutput()
{
    // The number of inputs is also the row right behind the last input, which is where item()
    // expects the container.
    return m_pOutputs->addOutputAt(FfVideoModelItemContainer::itemCount());
}

FfVideoModelItem* FfMergedItem::firstVideoChild(int& row) const
{
    for (int i = 0; i < FfVideoModelItemContainer::itemCount(); ++i) {
        if (inputAt(i)->input()->mediaInfo.videoCount != 0) {
            // The row is written only on a hit; without a video input the caller's value stays as
            // it was.
            row = i;
            return inputAt(i);
        }
    }
    return nullptr;
}

bool FfMergedItem::hasNoVideoInput() const
{
    int row = 0;
    return !firstVideoChild(row);
}

int FfMergedItem::itemCount() const
{
    return FfVideoModelItemContainer::itemCount() + (m_pOutputs->itemCount() > 1 ? 1 : 0);
}

FfVideoModelItem* FfMergedItem::item(int row) const
{
    const int inputs = FfVideoModelItemContainer::itemCount();
    // With three inputs and two outputs, itemCount() is 4 and row 3 is the container. With one
    // output it is 3, and row 3 goes to the base like any other row.
    if (row == inputs && itemCount() > inputs)
        return m_pOutputs;
    return FfVideoModelItemContainer::item(row);
}

int FfMergedItem::itemIndex(const FfVideoModelItem* child) const
{
    if (child == m_pOutputs)
        return itemCount() - 1;
    return FfVideoModelItemContainer::itemIndex(child);
}

void FfMergedItem::onItemCheckStateChanged(FfVideoModelItem* child, Qt::CheckState state)
{
    // Inputs are ignored here, so only the outputs can change the task's check state from below.
    if (child == m_pOutputs)
        setCheckState(state);
}

void FfMergedItem::setCheckState(Qt::CheckState state)
{
    if (state == checkState())
        return;
    // A partial state describes a mix of checked and unchecked outputs. The task keeps it for
    // itself but doesn't force it on them.
    if (state != Qt::PartiallyChecked)
        m_pOutputs->setCheckState(state);
    FfVideoModelItem::setCheckState(state);
}

QModelIndex FfMergedItem::profileIndex()
{
    FfMediaOutputItem* output = m_pOutputs->singleOutput();
    return output ? output->profileIndex() : QModelIndex();
}

bool FfMergedItem::checkProfileUsablity(VavuriduItem* profile, bool adjustAudioTrack, bool showMessage,
                                        QString& message)
{
    // The first input that refuses ends the loop, so the later ones are not asked.
    for (int row = 0; row < FfVideoModelItemContainer::itemCount(); ++row) {
        if (!inputAt(row)->checkProfileUsablity(profile, adjustAudioTrack, showMessage, message))
            return false;
    }
    return true;
}

bool FfMergedItem::setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck,
                                   bool quiet, QString& message)
{
    // The output goes first: if it refuses the profile, or there are several outputs, no input has
    // been touched yet.
    FfMediaOutputItem* output = m_pOutputs->singleOutput();
    if (!output || !output->setProfileIndex(profileIndex, profile, skipCheck, quiet, message))
        return false;
    for (int row = 0; row < FfVideoModelItemContainer::itemCount(); ++row)
        inputAt(row)->applyProfile3D(profileIndex, profile);
    if (model()) {
        for (const char* key : {ffvideo_column_profile, ffvideo_column_output, ffvideo_column_3dflags})
            model()->itemDataChanged(this, key);
    }
    return true;
}

bool FfMergedItem::updateInputData(const CIInput* record, const FfCropHelper* crop, const FfWatermarkHelper* watermark)
{
    // The mask must be exactly the 3D part; a record that carries other parts as well is turned
    // down whole.
    if (!record || record->partMask != CIInput::Video3DPart)
        return false;
    for (int row = 0; row < FfVideoModelItemContainer::itemCount(); ++row) {
        if (!inputAt(row)->updateInputData(record, crop, watermark))
            return false;
    }
    if (model())
        model()->itemDataChanged(this, ffvideo_column_3dflags);
    return true;
}

void FfMergedItem::onApplyWatermark2All(const CIInput* record, const FfWatermarkHelper* watermark)
{
    // The first output, checked or not, gives the frame size for the watermark on all inputs.
    // Without an output nothing is applied.
    const COOutput* target = m_pOutputs->countedOutput(0, false);
    for (int row = 0; target && row < FfVideoModelItemContainer::itemCount(); ++row)
        inputAt(row)->applyWatermarkFrom(record, watermark, target->width, target->height);
}

// Can be asked twice: once with null records to learn the count, then with an array of that size.
// Nothing is written when the array is too small, so a capacity of 2 for three inputs leaves it
// untouched and still returns 3.
int FfMergedItem::inputList(CIInput* records, int capacity)
{
    const int count = FfVideoModelItemContainer::itemCount();
    if (records && capacity >= count) {
        for (int row = 0; row < count; ++row)
            records[row] = *inputAt(row)->input();
    }
    return count;
}

int FfMergedItem::outputCount(bool checkedOnly) const
{
    return int(m_pOutputs->countedOutputs(checkedOnly).size());
}

COOutput* FfMergedItem::output(int n, bool checkedOnly)
{
    return m_pOutputs->countedOutput(n, checkedOnly);
}

bool FfMergedItem::onPrevOutputItemChanged(FfVideoModelItem* output, const VavuriduItem* profile, bool adjustAudioTrack,
                                           bool quiet, QString& message)
{
    for (int row = 0; row < FfVideoModelItemContainer::itemCount(); ++row) {
        if (!inputAt(row)->onPrevOutputItemChanged(output, profile, adjustAudioTrack, quiet, message))
            return false;
    }
    return true;
}

int FfMergedItem::getKeepOriginalFrameRateValue()
{
    // The first input speaks for the whole task, and a task without inputs gives 0.
    return FfVideoModelItemContainer::itemCount() > 0 ? inputAt(0)->getKeepOriginalFrameRateValue() : 0;
}

QVariant FfMergedItem::columnData(const QString& key, int role)
{
    if (key == ffvideo_column_name)
        return ownNameData(role);
    if (key == ffvideo_column_duration || key == ffvideo_column_trimmed_length) {
        QList<const CIInput*> inputs;
        for (int row = 0; row < FfVideoModelItemContainer::itemCount(); ++row)
            inputs.append(inputAt(row)->input());
        return lengthColumnData(key, role, inputs);
    }
    if (key == ffvideo_column_profile || key == ffvideo_column_status || key == ffvideo_column_output) {
        // With several outputs there is no single value to show, so these cells stay empty.
        FfMediaOutputItem* output = m_pOutputs->singleOutput();
        return output ? output->columnData(key, role) : QVariant();
    }
    return {};
}

bool FfMergedItem::setColumnData(const QString& key, const QVariant& value, int role)
{
    if (key == ffvideo_column_name) {
        // Only the check box can be set in the name column; a new text for the name is refused.
        if (role != Qt::CheckStateRole)
            return false;
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    FfMediaOutputItem* output = m_pOutputs->singleOutput();
    if (!output)
        return false;
    if (key == ffvideo_column_profile)
        return output->setColumnData(key, value, role);
    if (key == ffvideo_column_output) {
        const bool renamed = output->setColumnData(key, value, role);
        if (renamed && model())
            model()->itemDataChanged(this, ffvideo_column_output);
        return renamed;
    }
    return false;
}

Qt::ItemFlags FfMergedItem::columnFlags(const QString& key)
{
    if (key == ffvideo_column_name)
        return Qt::ItemIsUserCheckable;
    if ((key == ffvideo_column_profile || key == ffvideo_column_output) && m_pOutputs->singleOutput())
        return Qt::ItemIsEditable;
    return {};
}

bool FfMergedItem::isContainDVDItem()
{
    for (int row = 0; row < FfVideoModelItemContainer::itemCount(); ++row) {
        if (inputAt(row)->isDVDSource())
            return true;
    }
    return false;
}

bool FfMergedItem::isContainBDItem()
{
    for (int row = 0; row < FfVideoModelItemContainer::itemCount(); ++row) {
        if (inputAt(row)->isBDSource())
            return true;
    }
    return false;
}

bool FfMergedItem::checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const
{
    // A task asking about its own only output would otherwise be compared with itself. In other
    // cases the container decides.
    if (asking == this && m_pOutputs->itemCount() == 1)
        return true;
    return m_pOutputs->checkOutputFileNameUsablity(asking, fileName);
}

bool FfMergedItem::isConvertExecutable(QString& message)
{
    // The first output stands in for the task: its profile must be a real index in a model, and
    // each input is then checked against that output.
    FfMediaOutputItem* output = m_pOutputs->firstOutput();
    const QModelIndex profile = output ? output->profileIndex() : QModelIndex();
    if (profile.row() < 0 || profile.column() < 0 || !profile.model()) {
        message = tr("Output profile is empty.");
        return false;
    }
    for (int row = 0; row < FfVideoModelItemContainer::itemCount(); ++row) {
        if (!inputAt(row)->checkOutputExecutable(output, message))
            return false;
    }
    return true;
}

bool FfMergedItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    return m_pOutputs->prepareConverted(outputDir, parent);
}

double FfMergedItem::calcConvertTime()
{
    return columnData(ffvideo_column_trimmed_length, Qt::UserRole).toDouble();
}

bool FfMergedItem::takeChild(FfVideoModelItem* item)
{
    // The task's check state is its outputs', which an input that leaves doesn't change: the inputs, always
    // checked, would check it again.
    const int row = item == m_pOutputs ? -1 : FfVideoModelItemContainer::itemIndex(item);
    if (row < 0)
        return false;
    // The view must hear of the removal before the list changes and again afterwards, so
    // removeItem has to stay between these two calls.
    modelBeginRemoveRows(this, row, row);
    removeItem(item);
    modelEndRemoveRows();
    return true;
}
