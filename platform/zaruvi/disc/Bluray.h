#pragma once

// What the engine uses of libbluray, written once for the info wrapper and the playlist and stream-file sources.

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

struct bluray;
struct bd_file_s;
struct clpi_cl;
struct bd_title_info;

namespace disc {

struct BlurayDeleter {
    void operator()(bluray* disc) const;
};
struct BlurayFileDeleter {
    void operator()(bd_file_s* file) const;
};
struct ClipInfoDeleter {
    void operator()(const clpi_cl* clip) const;
};
struct PlaylistInfoDeleter {
    void operator()(bd_title_info* playlist) const;
};
using BlurayPtr = std::unique_ptr<bluray, BlurayDeleter>;
using BlurayFilePtr = std::unique_ptr<bd_file_s, BlurayFileDeleter>;
using PlaylistInfoPtr = std::unique_ptr<bd_title_info, PlaylistInfoDeleter>;

enum class StreamKind { Video, Audio, Subtitle, Other };

/// A stream as a playlist or clip information lists it.
struct BlurayStream {
    int pid = 0;
    StreamKind kind = StreamKind::Other;
    QByteArray codec;    ///< As FFmpeg names it.
    QByteArray language; ///< Three letters, or empty.
};

/// Opens a disc at its root: a mount point, a folder holding BDMV, or an image. Null, with the reason, when
/// it holds no Blu-ray.
BlurayPtr openBluray(const QString& root, QString& error);
/// The same; a cancel that turns true while the disc's structure is checked makes it give up.
BlurayPtr openBlurayCancellable(const QString& root, QString& error, const std::atomic_bool* cancel);
/// Whether the disc's content is protected, so that it isn't read.
bool isProtected(bluray* disc);
/// The number in a playlist's or stream file's name ("00800.mpls" gives 800); -1 when it has none.
int numberOfName(const QString& name);

/// The streams of a kind.
QList<BlurayStream> ofKind(const QList<BlurayStream>& streams, StreamKind kind);
/// The streams of a playlist's first clip.
QList<BlurayStream> streamsOf(const bd_title_info& playlist);
/// The streams of a clip's information.
QList<BlurayStream> streamsOf(const clpi_cl& clip);
/// The clip information of a clip, read from the disc, or from the cache while that is on. Null when it can't
/// be read.
std::shared_ptr<const clpi_cl> clipInfoOf(const QString& root, int clip);
/// Turns the cache of clip information on or off; off, it is emptied.
void cacheClipInfo(bool enabled);
void forgetClipInfo();
/// Whether a clip has an entry-point map at all: libbluray's seeks and lengths need one.
bool hasEntryPoints(const clpi_cl& clip);
/// The packet of the last entry point at or before a stamp (90 kHz), or with `after` of the first one at or after it;
/// -1 when there is none.
std::int64_t entryPacket(const clpi_cl& clip, std::uint64_t stamp, bool after);
/// Seconds from the clip's first picture to its end, as its sequence information says; 0 when it doesn't.
double clipSeconds(const clpi_cl& clip, std::uint64_t* start = nullptr);

} // namespace disc
