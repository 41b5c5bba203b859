/*
 * Opens Blu-ray folders or images through libbluray and turns its playlist and clip structures
 * into the program's own stream lists, times and packet positions. openBlurayCancellable() is the
 * way in, and the deleters give each libbluray object back through its matching call. clipInfoOf()
 * reads clip files and shares the results through one process-wide cache, which works only while
 * cacheClipInfo() has it enabled. hasEntryPoints(), entryPacket() and clipSeconds() work on clip
 * information that has been read already.
 */
#include "zaruvi/disc/Bluray.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/disc/StructureCheck.h"

extern "C" {
#include <libbluray/bluray.h>
#include <libbluray/clpi_data.h>
#include <libbluray/filesystem.h>
#include <libbluray/log_control.h>
}

#include <QDir>
#include <QFile>
#include <QHash>

#include <mutex>

namespace disc {

namespace {

using text::Engine;

/// libbluray writes what it finds odd to standard error; none of it is of use to our callers.
void quiet(const char*) {}

StreamKind kindOf(int codingType)
{
    switch (codingType) {
    case 0x01:
    case 0x02:
    case 0x1b:
    case 0x20:
    case 0x24:
    case 0xea:
        return StreamKind::Video;
    case 0x03:
    case 0x04:
    case 0x80:
    case 0x81:
    case 0x82:
    case 0x83:
    case 0x84:
    case 0x85:
    case 0x86:
    case 0xa1:
    case 0xa2:
        return StreamKind::Audio;
    case 0x90:
    case 0x92:
        return StreamKind::Subtitle;
    default:
        return StreamKind::Other;
    }
}

// Has to cover the same codes as kindOf(): one added only there would be a known kind with the
// codec "unknown".
QByteArray codecOf(int codingType)
{
    switch (codingType) {
    case 0x01:
        return "mpeg1video";
    case 0x02:
        return "mpeg2video";
    case 0x1b:
        return "h264";
    case 0x20:
        return "h264";
    case 0x24:
        return "hevc";
    case 0xea:
        return "vc1";
    case 0x03:
    case 0x04:
        return "mp2";
    case 0x80:
        return "pcm_bluray";
    case 0x81:
        return "ac3";
    case 0x82:
    case 0x85:
    case 0x86:
    case 0xa2:
        return "dts";
    case 0x83:
        return "truehd";
    case 0x84:
    case 0xa1:
        return "eac3";
    case 0x90:
        return "hdmv_pgs_subtitle";
    case 0x92:
        return "hdmv_text_subtitle";
    default:
        return "unknown";
    }
}

BlurayStream streamOf(int pid, int codingType, const char* language)
{
    BlurayStream stream;
    stream.pid = pid;
    stream.kind = kindOf(codingType);
    stream.codec = codecOf(codingType);
    // At most three characters are taken, so the field needs no terminator; an empty string gives
    // an empty language.
    stream.language = QByteArray(language, int(qstrnlen(language, 3)));
    return stream;
}

} // namespace

void BlurayDeleter::operator()(bluray* disc) const
{
    bd_close(disc);
}

void BlurayFileDeleter::operator()(bd_file_s* file) const
{
    // A libbluray file handle carries its own close function, which also frees it.
    file->close(file);
}

void ClipInfoDeleter::operator()(const clpi_cl* clip) const
{
    // The clip is shared as const, but libbluray's free function takes a plain pointer.
    bd_free_clpi(const_cast<clpi_cl*>(clip));
}

void PlaylistInfoDeleter::operator()(bd_title_info* playlist) const
{
    bd_free_title_info(playlist);
}

BlurayPtr openBluray(const QString& root, QString& error)
{
    return openBlurayCancellable(root, error, nullptr);
}

BlurayPtr openBlurayCancellable(const QString& root, QString& error, const std::atomic_bool* cancel)
{
    static std::once_flag quieted;
    // The debug handler and mask hold for the whole process, so they are set once, even if several
    // threads open discs.
    std::call_once(quieted, [] {
        bd_set_debug_handler(quiet);
        bd_set_debug_mask(0);
    });
    QString path = root;
    // "/media/disc//" becomes "/media/disc", while "/" alone is kept.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    // The check comes before bd_open(), so that libbluray doesn't parse a structure that failed
    // it. A missing path skips it and gets the "no Blu-ray" message below.
    if (QFile::exists(path) && !structureIsSafe(Kind::Bluray, path, cancel)) {
        error = Engine::tr("The Blu-ray's structure is damaged.");
        return {};
    }
    BlurayPtr disc;
    if (QFile::exists(path))
        disc.reset(bd_open(QFile::encodeName(path).constData(), nullptr));
    const BLURAY_DISC_INFO* info = disc ? bd_get_disc_info(disc.get()) : nullptr;
    // bd_open() can succeed on something that isn't a Blu-ray, so the detected flag decides. The
    // handle is closed on return.
    if (!info || !info->bluray_detected) {
        error = Engine::tr("There is no Blu-ray at %1.").arg(root);
        return {};
    }
    return disc;
}

bool isProtected(bluray* disc)
{
    const BLURAY_DISC_INFO* info = bd_get_disc_info(disc);
    // Nothing is decrypted, also where a library that could is installed.
    return info && (info->aacs_detected || info->bdplus_detected);
}

int numberOfName(const QString& name)
{
    bool read = false;
    const int number = name.section('.', 0, 0).toInt(&read);
    // "00800.mpls" gives 800; "index.bdmv" gives -1.
    return read && number >= 0 ? number : -1;
}

QList<BlurayStream> streamsOf(const bd_title_info& playlist)
{
    QList<BlurayStream> streams;
    if (playlist.clip_count == 0)
        return streams;
    // Only the first clip is looked at, and what later clips hold doesn't show in the list.
    const BLURAY_CLIP_INFO& clip = playlist.clips[0];
    for (int i = 0; i < clip.video_stream_count; ++i)
        streams.append(streamOf(clip.video_streams[i].pid, clip.video_streams[i].coding_type, ""));
    for (int i = 0; i < clip.audio_stream_count; ++i) {
        const BLURAY_STREAM_INFO& stream = clip.audio_streams[i];
        streams.append(streamOf(stream.pid, stream.coding_type, reinterpret_cast<const char*>(stream.lang)));
    }
    for (int i = 0; i < clip.pg_stream_count; ++i) {
        const BLURAY_STREAM_INFO& stream = clip.pg_streams[i];
        streams.append(streamOf(stream.pid, stream.coding_type, reinterpret_cast<const char*>(stream.lang)));
    }
    return streams;
}

QList<BlurayStream> streamsOf(const clpi_cl& clip)
{
    QList<BlurayStream> streams;
    // Goes through every program, so a PID that stands in two programs is listed twice.
    for (int p = 0; p < clip.program.num_prog; ++p) {
        const CLPI_PROG& program = clip.program.progs[p];
        for (int i = 0; i < program.num_streams; ++i) {
            const CLPI_PROG_STREAM& stream = program.streams[i];
            streams.append(streamOf(stream.pid, stream.coding_type, stream.lang));
        }
    }
    return streams;
}

namespace {

/// Clip information that the loaders and the sources of one disc read again and again.
struct ClipInfoCache {
    std::mutex lock;
    bool enabled = false;                                 // guarded by lock
    QHash<QString, std::shared_ptr<const clpi_cl>> clips; // guarded by lock
};

ClipInfoCache& cache()
{
    static ClipInfoCache instance;
    return instance;
}

} // namespace

std::shared_ptr<const clpi_cl> clipInfoOf(const QString& root, int clip)
{
    // Clip 7 gives BDMV/CLIPINF/00007.clpi. The path is cleaned because it is also the cache key,
    // and a trailing slash on the root would otherwise make a second entry.
    const QString file =
        QDir::cleanPath(QDir(root).filePath(QString("BDMV/CLIPINF/%1.clpi").arg(clip, 5, 10, QChar('0'))));
    ClipInfoCache& cached = cache();
    {
        const std::lock_guard guard(cached.lock);
        if (cached.enabled) {
            if (const auto found = cached.clips.constFind(file); found != cached.clips.cend())
                return *found;
        }
    }
    if (!QFile::exists(file))
        return {};
    // Read without the lock, so that a slow disc doesn't hold up other threads. Two of them may
    // read the same clip; the later insert replaces the earlier, and both results stay valid for
    // their holders.
    std::shared_ptr<const clpi_cl> read(bd_read_clpi(QFile::encodeName(file).constData()), ClipInfoDeleter());
    if (!read)
        return {};
    const std::lock_guard guard(cached.lock);
    // Asked again, as the cache may have been switched off during the read and must then stay
    // empty.
    if (cached.enabled)
        cached.clips.insert(file, read);
    return read;
}

void cacheClipInfo(bool enabled)
{
    const std::lock_guard guard(cache().lock);
    cache().enabled = enabled;
    if (!enabled)
        cache().clips.clear();
}

void forgetClipInfo()
{
    const std::lock_guard guard(cache().lock);
    // Entries are found by path alone, so another disc at the same path would get the old one's
    // clips. Caching itself stays on.
    cache().clips.clear();
}

bool hasEntryPoints(const clpi_cl& clip)
{
    if (clip.cpi.num_stream_pid == 0)
        return false;
    // One PID without coarse or fine entries is enough to turn down the whole map.
    for (int i = 0; i < clip.cpi.num_stream_pid; ++i) {
        if (clip.cpi.entry[i].num_ep_coarse == 0 || clip.cpi.entry[i].num_ep_fine == 0)
            return false;
    }
    return true;
}

QList<BlurayStream> ofKind(const QList<BlurayStream>& streams, StreamKind kind)
{
    QList<BlurayStream> found;
    for (const BlurayStream& stream : streams) {
        if (stream.kind == kind)
            found.append(stream);
    }
    return found;
}

// Gives the packet of the first entry at or after `stamp`, or of the last one at or before it, and
// -1 if there is none. This relies on entries in ascending order. `stamp` is in 90 kHz ticks,
// hence the halving below.
std::int64_t entryPacket(const clpi_cl& clip, std::uint64_t stamp, bool after)
{
    if (!hasEntryPoints(clip))
        return -1;
    // The map stores stamps at 45 kHz, split between coarse and fine entries.
    const CLPI_EP_MAP_ENTRY& map = clip.cpi.entry[0];
    const std::uint64_t wanted = stamp / 2;
    std::int64_t found = -1;
    for (int c = 0; c < map.num_ep_coarse; ++c) {
        const CLPI_EP_COARSE& coarse = map.coarse[c];
        // A coarse entry's fine entries run up to where the next one's begin. The loop's second
        // bound keeps it inside the table if that index is too large.
        const int end = c + 1 < map.num_ep_coarse ? int(map.coarse[c + 1].ref_ep_fine_id) : int(map.num_ep_fine);
        for (int f = int(coarse.ref_ep_fine_id); f < end && f < int(map.num_ep_fine); ++f) {
            const CLPI_EP_FINE& fine = map.fine[f];
            // The coarse stamp's lowest bit overlaps the fine stamp's highest, so it is cleared to
            // avoid counting it twice. Coarse 6 and fine 100 give 1572864 + 25600 = 1598464, about
            // 35.5 seconds.
            const std::uint64_t at = (std::uint64_t(coarse.pts_ep & ~1u) << 18) + (std::uint64_t(fine.pts_ep) << 8);
            std::int64_t packet = std::int64_t((coarse.spn_ep & ~0x1ffffu) | fine.spn_ep);
            // The fine entry holds only the low 17 bits, which may have wrapped since the coarse
            // one. Coarse 0x3fff0 with fine 0x10 gives 0x20010, which lies before the coarse
            // packet, so it becomes 0x40010.
            if (packet < std::int64_t(coarse.spn_ep))
                packet += 0x20000;
            if (after && at >= wanted)
                return packet;
            if (!after && at <= wanted)
                found = packet;
        }
    }
    return found;
}

// Measures the first sequence only. `start` is given in 90 kHz ticks and is left untouched when
// the clip has no sequence. Times of 27000000 and 29700000 give 60 seconds and a start of
// 54000000.
double clipSeconds(const clpi_cl& clip, std::uint64_t* start)
{
    if (clip.sequence.num_atc_seq < 1 || clip.sequence.atc_seq[0].num_stc_seq < 1)
        return 0;
    const CLPI_STC_SEQ& sequence = clip.sequence.atc_seq[0].stc_seq[0];
    if (start)
        *start = std::uint64_t(sequence.presentation_start_time) * 2;
    // The times are unsigned, so without this test an end before the start would wrap to a huge
    // length.
    if (sequence.presentation_end_time <= sequence.presentation_start_time)
        return 0;
    return (sequence.presentation_end_time - sequence.presentation_start_time) / 45000.0;
}

} // namespace disc
