#pragma once

// The 33-bit timestamps of MPEG systems streams, moved in place where the disc sources join pieces of different
// clocks into one timeline.

#include <cstdint>

namespace disc {

inline constexpr std::uint64_t StampMask = (std::uint64_t(1) << 33) - 1;

/// A PES header's presentation or decoding stamp: 5 bytes, with markers.
inline void shiftPesStamp(std::uint8_t* at, std::int64_t offset)
{
    const std::uint64_t value = std::uint64_t(at[0] & 0x0e) << 29 | std::uint64_t(at[1]) << 22 |
                                std::uint64_t(at[2] & 0xfe) << 14 | std::uint64_t(at[3]) << 7 | at[4] >> 1;
    const std::uint64_t moved = std::uint64_t(std::int64_t(value) + offset) & StampMask;
    at[0] = std::uint8_t((at[0] & 0xf1) | ((moved >> 29) & 0x0e));
    at[1] = std::uint8_t(moved >> 22);
    at[2] = std::uint8_t((at[2] & 0x01) | ((moved >> 14) & 0xfe));
    at[3] = std::uint8_t(moved >> 7);
    at[4] = std::uint8_t((at[4] & 0x01) | ((moved << 1) & 0xfe));
}

/// Whether a PES packet of this stream id has the optional header that carries stamps.
inline bool hasPesHeader(int id)
{
    return id != 0xbc && id != 0xbe && id != 0xbf && id != 0xf0 && id != 0xf1 && id != 0xf2 && id != 0xf8 && id != 0xff;
}

/// Moves the stamps of the PES header at `packet` (its start code first), within `size` bytes.
inline void shiftPesHeader(std::uint8_t* packet, int size, std::int64_t offset)
{
    if (size < 9 || packet[0] != 0 || packet[1] != 0 || packet[2] != 1 || !hasPesHeader(packet[3]) ||
        (packet[6] & 0xc0) != 0x80)
        return;
    const int flags = packet[7] >> 6;
    const int header = packet[8];
    if ((flags & 2) && header >= 5 && size >= 14)
        shiftPesStamp(packet + 9, offset);
    if (flags == 3 && header >= 10 && size >= 19)
        shiftPesStamp(packet + 14, offset);
}

} // namespace disc
