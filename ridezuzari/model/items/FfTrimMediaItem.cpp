/*
 * Starts trim segments and decides what each one shows and does as a row of its own. Each of the
 * three init methods has takeRange() copy an input record and store the range in it, and only then
 * fills the first output from a profile or from another segment. After that most overrides look at
 * the owner's m_bMerge on each call: unmerged, they pass the call to FfMediaItem; merged, they
 * answer with nothing, or with success where there is nothing to do. Since the flag is read
 * afresh, no state here has to follow a change of it.
 */
#include "ridezuzari/model/items/FfTrimMediaItem.h"

#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"
#include "ridezuzari/model/items/FfTrimItem.h"

#include <QFileInfo>

// The cast yields null when the parent is missing or is no FfTrimItem, which is why the methods
// below test m_pOwner before reading its flag.
FfTrimMediaItem::FfTrimMediaItem(FfVideoModel* model, QObject* parent)
    : FfMediaItem(model, parent), m_pOwner(qobject_cast<FfTrimItem*>(parent))
{
}

// A segment without an owner counts as merged here, so it reports no profile and no outputs.
bool FfTrimMediaItem::merged() const
{
    return !m_pOwner || m_pOwner->m_bMerge;
}

QString FfTrimMediaItem::pieceBaseName(const QString& path)
{
    // For "apple:/x/01.Song.m4p" the last slash is at 8 and the last dot at 16, so 16 - 8 - 1 = 7
    // characters remain: "01.Song".
    if (path.startsWith("apple:", Qt::CaseInsensitive)) {
        const qsizetype slash = path.lastIndexOf('/');
        return path.mid(slash + 1, path.lastIndexOf('.') - slash - 1);
    }
    return QFileInfo(path).completeBaseName();
}

bool FfTrimMediaItem::takeRange(FfVideoModelItem* from, double start, double end)
{
    // The copy comes first because the range belongs in the record it fills. A null source or a
    // failed copy ends the start before any output is touched.
    if (!from || !inputItem()->copyFromItem(from))
        return false;
    CIInput* record = input();
    record->trimStart = start;
    // The record holds a length, not an end: 10 to 25 is stored as start 10 and length 15. The end
    // must not lie before the start, or the length turns negative.
    record->trimLength = end - start;
    return true;
}

bool FfTrimMediaItem::initFromTrimPiece(FfTrimMediaItem* piece, double start, double end, bool keepOutput,
                                        const QModelIndex& profile)
{
    if (!piece || !takeRange(piece, start, end))
        return false;
    // Keeping the output leaves `profile` unused: the copied output stands in for a new one, and
    // no 3D values are applied to the input. firstOutput() is used because output() returns null
    // for a merged segment.
    if (keepOutput)
        return firstOutput()->copyFrom(piece->firstOutput());
    // The name is built from this segment's own input, so takeRange() must already have filled it.
    firstOutput()->initOutput(profile, pieceBaseName(inputItem()->sourcePath()));
    inputItem()->applyProfile3D(profile, nullptr);
    return true;
}

bool FfTrimMediaItem::initFromTrimItem(FfTrimItem* trim, double start, double end, const QModelIndex& profile)
{
    // `trim` is tested before its source is asked for; a null source is caught inside takeRange().
    if (!trim || !takeRange(trim->sourceInputItem(), start, end))
        return false;
    firstOutput()->initOutput(profile, pieceBaseName(inputItem()->sourcePath()));
    return true;
}

bool FfTrimMediaItem::initFromSourceItem(FfVideoModelItem* source, double start, double end, const QModelIndex& profile)
{
    if (!takeRange(source, start, end))
        return false;
    firstOutput()->initOutput(profile, pieceBaseName(inputItem()->sourcePath()));
    inputItem()->applyProfile3D(profile, nullptr);
    return true;
}

void FfTrimMediaItem::setOutputBaseName(const QString& name)
{
    firstOutput()->setOutputName(name);
}

QModelIndex FfTrimMediaItem::profileIndex()
{
    return merged() ? QModelIndex() : FfMediaItem::profileIndex();
}

bool FfTrimMediaItem::setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck,
                                      bool quiet, QString& message)
{
    // Merged, the profile reaches the input's 3D values alone. The call then succeeds without a
    // check, and `message` stays as it was.
    if (!merged())
        return FfMediaItem::setProfileIndex(profileIndex, profile, skipCheck, quiet, message);
    inputItem()->applyProfile3D(profileIndex, profile);
    return true;
}

void FfTrimMediaItem::onApplyWatermark2All(const CIInput* record, const FfWatermarkHelper* watermark)
{
    if (!m_pOwner)
        return;
    if (!m_pOwner->m_bMerge) {
        // An unmerged segment has its own output to fit the watermark to. A merged one uses the
        // width and height of the trim task's first output, and takes no watermark if there is
        // none.
        FfMediaItem::onApplyWatermark2All(record, watermark);
    } else if (const COOutput* target = m_pOwner->output(0, false)) {
        inputItem()->applyWatermarkFrom(record, watermark, target->width, target->height);
    }
}

int FfTrimMediaItem::outputCount(bool checkedOnly) const
{
    return merged() ? 0 : FfMediaItem::outputCount(checkedOnly);
}

COOutput* FfTrimMediaItem::output(int n, bool checkedOnly)
{
    return merged() ? nullptr : FfMediaItem::output(n, checkedOnly);
}

QVariant FfTrimMediaItem::columnData(const QString& key, int role)
{
    if (!m_pOwner)
        return {};
    // These columns describe an output, which belongs to the trim task while merging.
    const bool ownerColumn = key == ffvideo_column_profile || key == ffvideo_column_status ||
                             key == ffvideo_column_output || key == ffvideo_column_3dflags;
    // Name and picture are answered before the merge test, so merged segments still show both.
    if (key == ffvideo_column_name && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return name();
    if (key == ffvideo_column_name && role == Qt::DecorationRole)
        return decorationThumbnail();
    // A merged segment has neither a check box nor an output of its own.
    if (m_pOwner->m_bMerge && ((key == ffvideo_column_name && role == Qt::CheckStateRole) || ownerColumn))
        return {};
    return FfMediaItem::columnData(key, role);
}

bool FfTrimMediaItem::setColumnData(const QString& key, const QVariant& value, int role)
{
    if (!m_pOwner)
        return false;
    // The name column is not refused here; for a merged segment columnFlags() adds no flags to it.
    if (m_pOwner->m_bMerge &&
        (key == ffvideo_column_profile || key == ffvideo_column_output || key == ffvideo_column_3dflags))
        return false;
    return FfMediaItem::setColumnData(key, value, role);
}

Qt::ItemFlags FfTrimMediaItem::columnFlags(const QString& key)
{
    if (!m_pOwner)
        return {};
    if (m_pOwner->m_bMerge && (key == ffvideo_column_name || key == ffvideo_column_profile ||
                               key == ffvideo_column_output || key == ffvideo_column_3dflags))
        return {};
    return FfMediaItem::columnFlags(key);
}

bool FfTrimMediaItem::checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const
{
    // A merged segment writes no file of its own, so it never claims a name.
    return (m_pOwner && m_pOwner->m_bMerge) || FfMediaItem::checkOutputFileNameUsablity(asking, fileName);
}

bool FfTrimMediaItem::isConvertExecutable(QString& message)
{
    return (m_pOwner && m_pOwner->m_bMerge) || FfMediaItem::isConvertExecutable(message);
}

bool FfTrimMediaItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    // True means that there is nothing to prepare; false would abort the conversion.
    return (m_pOwner && m_pOwner->m_bMerge) || FfMediaItem::prepareConvert(outputDir, parent);
}
