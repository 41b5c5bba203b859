/*
 * Turns a title's cells into runs of sectors to read, and inspects or patches single sectors in
 * memory. Patching happens in place and keeps a sector at 2048 bytes, so sector positions stay
 * valid. The functions that look at packets share eachPacket, which walks a pack by its packets'
 * lengths and hands each to a callback. No state is kept between calls: the substreams already
 * seen belong to the caller, who passes the same list for one sector after another.
 */
#include "zaruvi/disc/DvdSectors.h"
#include "zaruvi/disc/Stamps.h"

extern "C" {
#include <dvdread/dvd_reader.h>
#include <dvdread/nav_read.h>
}

#include <algorithm>
#include <cstring>
#include <vector>

namespace disc {

namespace {

void shiftClock(std::uint8_t* at, std::int64_t offset)
{
    // An MPEG-2 system clock reference: 33 bits with markers, then 9 bits of extension.
    const std::uint64_t value = std::uint64_t(at[0] & 0x38) << 27 | std::uint64_t(at[0] & 0x03) << 28 |
                                std::uint64_t(at[1]) << 20 | std::uint64_t(at[2] & 0xf8) << 12 |
                                std::uint64_t(at[2] & 0x03) << 13 | std::uint64_t(at[3]) << 5 | at[4] >> 3;
    // The sum wraps at 33 bits, for a negative offset too: 100 moved by -300 becomes 8589934392,
    // which is 2^33 - 200.
    const std::uint64_t moved = std::uint64_t(std::int64_t(value) + offset) & ((std::uint64_t(1) << 33) - 1);
    // The masks 0xc4, 0x04 and 0x07 keep the marker bits and the start of the extension as they
    // were.
    at[0] = std::uint8_t((at[0] & 0xc4) | ((moved >> 27) & 0x38) | ((moved >> 28) & 0x03));
    at[1] = std::uint8_t(moved >> 20);
    at[2] = std::uint8_t((at[2] & 0x04) | ((moved >> 12) & 0xf8) | ((moved >> 13) & 0x03));
    at[3] = std::uint8_t(moved >> 5);
    at[4] = std::uint8_t((at[4] & 0x07) | ((moved << 3) & 0xf8));
}

/// Whether a sector starts with an MPEG-2 pack header.
bool isPack(const std::uint8_t* sector)
{
    return sector[0] == 0 && sector[1] == 0 && sector[2] == 1 && sector[3] == 0xba && (sector[4] & 0xc0) == 0x40;
}

/// Calls `packet` for each packet of a pack with its stream id and where it starts.
template <class F> void eachPacket(const std::uint8_t* sector, F packet)
{
    if (!isPack(sector))
        return;
    int at = 14 + (sector[13] & 7);
    while (at + 6 <= SectorSize && sector[at] == 0 && sector[at + 1] == 0 && sector[at + 2] == 1) {
        const int id = sector[at + 3];
        const int length = sector[at + 4] << 8 | sector[at + 5];
        // A packet that claims to run past the sector ends the walk, so a callback gets only
        // packets that lie wholly inside it.
        if (at + 6 + length > SectorSize)
            return;
        packet(id, at, length);
        at += 6 + length;
    }
}

// Navigation packets (0xbf) are left out, so shiftSector doesn't move the times that unitTimes
// reads.
bool hasStamps(int id)
{
    return id == 0xbd || (id >= 0xc0 && id <= 0xef);
}

} // namespace

QList<DvdExtent> extentsOf(dvd_file_s* video, const QList<DvdCell>& cells, bool& failed)
{
    failed = false;
    QList<DvdExtent> extents;
    // Joins a run to the one before when they touch: cells 100 to 199 and 200 to 249 give one
    // extent of 150 sectors from 100.
    const auto add = [&extents](std::uint32_t first, std::uint32_t count) {
        if (!extents.isEmpty() && extents.last().first + extents.last().count == first)
            extents.last().count += count;
        else
            extents.append({first, count});
    };
    std::uint8_t sector[SectorSize];
    for (const DvdCell& cell : cells) {
        if (!cell.interleaved) {
            add(cell.first, cell.last - cell.first + 1);
            continue;
        }
        // Each unit's navigation pack says where the next unit of the same angle starts.
        std::uint32_t at = cell.first;
        while (at <= cell.last) {
            if (DVDReadBlocks(video, int(at), 1, sector) != 1 || sector[0x26 + 3] != 0xbf) {
                failed = true;
                return {};
            }
            dsi_t dsi;
            navRead_DSI(&dsi, sector + 0x407);
            // vobu_ea is the unit's last sector counted from its first, hence + 1. With a unit at
            // 1000, a vobu_ea of 299 and a next_vobu of 600, sectors 1000 to 1299 are added and
            // the walk goes on at 1600, past the other angles' sectors.
            const std::uint32_t length = std::min(dsi.dsi_gi.vobu_ea + 1, cell.last - at + 1);
            add(at, length);
            const std::uint32_t next = dsi.vobu_sri.next_vobu & 0x3fffffff;
            // All ones means that no unit follows; zero would keep the loop on the same sector
            // forever.
            if (next == 0x3fffffff || next == 0)
                break;
            at += next;
        }
    }
    return extents;
}

bool isScrambledSector(const std::uint8_t* sector)
{
    bool scrambled = false;
    eachPacket(sector, [&](int id, int at, int length) {
        if (hasStamps(id) && length > 3 && (sector[at + 6] & 0xc0) == 0x80 && (sector[at + 6] & 0x30))
            scrambled = true;
    });
    return scrambled;
}

void shiftSector(std::uint8_t* sector, std::int64_t offset)
{
    if (offset == 0)
        return;
    if (isPack(sector))
        shiftClock(sector + 4, offset);
    eachPacket(sector, [&](int id, int at, int length) {
        if (hasStamps(id))
            shiftPesHeader(sector + at, 6 + length, offset);
    });
}

namespace {

/// Where the sound substream header of a private stream 1 packet starts; -1 when the packet has none.
int substreamHeader(const std::uint8_t* sector, int at, int length)
{
    const std::uint8_t* packet = sector + at;
    // The PES header is 9 bytes plus the length in its last byte, and four substream bytes must
    // fit after it: with a length of 10 they start at byte 19, and the packet needs at least 23.
    if ((packet[6] & 0xc0) != 0x80 || 9 + packet[8] + 4 > 6 + length)
        return -1;
    return at + 9 + packet[8];
}

bool isFramedSound(int substream)
{
    return substream >= 0x80 && substream <= 0x8f;
}

} // namespace

QList<int> leadingFragments(const std::uint8_t* sector, QList<int>& seen)
{
    QList<int> found;
    eachPacket(sector, [&](int id, int at, int length) {
        const int header = id == 0xbd ? substreamHeader(sector, at, length) : -1;
        if (header < 0 || !isFramedSound(sector[header]) || seen.contains(sector[header]))
            return;
        // Marked even when its first frame is whole, so that a later packet, which may well start
        // inside a frame, isn't reported.
        seen.append(sector[header]);
        // The pointer counts from its own last byte, so 1 means that a frame starts right after
        // it. 0 means that no frame starts in the packet, and a larger value that the end of an
        // earlier one comes first.
        const int pointer = sector[header + 2] << 8 | sector[header + 3];
        if (pointer != 1)
            found.append(sector[header]);
    });
    return found;
}

void dropLeadingFragment(std::uint8_t* sector, int substream)
{
    int target = -1, targetLength = 0;
    eachPacket(sector, [&](int id, int at, int length) {
        const int header = id == 0xbd ? substreamHeader(sector, at, length) : -1;
        if (target < 0 && header >= 0 && sector[header] == substream)
            target = at, targetLength = length;
    });
    if (target < 0)
        return;
    std::uint8_t* packet = sector + target;
    const int end = target + 6 + targetLength;
    const int header = target + 9 + packet[8];
    const int pointer = sector[header + 2] << 8 | sector[header + 3];
    // No frame starts in the packet: all of it belongs to a frame that the title doesn't have.
    if (pointer == 0 || header + 3 + pointer >= end) {
        packet[3] = 0xbe;
        return;
    }
    const int fragment = pointer - 1;
    // A copy, since the old and new places can overlap when the frames move down.
    std::vector<std::uint8_t> frames(sector + header + 4 + fragment, sector + end);
    sector[header + 2] = 0;
    sector[header + 3] = 1;
    if (fragment >= 6) {
        // The packet ends sooner, and a padding packet fills what it gave up.
        std::memcpy(sector + header + 4, frames.data(), frames.size());
        // For a packet at 14 with a length of 2028 and a fragment of 100, the length shrinks to
        // 1928, and the padding starts at 1948 with a length of 94, so the sector is still filled
        // to 2048.
        const int shorter = targetLength - fragment;
        packet[4] = std::uint8_t(shorter >> 8);
        packet[5] = std::uint8_t(shorter);
        std::uint8_t* padding = sector + end - fragment;
        padding[0] = 0, padding[1] = 0, padding[2] = 1, padding[3] = 0xbe;
        padding[4] = std::uint8_t((fragment - 6) >> 8);
        padding[5] = std::uint8_t(fragment - 6);
        std::memset(padding + 6, 0xff, std::size_t(fragment - 6));
    } else {
        // Too little for a padding packet: the PES header takes it as stuffing.
        std::uint8_t saved[4];
        // With a fragment of 3 the four substream bytes move up by 3, partly over their old place,
        // so they are saved first. The frames end up where they were, and the header length grows
        // by the 3 stuffing bytes.
        std::memcpy(saved, sector + header, 4);
        std::memset(sector + header, 0xff, std::size_t(fragment));
        std::memcpy(sector + header + fragment, saved, 4);
        std::memcpy(sector + header + fragment + 4, frames.data(), frames.size());
        packet[8] = std::uint8_t(packet[8] + fragment);
    }
}

bool unitTimes(const std::uint8_t* sector, std::uint32_t& start, std::uint32_t& end)
{
    // A navigation pack: the pack header, a system header, then the two private stream 2 packets.
    if (sector[0x26] != 0 || sector[0x27] != 0 || sector[0x28] != 1 || sector[0x29] != 0xbf || sector[0x2c] != 0)
        return false;
    pci_t pci;
    navRead_PCI(&pci, const_cast<std::uint8_t*>(sector) + 0x2d);
    start = pci.pci_gi.vobu_s_ptm;
    end = pci.pci_gi.vobu_e_ptm;
    return true;
}

} // namespace disc
