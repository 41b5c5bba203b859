#include "zaruvi/disc/Dvd.h"
#include "zaruvi/disc/Stamps.h"
#include "zaruvi/disc/StructureCheck.h"

#include "zaruvi/QFFDVDInfoWrapper.h"

extern "C" {
#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <dvdread/nav_read.h>
}

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace disc {

namespace {

/// Whether libdvdread can read the tables of titles of a folder's VIDEO_TS.IFO and its backup without freeing one
/// twice. It does so when a file ends right where its table's sector would begin: the seek there passes, and the
/// read fails. True when there is no such file to look at (a device), which libdvdread reads in its own way.
bool titleTablesAreSafe(const QString& root)
{
    for (const char* name : {"VIDEO_TS.IFO", "VIDEO_TS.BUP"}) {
        QFile file(root + "/VIDEO_TS/" + name);
        if (!file.exists())
            file.setFileName(root + "/video_ts/" + QString::fromLatin1(name).toLower());
        if (!file.exists())
            continue;
        constexpr qint64 TableSector = 0xC4; // where the manager's information says where the table is
        if (!file.open(QIODevice::ReadOnly) || !file.seek(TableSector))
            return false;
        const QByteArray field = file.read(4);
        if (field.size() < 4)
            continue; // libdvdread refuses the file before it looks for the table
        const qint64 sector = qint64(std::uint8_t(field[0])) << 24 | std::uint8_t(field[1]) << 16 |
                              std::uint8_t(field[2]) << 8 | std::uint8_t(field[3]);
        if (sector != 0 && sector == file.size() / 2048)
            return false;
    }
    return true;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("Zaruvi", text);
}

struct IfoDeleter {
    void operator()(ifo_handle_t* ifo) const { ifoClose(ifo); }
};
using IfoPtr = std::unique_ptr<ifo_handle_t, IfoDeleter>;

/// libdvdread talks to standard error unless given a logger; what it says is of no use to our callers.
void quiet(void*, dvd_logger_level_t, const char*, va_list) {}
const dvd_logger_cb QuietLogger{quiet};

int fromBcd(std::uint8_t value)
{
    return (value >> 4) * 10 + (value & 0x0f);
}

double secondsOf(const dvd_time_t& time)
{
    const double rate = (time.frame_u >> 6) == 1 ? 25.0 : 30000.0 / 1001;
    return fromBcd(time.hour) * 3600 + fromBcd(time.minute) * 60 + fromBcd(time.second) +
           fromBcd(time.frame_u & 0x3f) / rate;
}

QByteArray languageOf(std::uint16_t code)
{
    const char letters[2] = {char(code >> 8), char(code & 0xff)};
    if (letters[0] < 'a' || letters[0] > 'z' || letters[1] < 'a' || letters[1] > 'z')
        return {};
    return QByteArray(letters, 2);
}

/// The stream ids by which FFmpeg's programme stream demuxer names a title set's sound.
int audioIdOf(int format, int number)
{
    switch (format) {
    case 0:
        return 0x80 + number; // AC-3
    case 2:
    case 3:
        return 0x1c0 + number; // MPEG audio has a stream of its own
    case 4:
        return 0xa0 + number; // LPCM
    case 6:
        return 0x88 + number; // DTS
    default:
        return 0x80 + number;
    }
}

int audioFormatOf(int format)
{
    switch (format) {
    case 0:
        return dvd::AudioAc3;
    case 2:
        return dvd::AudioMpeg1;
    case 3:
        return dvd::AudioMpeg2;
    case 4:
        return dvd::AudioLpcm;
    case 6:
        return dvd::AudioDts;
    default:
        return dvd::AudioNone;
    }
}

std::uint32_t rgbOf(std::uint32_t ycrcb)
{
    const double y = (ycrcb >> 16) & 0xff, cr = ((ycrcb >> 8) & 0xff) - 128.0, cb = (ycrcb & 0xff) - 128.0;
    const auto channel = [](double value) { return std::uint32_t(std::clamp(std::lround(value), 0L, 255L)); };
    const double luma = 1.164 * (y - 16);
    return channel(luma + 1.596 * cr) << 16 | channel(luma - 0.813 * cr - 0.391 * cb) << 8 | channel(luma + 2.018 * cb);
}

void shiftClock(std::uint8_t* at, std::int64_t offset)
{
    // An MPEG-2 system clock reference: 33 bits with markers, then 9 bits of extension.
    const std::uint64_t value = std::uint64_t(at[0] & 0x38) << 27 | std::uint64_t(at[0] & 0x03) << 28 |
                                std::uint64_t(at[1]) << 20 | std::uint64_t(at[2] & 0xf8) << 12 |
                                std::uint64_t(at[2] & 0x03) << 13 | std::uint64_t(at[3]) << 5 | at[4] >> 3;
    const std::uint64_t moved = std::uint64_t(std::int64_t(value) + offset) & ((std::uint64_t(1) << 33) - 1);
    at[0] = std::uint8_t((at[0] & 0xc4) | ((moved >> 27) & 0x38) | ((moved >> 28) & 0x03));
    at[1] = std::uint8_t(moved >> 20);
    at[2] = std::uint8_t((at[2] & 0x04) | ((moved >> 12) & 0xf8) | ((moved >> 13) & 0x03));
    at[3] = std::uint8_t(moved >> 5);
    at[4] = std::uint8_t((at[4] & 0x07) | ((moved << 3) & 0xf8));
}

/// Calls `packet` for each packet of a pack with its stream id and where it starts.
template <class F> void eachPacket(const std::uint8_t* sector, F packet)
{
    if (sector[0] != 0 || sector[1] != 0 || sector[2] != 1 || sector[3] != 0xba || (sector[4] & 0xc0) != 0x40)
        return;
    int at = 14 + (sector[13] & 7);
    while (at + 6 <= SectorSize && sector[at] == 0 && sector[at + 1] == 0 && sector[at + 2] == 1) {
        const int id = sector[at + 3];
        const int length = sector[at + 4] << 8 | sector[at + 5];
        if (at + 6 + length > SectorSize)
            return;
        packet(id, at, length);
        at += 6 + length;
    }
}

bool hasStamps(int id)
{
    return id == 0xbd || (id >= 0xc0 && id <= 0xef);
}

} // namespace

void DvdReaderDeleter::operator()(dvd_reader_s* reader) const
{
    DVDClose(reader);
}

void DvdFileDeleter::operator()(dvd_file_s* file) const
{
    DVDCloseFile(file);
}

bool DvdTitle::sameContent(const DvdTitle& other) const
{
    if (titleSet != other.titleSet || cells.size() != other.cells.size())
        return false;
    for (int i = 0; i < cells.size(); ++i) {
        if (cells[i].first != other.cells[i].first || cells[i].last != other.cells[i].last)
            return false;
    }
    return true;
}

std::unique_ptr<DvdDisc> DvdDisc::open(const QString& root, QString& error)
{
    std::unique_ptr<DvdDisc> disc(new DvdDisc);
    QString path = root;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (!QFile::exists(path)) {
        error = tr("There is no DVD at %1.").arg(root);
        return {};
    }
    if (!structureIsSafe(Kind::Dvd, path)) {
        error = tr("The DVD's structure is damaged.");
        return {};
    }
    disc->m_reader.reset(DVDOpen2(nullptr, &QuietLogger, QFile::encodeName(path).constData()));
    if (!disc->m_reader) {
        error = tr("There is no DVD at %1.").arg(root);
        return {};
    }
    IfoPtr manager(titleTablesAreSafe(path) ? ifoOpen(disc->m_reader.get(), 0) : nullptr);
    if (!manager || !manager->tt_srpt || !manager->vmgi_mat) {
        error = tr("The DVD's table of titles can't be read.");
        return {};
    }
    disc->m_titleSetCount = manager->vmgi_mat->vmg_nr_of_title_sets;
    const tt_srpt_t& titles = *manager->tt_srpt;
    for (int i = 0; i < titles.nr_of_srpts; ++i)
        disc->m_titleSets.append(titles.title[i].title_set_nr);
    disc->m_titleCount = int(disc->m_titleSets.size());
    return disc;
}

QList<int> DvdDisc::titlesOf(int titleSet) const
{
    QList<int> numbers;
    for (int i = 0; i < m_titleSets.size(); ++i) {
        if (m_titleSets[i] == titleSet)
            numbers.append(i + 1);
    }
    return numbers;
}

bool DvdDisc::title(int number, DvdTitle& title, QString& error) const
{
    title = {};
    const QString broken = tr("Title %1 of the DVD can't be read.").arg(number);
    IfoPtr manager(ifoOpen(m_reader.get(), 0));
    if (number < 1 || number > m_titleCount || !manager || !manager->tt_srpt ||
        number > manager->tt_srpt->nr_of_srpts) {
        error = tr("The DVD has no title %1.").arg(number);
        return false;
    }
    const title_info_t& info = manager->tt_srpt->title[number - 1];
    IfoPtr set(ifoOpen(m_reader.get(), info.title_set_nr));
    if (!set || !set->vtsi_mat || !set->vts_ptt_srpt || !set->vts_pgcit || info.vts_ttn < 1 ||
        info.vts_ttn > set->vts_ptt_srpt->nr_of_srpts) {
        error = broken;
        return false;
    }
    title.number = number;
    title.titleSet = info.title_set_nr;
    const ttu_t& parts = set->vts_ptt_srpt->title[info.vts_ttn - 1];

    // A title's chapters may run through several programme chains; each chain's cells come once, in the order in
    // which its chapters do.
    QList<int> chains;
    QList<int> chainStart;       // index of each chain's first cell in title.cells
    QList<QList<int>> cellIndex; // for each chain, the kept index of each of its cells
    const auto chainOf = [&](int pgcn) -> const pgc_t* {
        if (pgcn < 1 || pgcn > set->vts_pgcit->nr_of_pgci_srp)
            return nullptr;
        return set->vts_pgcit->pgci_srp[pgcn - 1].pgc;
    };
    for (int j = 0; j < parts.nr_of_ptts; ++j) {
        const int pgcn = parts.ptt[j].pgcn;
        if (chains.contains(pgcn))
            continue;
        const pgc_t* chain = chainOf(pgcn);
        if (!chain || (chain->nr_of_cells > 0 && !chain->cell_playback)) {
            error = broken;
            return false;
        }
        if (chains.isEmpty()) {
            for (int k = 0; k < 16; ++k)
                title.palette[std::size_t(k)] = rgbOf(chain->palette[k]);
            for (int k = 0; k < 8 && k < set->vtsi_mat->nr_of_vts_audio_streams; ++k) {
                if (!(chain->audio_control[k] & 0x8000))
                    continue;
                const audio_attr_t& attributes = set->vtsi_mat->vts_audio_attr[k];
                DvdStream stream;
                stream.id = audioIdOf(attributes.audio_format, (chain->audio_control[k] >> 8) & 7);
                stream.format = audioFormatOf(attributes.audio_format);
                stream.channels = attributes.channels + 1;
                stream.sampleRate = attributes.sample_frequency == 1 ? 96000 : 48000;
                stream.language = languageOf(attributes.lang_code);
                title.audio.append(stream);
            }
            const video_attr_t& video = set->vtsi_mat->vts_video_attr;
            title.wide = video.display_aspect_ratio == 3;
            title.pal = video.video_format == 1;
            title.mpegVersion = video.mpeg_version == 0 ? 1 : 2;
            const int lines = title.pal ? 576 : 480;
            static constexpr int Widths[4] = {720, 704, 352, 352};
            title.width = Widths[video.picture_size & 3];
            title.height = (video.picture_size & 3) == 3 ? lines / 2 : lines;
            for (int k = 0; k < 32 && k < set->vtsi_mat->nr_of_vts_subp_streams; ++k) {
                const std::uint32_t control = chain->subp_control[k];
                if (!(control & 0x80000000u))
                    continue;
                DvdStream stream;
                stream.id = 0x20 + int((title.wide ? control >> 16 : control >> 24) & 0x1f);
                stream.language = languageOf(set->vtsi_mat->vts_subp_attr[k].lang_code);
                title.subtitles.append(stream);
            }
        }
        chains.append(pgcn);
        chainStart.append(int(title.cells.size()));
        QList<int> kept;
        for (int c = 0; c < chain->nr_of_cells; ++c) {
            const cell_playback_t& cell = chain->cell_playback[c];
            kept.append(int(title.cells.size()));
            // In an angle block, the first cell is the first angle.
            if (cell.block_type == 1 && cell.block_mode != 1)
                continue;
            if (cell.last_sector < cell.first_sector) {
                error = broken;
                return false;
            }
            DvdCell made;
            made.first = cell.first_sector;
            made.last = cell.last_sector;
            made.lastVobu = std::clamp(cell.last_vobu_start_sector, cell.first_sector, cell.last_sector);
            made.seconds = secondsOf(cell.playback_time);
            made.reset = cell.stc_discontinuity;
            made.interleaved = cell.interleaved;
            title.cells.append(made);
            title.seconds += made.seconds;
        }
        cellIndex.append(kept);
    }

    for (int j = 0; j < parts.nr_of_ptts; ++j) {
        const int chain = int(chains.indexOf(parts.ptt[j].pgcn));
        const pgc_t* pgc = chainOf(parts.ptt[j].pgcn);
        const int program = parts.ptt[j].pgn;
        if (!pgc || program < 1 || program > pgc->nr_of_programs || !pgc->program_map) {
            error = broken;
            return false;
        }
        const int entry = pgc->program_map[program - 1] - 1;
        if (entry < 0 || entry >= cellIndex[chain].size()) {
            error = broken;
            return false;
        }
        DvdChapter chapter;
        chapter.firstCell = cellIndex[chain][entry];
        title.chapters.append(chapter);
    }
    for (int j = 0; j < title.chapters.size(); ++j) {
        DvdChapter& chapter = title.chapters[j];
        // A chapter runs to the next one in the same chain, or to the end of its chain.
        const int chain = int(chains.indexOf(parts.ptt[j].pgcn));
        const int chainEnd = chain + 1 < chainStart.size() ? chainStart[chain + 1] : int(title.cells.size());
        int end = chainEnd;
        if (j + 1 < title.chapters.size() && parts.ptt[j + 1].pgcn == parts.ptt[j].pgcn)
            end = std::min(end, title.chapters[j + 1].firstCell);
        chapter.cellCount = std::max(0, end - chapter.firstCell);
        for (int c = chapter.firstCell; c < chapter.firstCell + chapter.cellCount; ++c)
            chapter.seconds += title.cells[c].seconds;
    }
    return true;
}

DvdFilePtr DvdDisc::openVideo(int titleSet) const
{
    return DvdFilePtr(DVDOpenFile(m_reader.get(), titleSet, DVD_READ_TITLE_VOBS));
}

std::optional<bool> DvdDisc::isScrambled(const DvdTitle& title) const
{
    if (title.cells.isEmpty())
        return false;
    DvdFilePtr video = openVideo(title.titleSet);
    if (!video)
        return std::nullopt;
    // The first units hold every kind of packet; a scrambled title has them all scrambled.
    const DvdCell& cell = title.cells.first();
    const int count = int(std::min<std::uint32_t>(32, cell.last - cell.first + 1));
    std::vector<std::uint8_t> sectors(std::size_t(count) * SectorSize);
    if (DVDReadBlocks(video.get(), int(cell.first), std::size_t(count), sectors.data()) != count)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        if (isScrambledSector(sectors.data() + std::size_t(i) * SectorSize))
            return true;
    }
    return false;
}

QList<DvdExtent> extentsOf(dvd_file_s* video, const QList<DvdCell>& cells, bool& failed)
{
    failed = false;
    QList<DvdExtent> extents;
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
            const std::uint32_t length = std::min(dsi.dsi_gi.vobu_ea + 1, cell.last - at + 1);
            add(at, length);
            const std::uint32_t next = dsi.vobu_sri.next_vobu & 0x3fffffff;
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
    if (sector[0] == 0 && sector[1] == 0 && sector[2] == 1 && sector[3] == 0xba && (sector[4] & 0xc0) == 0x40)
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
        seen.append(sector[header]);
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
    std::vector<std::uint8_t> frames(sector + header + 4 + fragment, sector + end);
    sector[header + 2] = 0;
    sector[header + 3] = 1;
    if (fragment >= 6) {
        // The packet ends sooner, and a padding packet fills what it gave up.
        std::memcpy(sector + header + 4, frames.data(), frames.size());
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
