#pragma once

// A DVD's sectors as they are read: the packs of its programme stream, their stamps and navigation, and the runs of
// sectors that make a title's cells.

#include "zaruvi/disc/Dvd.h"

#include <cstdint>

namespace disc {

inline constexpr int SectorSize = 2048;

/// A run of sectors in a title set's video files.
struct DvdExtent {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// The sectors of cells, in playing order. Interleaved cells are followed through their navigation packs, so that
/// only the first angle's units are read. Empty on a read error.
QList<DvdExtent> extentsOf(dvd_file_s* video, const QList<DvdCell>& cells, bool& failed);

/// Whether a sector's packets are scrambled.
bool isScrambledSector(const std::uint8_t* sector);
/// Moves every timestamp of a pack (its clock reference and its packets' stamps) by `offset` (90 kHz).
void shiftSector(std::uint8_t* sector, std::int64_t offset);
/// Where a title begins inside a sound stream, its first packet of AC-3 or DTS starts with the end of a frame whose
/// start lies before the title: the sound substreams (0x80 to 0x8f) whose first packet in the sector does so.
QList<int> leadingFragments(const std::uint8_t* sector, QList<int>& seen);
/// Turns that end of a frame into padding, so that the decoder starts at a whole frame.
void dropLeadingFragment(std::uint8_t* sector, int substream);

/// The start and end presentation times (90 kHz) of the unit whose navigation pack is at `sector`. False when the
/// sector is no navigation pack.
bool unitTimes(const std::uint8_t* sector, std::uint32_t& start, std::uint32_t& end);

} // namespace disc
