#pragma once

#include "zaruvi/disc/BlockBytes.h"
#include "zaruvi/disc/Dvd.h"

#include <vector>

namespace disc {

/// The programme stream of a title or a run of its chapters, as one file: its cells in playing order, of the first
/// angle, and after a run of chapters the start of the cells that follow, which hold the end of its sound. Where a
/// cell's timestamps start over, those of the cells from there on are moved to continue the cell before, so that the
/// demuxer sees one timeline, seeks on it and states the length that the disc does.
class DvdTitleBytes final : public BlockBytes {
public:
    /// Null, with the reason, when the cells can't be read. `soundTail`: the start of the cells that follow comes
    /// too, for the reader to cut at the chapters' end.
    static std::unique_ptr<DvdTitleBytes> open(std::unique_ptr<DvdDisc> disc, const DvdTitle& title, int firstCell,
                                               int cellCount, bool soundTail, QString& error);

    /// Where the first cell's picture starts (90 kHz); -1 when its navigation pack doesn't say.
    std::int64_t startStamp() const { return m_startStamp; }
    /// Whether sectors past the run of chapters follow it.
    bool runsPastChapters() const { return m_chapterBlocks < m_blocks; }

private:
    DvdTitleBytes();
    bool fill(std::int64_t sector) override;

    /// Sectors of one cell that lie together, with what moves their timestamps.
    struct Piece {
        std::uint32_t first;
        std::uint32_t count;
        std::int64_t offset;
        std::int64_t start; ///< In sectors of the whole.
    };

    /// Sectors (of the whole) whose first packet of a sound substream starts inside a frame.
    struct Fragment {
        std::int64_t sector;
        int substream;
    };

    std::vector<Fragment> m_fragments;
    std::unique_ptr<DvdDisc> m_disc;
    DvdFilePtr m_video;
    std::vector<Piece> m_pieces;
    std::int64_t m_startStamp = -1;
    std::int64_t m_chapterBlocks = 0;
};

} // namespace disc
