#pragma once

#include "zaruvi/disc/BlockBytes.h"
#include "zaruvi/disc/Bluray.h"

#include <vector>

namespace disc {

/// Clips of a Blu-ray, one after the other, as one transport stream of 192-byte packets. Each clip's timestamps
/// are moved to continue where the one before ends on the playlist, so that the demuxer sees one timeline, seeks
/// on it exactly and states the playlist's length. The files are read through libbluray, which also reads images.
class BlurayBytes final : public BlockBytes {
public:
    struct Clip {
        int number = 0; ///< Of its file in BDMV/STREAM.
        std::int64_t firstPacket = 0;
        std::int64_t packets = -1; ///< -1 to the end of the file.
        std::int64_t offset = 0;   ///< Moves its stamps, 90 kHz.
    };

    /// Null, with the reason, when a clip's file can't be read.
    static std::unique_ptr<BlurayBytes> open(BlurayPtr disc, const QList<Clip>& clips, QString& error);

private:
    BlurayBytes();
    bool fill(std::int64_t packet) override;

    struct Piece {
        BlurayFilePtr file;
        std::int64_t first; ///< Packet in the file.
        std::int64_t count;
        std::int64_t offset;
        std::int64_t start; ///< Packet of the whole.
    };

    BlurayPtr m_disc;
    std::vector<Piece> m_pieces;
};

/// Moves the clock reference and PES stamps of one 188-byte transport packet.
void shiftTransportPacket(std::uint8_t* packet, std::int64_t offset);

} // namespace disc
