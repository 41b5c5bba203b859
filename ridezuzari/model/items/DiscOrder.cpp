/*
 * Supplies the comparisons for sorting a disc's children and picks its main title. Both
 * comparisons go through lessByInput(), which reads a key from the input records, and mainTitle()
 * reuses the duration order to find the longest.
 */
#include "ridezuzari/model/items/DiscOrder.h"

#include "ridezuzari/model/items/FfBDMediaItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"
#include "zaruvi/Records.h"

namespace disc {

namespace {

/// Orders by a key of the input record, items without one last.
template <typename Key> bool lessByInput(FfVideoModelItem* a, FfVideoModelItem* b, Key key)
{
    const CIInput* first = a ? a->input() : nullptr;
    const CIInput* second = b ? b->input() : nullptr;
    // True only when `a` alone has a record. Two items without one count as equal, which keeps the
    // order strict.
    if (!first || !second)
        return first && !second;
    return key(*first) < key(*second);
}

} // namespace

bool durationLessThan(FfVideoModelItem* a, FfVideoModelItem* b)
{
    // Negated, so that the longest comes first.
    return lessByInput(a, b, [](const CIInput& input) { return -input.mediaInfo.duration; });
}

bool numberLessThan(FfVideoModelItem* a, FfVideoModelItem* b)
{
    return lessByInput(a, b, [](const CIInput& input) { return sourceNumber(input.sourceUri); });
}

void sortByDuration(FfVideoModelItemContainer& disc)
{
    disc.sortChildren(durationLessThan);
}

void sortByNumber(FfVideoModelItemContainer& disc)
{
    disc.sortChildren(numberLessThan);
}

// A playlist of 7200 seconds that repeats a clip loses to one of 5400 that does not. At equal
// length the earlier row stays, since the comparison is strict. Titles without an input record are
// passed over.
FfVideoModelItem* mainTitle(const FfVideoModelItem& disc)
{
    const auto repeats = [](FfVideoModelItem* title) {
        const auto* playlist = qobject_cast<FfBDMediaItem*>(title);
        return playlist && playlist->repeatsClip();
    };
    FfVideoModelItem* main = nullptr;
    for (int row = 0; row < disc.itemCount(); ++row) {
        FfVideoModelItem* title = disc.item(row);
        if (!title || !title->input())
            continue;
        // One that repeats nothing beats one that does; among equals, the longer wins.
        if (!main || (repeats(main) && !repeats(title)) ||
            (repeats(main) == repeats(title) && durationLessThan(title, main)))
            main = title;
    }
    return main;
}

int sourceNumber(const char* sourceUri)
{
    // The length is bounded by the record's field, so text that fills it without a closing zero is
    // not read beyond its end.
    const QByteArray text = QByteArray(sourceUri, qstrnlen(sourceUri, sizeof(CIInput::sourceUri)));
    // Text ending in "/00012" gives 12. Without a slash, lastIndexOf() returns -1 and the whole
    // text is read as the number.
    return text.mid(text.lastIndexOf('/') + 1).toInt();
}

} // namespace disc
