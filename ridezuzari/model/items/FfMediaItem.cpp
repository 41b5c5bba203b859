/*
 * Joins one source and its outputs into a single task row. Names, thumbnails, tracks and edits are
 * passed to the input item, and output records and file names to the output container. The
 * profile, status and output columns work on the single output. Changing the profile involves both
 * sides: the output takes it first, then the input takes its 3D settings, and the model is told
 * which columns to redraw. Before conversion the first output's profile is checked against the
 * source.
 */
#include "ridezuzari/model/items/FfMediaItem.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"

FfMediaItem::FfMediaItem(FfVideoModel* model, QObject* parent)
    : FfVideoModelItem(model, parent), m_pInputItem(new FfMediaInputItem(model, this)),
      m_pOutputs(FfMediaOutputItemContainer::createFor(this))
{
    // The input finds the task's outputs through this link: its setAudioTrack() asks parentItem()
    // for the first output to compare channels.
    m_pInputItem->setParentItem(this);
}

FfMediaItem::~FfMediaItem()
{
    // Before QObject would, and in this order.
    delete m_pInputItem;
    delete m_pOutputs;
}

QList<FfMediaOutputItem*> FfMediaItem::countedOutputs(bool checkedOnly) const
{
    return m_pOutputs->countedOutputs(checkedOnly);
}

FfMediaOutputItem* FfMediaItem::singleOutput() const
{
    return m_pOutputs->singleOutput();
}

FfMediaOutputItem* FfMediaItem::firstOutput() const
{
    return m_pOutputs->firstOutput();
}

bool FfMediaItem::addOutput()
{
    return m_pOutputs->addOutputAt(0);
}

int FfMediaItem::itemCount() const
{
    // A lone output gets no row below the task, as the task's own columns show it; the container
    // appears as one row from the second output on.
    return m_pOutputs->itemCount() > 1 ? 1 : 0;
}

FfVideoModelItem* FfMediaItem::item(int row) const
{
    return row == 0 && itemCount() == 1 ? m_pOutputs : nullptr;
}

int FfMediaItem::itemIndex(const FfVideoModelItem* child) const
{
    // The container can't be null, so a null child gives -1 like any stranger.
    return child == m_pOutputs ? 0 : -1;
}

// The task takes over the state its outputs row reports. FfDVDTitleItem overrides this to listen
// to its chapters instead.
void FfMediaItem::onItemCheckStateChanged(FfVideoModelItem*, Qt::CheckState state)
{
    setCheckState(state);
}

void FfMediaItem::setCheckState(Qt::CheckState state)
{
    // An unchanged state ends here, so nothing is passed down again when a child reports back what
    // the task already has.
    if (state == checkState())
        return;
    // A partial state doesn't say which outputs are checked, so it is kept on the task and not
    // pushed onto them.
    if (state != Qt::PartiallyChecked)
        m_pOutputs->setCheckState(state);
    FfVideoModelItem::setCheckState(state);
}

QString FfMediaItem::name() const
{
    // Name and thumbnails are kept by the input item alone; this row holds no copy that could fall
    // out of step.
    return m_pInputItem->name();
}

void FfMediaItem::setName(const QString& name)
{
    m_pInputItem->setName(name);
}

QImage FfMediaItem::decorationThumbnail()
{
    return m_pInputItem->decorationThumbnail();
}

void FfMediaItem::setDecorationThumbnail(const QImage& image)
{
    m_pInputItem->setDecorationThumbnail(image);
}

void FfMediaItem::setDecorationThumbnailByFile(const QString& path)
{
    m_pInputItem->setDecorationThumbnailByFile(path);
}

QImage FfMediaItem::thumbnail()
{
    return m_pInputItem->thumbnail();
}

void FfMediaItem::setThumbnail(const QImage& image)
{
    m_pInputItem->setThumbnail(image);
}

void FfMediaItem::setThumbnailByFile(const QString& path)
{
    m_pInputItem->setThumbnailByFile(path);
}

bool FfMediaItem::isDecorationThumbnailValid() const
{
    return m_pInputItem->isDecorationThumbnailValid();
}

QModelIndex FfMediaItem::profileIndex()
{
    FfMediaOutputItem* output = singleOutput();
    // Without a single output there is no one profile to name, and the index returned is invalid.
    return output ? output->profileIndex() : QModelIndex();
}

bool FfMediaItem::checkProfileUsablity(VavuriduItem* profile, bool adjustAudioTrack, bool showMessage, QString& message)
{
    return m_pInputItem->checkProfileUsablity(profile, adjustAudioTrack, showMessage, message);
}

bool FfMediaItem::setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck,
                                  bool quiet, QString& message)
{
    FfMediaOutputItem* output = singleOutput();
    // The output goes first because it can refuse; a refusal leaves the input's 3D settings alone
    // and redraws nothing.
    if (!output || !output->setProfileIndex(profileIndex, profile, skipCheck, quiet, message))
        return false;
    // The result is ignored on purpose of the order above: the output has already accepted, and
    // without a profile to be found the 3D settings simply stay.
    m_pInputItem->applyProfile3D(profileIndex, profile);
    if (model()) {
        for (const char* key : {ffvideo_column_profile, ffvideo_column_output, ffvideo_column_3dflags})
            model()->itemDataChanged(this, key);
    }
    return true;
}

CIInput* FfMediaItem::input()
{
    return m_pInputItem->input();
}

FfCropHelper* FfMediaItem::ffCropHelper()
{
    return m_pInputItem->ffCropHelper();
}

FfWatermarkHelper* FfMediaItem::ffWatermarkHelper()
{
    return m_pInputItem->ffWatermarkHelper();
}

bool FfMediaItem::updateInputData(const CIInput* input, const FfCropHelper* crop, const FfWatermarkHelper* watermark)
{
    if (!input || !m_pInputItem->updateInputData(input, crop, watermark))
        return false;
    // Of the parts an edit can carry, 3D is the one announced to the model here, and only after
    // the input has accepted it.
    if (input->partMask & CIInput::Video3DPart && model())
        model()->itemDataChanged(this, ffvideo_column_3dflags);
    return true;
}

void FfMediaItem::onApplyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark)
{
    // Sized for the first output, checked or not. A task without an output record is skipped; a
    // record with a zero width or height makes the input use the source's size.
    if (const COOutput* record = output(0, false))
        m_pInputItem->applyWatermarkFrom(input, watermark, record->width, record->height);
}

int FfMediaItem::inputList(CIInput* records, int capacity)
{
    return m_pInputItem->inputList(records, capacity);
}

int FfMediaItem::outputCount(bool checkedOnly) const
{
    return int(countedOutputs(checkedOnly).size());
}

COOutput* FfMediaItem::output(int n, bool checkedOnly)
{
    return m_pOutputs->countedOutput(n, checkedOnly);
}

bool FfMediaItem::onPrevOutputItemChanged(FfVideoModelItem* output, const VavuriduItem* profile, bool adjustAudioTrack,
                                          bool quiet, QString& message)
{
    return m_pInputItem->onPrevOutputItemChanged(output, profile, adjustAudioTrack, quiet, message);
}

int FfMediaItem::getKeepOriginalFrameRateValue()
{
    return m_pInputItem->getKeepOriginalFrameRateValue();
}

void FfMediaItem::saveSnapshotPicture(QImage picture, bool useAsThumbnail)
{
    m_pInputItem->saveSnapshotPicture(picture, useAsThumbnail);
}

bool FfMediaItem::setAudioTrack(int streamId)
{
    return m_pInputItem->setAudioTrack(streamId);
}

bool FfMediaItem::setSubtitleTrack(int streamId)
{
    return m_pInputItem->setSubtitleTrack(streamId);
}

QVariant FfMediaItem::columnData(const QString& key, int role)
{
    // The check state belongs to the task row, so it is answered here; the other roles of the name
    // column come from the input.
    if (key == ffvideo_column_name)
        return role == Qt::CheckStateRole ? QVariant(int(checkState())) : m_pInputItem->columnData(key, role);
    if (key == ffvideo_column_resolution || key == ffvideo_column_duration || key == ffvideo_column_trimmed_length ||
        key == ffvideo_column_filepath || key == ffvideo_column_3dflags)
        return m_pInputItem->columnData(key, role);
    if (key == ffvideo_column_profile || key == ffvideo_column_status || key == ffvideo_column_output) {
        // These columns describe one output, so they stay empty when there is no single one to
        // speak for the task.
        FfMediaOutputItem* output = singleOutput();
        return output ? output->columnData(key, role) : QVariant();
    }
    return {};
}

bool FfMediaItem::setColumnData(const QString& key, const QVariant& value, int role)
{
    // Goes through the virtual setCheckState(), so a click on the box also reaches the outputs,
    // and the chapters of a DVD title.
    if (key == ffvideo_column_name && role == Qt::CheckStateRole) {
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    FfMediaOutputItem* output = singleOutput();
    if (key == ffvideo_column_profile)
        return output && output->setColumnData(key, value, role);
    if (key == ffvideo_column_output && output && output->setColumnData(key, value, role) && model())
        model()->itemDataChanged(this, ffvideo_column_output);
    return false;
}

Qt::ItemFlags FfMediaItem::columnFlags(const QString& key)
{
    if (key == ffvideo_column_name)
        return Qt::ItemIsUserCheckable;
    // Matches columnData(): where these cells are empty for want of a single output, they can't be
    // edited either.
    if ((key == ffvideo_column_profile || key == ffvideo_column_output) && singleOutput())
        return Qt::ItemIsEditable;
    return {};
}

void FfMediaItem::getAudioInputsEx(QMap<int, CI_AudioInfo>** out)
{
    m_pInputItem->getAudioInputsEx(out);
}

void FfMediaItem::getSubtitleEx(QMap<int, CI_Subtitle>** out)
{
    m_pInputItem->getSubtitleEx(out);
}

bool FfMediaItem::checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const
{
    // A task asking about its own only output would otherwise be compared with itself, and keeping
    // the present name would look like a clash.
    if (asking == this && m_pOutputs->itemCount() == 1)
        return true;
    return m_pOutputs->checkOutputFileNameUsablity(asking, fileName);
}

bool FfMediaItem::isConvertExecutable(QString& message)
{
    FfMediaOutputItem* output = firstOutput();
    const QModelIndex profile = output ? output->profileIndex() : QModelIndex();
    // A default QModelIndex has row and column -1, so this one test covers both a missing output
    // and an output without a profile.
    if (profile.row() < 0 || profile.column() < 0 || !profile.model()) {
        message = tr("Output profile is empty.");
        return false;
    }
    // Only the first output is compared with the source; the input fills `message` when one of its
    // rules is broken.
    return m_pInputItem->checkOutputExecutable(output, message);
}

bool FfMediaItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    return m_pOutputs->prepareConverted(outputDir, parent);
}

double FfMediaItem::calcConvertTime()
{
    // The measure is seconds of source after trimming, not elapsed time: a 120-second source with
    // a valid trim of 30 counts as 30.
    return m_pInputItem->columnData(ffvideo_column_trimmed_length, Qt::UserRole).toDouble();
}
