#pragma once

class FfVideoModelItem;
class FfVideoModelItemContainer;

/// The orders in which a disc's titles, playlists or stream files are listed. Both predicates are strict, as a sort
/// needs, and put an item without an input record after every other.
namespace disc {

/// Longest first, by the probed duration.
bool durationLessThan(FfVideoModelItem* a, FfVideoModelItem* b);
/// Ascending by the number that ends the source URI: the title, playlist or stream file number.
bool numberLessThan(FfVideoModelItem* a, FfVideoModelItem* b);

void sortByDuration(FfVideoModelItemContainer& disc);
void sortByNumber(FfVideoModelItemContainer& disc);

/// The number after the last "/" of a source URI; 0 when that is not a number.
int sourceNumber(const char* sourceUri);

/// The title that a disc converts when the user picks none: the longest, passing over Blu-ray playlists that play
/// a clip more than once unless there is nothing else. Null for a disc without titles.
FfVideoModelItem* mainTitle(const FfVideoModelItem& disc);

} // namespace disc
