#include "zaruvi/disc/BlurayBytes.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/disc/Stamps.h"

extern "C" {
#include <libavutil/error.h>
#include <libbluray/bluray.h>
#include <libbluray/filesystem.h>
}

#include <algorithm>
#include <cstdio>

namespace disc {

namespace {

constexpr int PacketSize = 192;
/// Packets read at once: 32 aligned units of the disc.
constexpr std::int64_t ReadAhead = 32 * 32;

using text::Engine;

void shiftClockReference(std::uint8_t* at, std::int64_t offset)
{
    const std::uint64_t base = std::uint64_t(at[0]) << 25 | std::uint64_t(at[1]) << 17 | std::uint64_t(at[2]) << 9 |
                               std::uint64_t(at[3]) << 1 | at[4] >> 7;
    const std::uint64_t moved = std::uint64_t(std::int64_t(base) + offset) & StampMask;
    at[0] = std::uint8_t(moved >> 25);
    at[1] = std::uint8_t(moved >> 17);
    at[2] = std::uint8_t(moved >> 9);
    at[3] = std::uint8_t(moved >> 1);
    at[4] = std::uint8_t((at[4] & 0x7f) | ((moved & 1) << 7));
}

} // namespace

void shiftTransportPacket(std::uint8_t* packet, std::int64_t offset)
{
    if (packet[0] != 0x47 || offset == 0)
        return;
    const int control = (packet[3] >> 4) & 3;
    int at = 4;
    if (control & 2) {
        const int length = packet[4];
        if (length > 183)
            return;
        if (length >= 7 && (packet[5] & 0x10))
            shiftClockReference(packet + 6, offset);
        at = 5 + length;
    }
    if ((control & 1) && (packet[1] & 0x40) && at < 188)
        shiftPesHeader(packet + at, 188 - at, offset);
}

BlurayBytes::BlurayBytes() : BlockBytes(PacketSize) {}

std::unique_ptr<BlurayBytes> BlurayBytes::open(BlurayPtr disc, const QList<Clip>& clips, QString& error)
{
    std::unique_ptr<BlurayBytes> bytes(new BlurayBytes);
    for (const Clip& clip : clips) {
        const QByteArray name = QString("BDMV/STREAM/%1.m2ts").arg(clip.number, 5, 10, QChar('0')).toLatin1();
        BlurayFilePtr file(bd_open_file_dec(disc.get(), name.constData()));
        const std::int64_t length = file ? file->seek(file.get(), 0, SEEK_END) : -1;
        if (!file || length < 0) {
            error = Engine::tr("The clip %1 of the Blu-ray can't be read.").arg(QString::fromLatin1(name));
            return {};
        }
        const std::int64_t inFile = length / PacketSize;
        const std::int64_t first = std::clamp<std::int64_t>(clip.firstPacket, 0, inFile);
        const std::int64_t count = clip.packets < 0 ? inFile - first : std::min(clip.packets, inFile - first);
        if (count <= 0)
            continue;
        bytes->m_pieces.push_back({std::move(file), first, count, clip.offset, bytes->m_blocks});
        bytes->m_blocks += count;
    }
    if (bytes->m_blocks == 0) {
        error = Engine::tr("The Blu-ray's clips are empty.");
        return {};
    }
    bytes->m_disc = std::move(disc);
    return bytes;
}

bool BlurayBytes::fill(std::int64_t packet)
{
    const auto piece = std::upper_bound(m_pieces.begin(), m_pieces.end(), packet,
                                        [](std::int64_t at, const Piece& p) { return at < p.start; }) -
                       1;
    const std::int64_t into = packet - piece->start;
    const std::int64_t count = std::min<std::int64_t>(ReadAhead, piece->count - into);
    m_cache.resize(std::size_t(ReadAhead) * PacketSize);
    BD_FILE_H* file = piece->file.get();
    if (file->seek(file, (piece->first + into) * PacketSize, SEEK_SET) < 0)
        return false;
    const std::int64_t wanted = count * PacketSize;
    std::int64_t got = 0;
    while (got < wanted) {
        const std::int64_t read = file->read(file, m_cache.data() + got, wanted - got);
        if (read <= 0)
            return false;
        got += read;
    }
    for (std::int64_t i = 0; i < count; ++i)
        shiftTransportPacket(m_cache.data() + i * PacketSize + 4, piece->offset);
    m_cacheStart = packet;
    m_cacheCount = count;
    return true;
}

} // namespace disc
