// Which actions a row allows: editing its picture, sound and 3D, trimming, merging, moving and removing it.
#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/model/items/FfMergedItem.h"
#include "ridezuzari/model/items/FfTrimItem.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include <algorithm>

// A null item gives a null input and so answers false, as does a row that has no record of its
// own. The const_cast is needed because input() cannot be called on a const item; nothing is
// written through it.
bool FfVideoModel::isVideoEditCanPerformed(const FfVideoModelItem* item) const
{
    const CIInput* input = item ? const_cast<FfVideoModelItem*>(item)->input() : nullptr;
    return input && input->mediaInfo.videoCount != 0;
}

// Goes by the sound stream chosen in the record, so a row whose audioStreamId is NoStream is
// refused whatever else its record holds.
bool FfVideoModel::isAudioEditCanPerformed(const FfVideoModelItem* item) const
{
    const CIInput* input = item ? const_cast<FfVideoModelItem*>(item)->input() : nullptr;
    return input && input->audioStreamId != CIInput::NoStream;
}

// Finds the record whose 3D settings stand for this row, or null where the row must not be edited
// in 3D. It reads the item's type without a null test, so callers check the item first, as
// is3DEditCanPerformed and isOutputItem do.
const CIInput* FfVideoModel::recordFor3D(const FfVideoModelItem* item) const
{
    switch (item->itemType()) {
    case FfVideoModelItem::MediaInputType:
        return nullptr;
    case FfVideoModelItem::MergedType: {
        // The first input with a picture stands for all.
        int row = 0;
        const auto* merged = qobject_cast<const FfMergedItem*>(item);
        FfVideoModelItem* child = merged ? merged->firstVideoChild(row) : nullptr;
        return child ? child->input() : nullptr;
    }
    // The two trim cases are complementary, so 3D is edited in one place only. With m_bMerge set,
    // the task answers with its source's record and its segments get null; with it clear, the task
    // gets null and each segment answers with its own input.
    case FfVideoModelItem::TrimType: {
        const auto* trim = qobject_cast<const FfTrimItem*>(item);
        return trim && trim->m_bMerge ? trim->sourceInput() : nullptr;
    }
    case FfVideoModelItem::TrimMediaType: {
        // A merged segment is edited through its trim task.
        const auto* trim = qobject_cast<const FfTrimItem*>(item->parentItem());
        return trim && !trim->m_bMerge ? const_cast<FfVideoModelItem*>(item)->input() : nullptr;
    }
    default:
        return const_cast<FfVideoModelItem*>(item)->input();
    }
}

bool FfVideoModel::is3DEditCanPerformed(const FfVideoModelItem* item) const
{
    if (!item)
        return false;
    const CIInput* input = recordFor3D(item);
    if (!input || input->mediaInfo.videoCount == 0)
        return false;
    // A record with a picture is not enough: the row's first output must exist and keep the
    // picture. Only the value 1 of audioOnly refuses it.
    const COOutput* output = const_cast<FfVideoModelItem*>(item)->output(0, false);
    return output && output->audioOnly != 1;
}

// Both parts must match for a profile to be refused: ".mp4" with "psp" is refused, while ".mp4"
// with another formatName passes. Without a profile model, or without a profile at the index, the
// answer is false.
bool FfVideoModel::isDisableAudioCanPerformed(const QModelIndex& profileIndex) const
{
    const VavuriduItem* profile = m_pProfileModel ? m_pProfileModel->profileByModelIndex(profileIndex) : nullptr;
    return profile && !(profile->formatExt == ".mp4" && profile->formatName == "psp");
}

bool FfVideoModel::isMoveCanPerformed(const QModelIndex& index) const
{
    const FfVideoModelItem* item = itemByModelIndex(index);
    return item && item->itemType() != FfVideoModelItem::DVDChapterContainerType;
}

// This is a list of what is allowed, so a new item type stays untrimmable until it is added here.
// Merged tasks fall to the default.
bool FfVideoModel::isTrimCanPerformed(const QModelIndex& index) const
{
    const FfVideoModelItem* item = itemByModelIndex(index);
    if (!item)
        return false;
    switch (item->itemType()) {
    case FfVideoModelItem::MediaType:
    case FfVideoModelItem::DVDChapterType:
    case FfVideoModelItem::DVDTitleType:
    case FfVideoModelItem::VideoType:
    case FfVideoModelItem::BDMediaType:
    case FfVideoModelItem::CUEMediaType:
    case FfVideoModelItem::TrimType:
    case FfVideoModelItem::TrimMediaType:
        return true;
    default:
        return false;
    }
}

// Counts the rows that can be merged, not the rows selected. A whole disc and one file give 1 and
// are refused; the same disc with two files gives 2 and is allowed, so a true answer does not mean
// that each index can be merged.
bool FfVideoModel::isMergeCanPerformed(const QList<QModelIndex>& indexes) const
{
    const auto mergeable = [this](const QModelIndex& index) {
        const FfVideoModelItem* item = itemByModelIndex(index);
        if (!item)
            return false;
        const int type = item->itemType();
        return type != FfVideoModelItem::BDType && type != FfVideoModelItem::DVDType &&
               type != FfVideoModelItem::DVDChapterContainerType && type != FfVideoModelItem::CUEType;
    };
    return std::count_if(indexes.begin(), indexes.end(), mergeable) >= 2;
}

// One removable row is enough, so the list may also hold chapters, which cannot be removed by
// themselves. An empty list answers false.
bool FfVideoModel::isRemoveCanPerformed(const QList<QModelIndex>& indexes) const
{
    return std::any_of(indexes.begin(), indexes.end(), [this](const QModelIndex& index) {
        const FfVideoModelItem* item = itemByModelIndex(index);
        return item && item->itemType() != FfVideoModelItem::DVDChapterType &&
               item->itemType() != FfVideoModelItem::DVDChapterContainerType;
    });
}

// The flags count only when the answer is true. A row without an output leaves them as the caller
// set them; past that point both are cleared first and raised at the end.
bool FfVideoModel::isOutputItem(const QModelIndex& index, bool& hasVideo, bool& is3D) const
{
    FfVideoModelItem* item = itemByModelIndex(index);
    const COOutput* output = item ? item->output(0, false) : nullptr;
    if (!output)
        return false;
    hasVideo = is3D = false;
    if (output->audioOnly == 1)
        return true;
    const int type = item->itemType();
    const auto* trim = qobject_cast<const FfTrimItem*>(item);
    // An unmerged trim task is not reported as an output even if it has one.
    if (type == FfVideoModelItem::TrimType && !(trim && trim->m_bMerge))
        return false;
    // The condition groups as (merged or trim) before the choice, so both kinds of task borrow the
    // record that recordFor3D picks, and other rows use their own.
    const CIInput* input = type == FfVideoModelItem::MergedType || trim ? recordFor3D(item) : item->input();
    // An extra output's row holds no record of its own: it converts its task's source.
    for (FfVideoModelItem* owner = item->parentItem(); !input && type == FfVideoModelItem::MediaOutputType && owner;
         owner = owner->parentItem())
        input = owner->input();
    // Still an output, but with both flags false, just like the sound-only case above.
    if (!input || input->mediaInfo.videoCount == 0)
        return true;
    hasVideo = true;
    is3D = stereo::outputOf(*input) != stereo::None;
    return true;
}
