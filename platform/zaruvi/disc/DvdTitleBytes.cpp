#include "zaruvi/disc/DvdTitleBytes.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/disc/DvdSectors.h"

extern "C" {
#include <dvdread/dvd_reader.h>
#include <libavutil/error.h>
}

#include <algorithm>

namespace disc {

namespace {

/// How far from the start the first packets of each sound stream are looked for.
constexpr std::int64_t FragmentSearch = 64;
/// Sectors past a chapter's end that are read for its sound: well over a second of the fastest stream.
constexpr std::int64_t SoundTailSectors = 1024;
/// Sectors read at once.
constexpr std::int64_t ReadAhead = 32;

using text::Engine;

} // namespace

DvdTitleBytes::DvdTitleBytes() : BlockBytes(SectorSize) {}

std::unique_ptr<DvdTitleBytes> DvdTitleBytes::open(std::unique_ptr<DvdDisc> disc, const DvdTitle& title, int firstCell,
                                                   int cellCount, bool soundTail, QString& error)
{
    std::unique_ptr<DvdTitleBytes> bytes(new DvdTitleBytes);
    bytes->m_video = disc->openVideo(title.titleSet);
    if (!bytes->m_video) {
        error = Engine::tr("The video files of title %1 can't be read.").arg(title.number);
        return {};
    }
    const QString broken = Engine::tr("The video files of title %1 can't be read, or are damaged.").arg(title.number);
    // Reading a navigation pack is a seek on a disc, and titles have many cells: only where a cell is flagged as
    // starting over are the times of it and of the cell before read.
    std::int64_t offset = 0;
    std::uint8_t sector[SectorSize];
    const auto timesAt = [&](std::uint32_t at, std::uint32_t& start, std::uint32_t& end) {
        return DVDReadBlocks(bytes->m_video.get(), int(at), 1, sector) == 1 && unitTimes(sector, start, end);
    };
    // The sound of a chapter's last moments is stored ahead of it, in the sectors of the cells that follow: enough
    // of those come too, and the reader cuts what lies past the chapter's end.
    const int endCell = firstCell + cellCount;
    std::int64_t tail = soundTail ? SoundTailSectors : 0;
    for (int c = firstCell; c < int(title.cells.size()) && (c < endCell || tail > 0); ++c) {
        const DvdCell& cell = title.cells[c];
        std::uint32_t start = 0, end = 0;
        if (c == firstCell) {
            if (DVDReadBlocks(bytes->m_video.get(), int(cell.first), 1, sector) != 1) {
                error = broken;
                return {};
            }
            if (unitTimes(sector, start, end))
                bytes->m_startStamp = start;
        } else if (cell.reset) {
            std::uint32_t lastStart = 0, lastEnd = 0;
            if (timesAt(cell.first, start, end) && timesAt(title.cells[c - 1].lastVobu, lastStart, lastEnd))
                offset += std::int64_t(lastEnd) - std::int64_t(start);
        }
        bool failed = false;
        const QList<DvdExtent> extents = extentsOf(bytes->m_video.get(), {cell}, failed);
        if (failed) {
            error = broken;
            return {};
        }
        for (const DvdExtent& extent : extents) {
            const std::uint32_t count =
                c < endCell ? extent.count : std::uint32_t(std::min<std::int64_t>(extent.count, tail));
            if (count == 0)
                break;
            if (c >= endCell)
                tail -= count;
            bytes->m_pieces.push_back({extent.first, count, offset, bytes->m_blocks});
            bytes->m_blocks += count;
        }
        if (c < endCell)
            bytes->m_chapterBlocks = bytes->m_blocks;
    }
    if (bytes->m_blocks == 0) {
        error = Engine::tr("Title %1 has nothing to play.").arg(title.number);
        return {};
    }
    bytes->m_disc = std::move(disc);

    // Where a chapter starts inside a title, its sound starts inside frames. Each substream first shows within a
    // unit or two.
    QList<int> seen;
    for (std::int64_t sector = 0; sector < std::min<std::int64_t>(FragmentSearch, bytes->m_blocks); ++sector) {
        if (!bytes->isCached(sector) && !bytes->fill(sector))
            break;
        const std::uint8_t* data = bytes->cachedBlock(sector);
        for (const int substream : leadingFragments(data, seen))
            bytes->m_fragments.push_back({sector, substream});
    }
    bytes->m_cacheStart = -1;
    bytes->m_cacheCount = 0;
    return bytes;
}

bool DvdTitleBytes::fill(std::int64_t sector)
{
    const auto piece = std::upper_bound(m_pieces.begin(), m_pieces.end(), sector,
                                        [](std::int64_t at, const Piece& p) { return at < p.start; }) -
                       1;
    const std::int64_t into = sector - piece->start;
    const std::int64_t count = std::min<std::int64_t>(ReadAhead, piece->count - into);
    m_cache.resize(std::size_t(ReadAhead) * SectorSize);
    const ssize_t got = DVDReadBlocks(m_video.get(), int(piece->first + into), std::size_t(count), m_cache.data());
    if (got != count)
        return false;
    for (std::int64_t i = 0; i < count; ++i)
        shiftSector(m_cache.data() + i * SectorSize, piece->offset);
    for (const Fragment& fragment : m_fragments) {
        if (fragment.sector >= sector && fragment.sector < sector + count)
            dropLeadingFragment(m_cache.data() + (fragment.sector - sector) * SectorSize, fragment.substream);
    }
    m_cacheStart = sector;
    m_cacheCount = count;
    return true;
}

} // namespace disc
