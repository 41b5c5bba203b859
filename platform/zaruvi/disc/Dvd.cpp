#include "zaruvi/disc/Dvd.h"
#include "zaruvi/disc/DvdSectors.h"
#include "zaruvi/disc/StructureCheck.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/QFFDVDInfoWrapper.h"

extern "C" {
#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
}

#include <QFile>

#include <algorithm>
#include <cmath>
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
        if (sector != 0 && sector == file.size() / SectorSize)
            return false;
    }
    return true;
}

using text::Engine;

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

std::unique_ptr<DvdDisc> DvdDisc::open(const QString& root, QString& error, const std::atomic_bool* cancel)
{
    std::unique_ptr<DvdDisc> disc(new DvdDisc);
    QString path = root;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (!QFile::exists(path)) {
        error = Engine::tr("There is no DVD at %1.").arg(root);
        return {};
    }
    if (!structureIsSafe(Kind::Dvd, path, cancel)) {
        error = Engine::tr("The DVD's structure is damaged.");
        return {};
    }
    disc->m_reader.reset(DVDOpen2(nullptr, &QuietLogger, QFile::encodeName(path).constData()));
    if (!disc->m_reader) {
        error = Engine::tr("There is no DVD at %1.").arg(root);
        return {};
    }
    IfoPtr manager(titleTablesAreSafe(path) ? ifoOpen(disc->m_reader.get(), 0) : nullptr);
    if (!manager || !manager->tt_srpt || !manager->vmgi_mat) {
        error = Engine::tr("The DVD's table of titles can't be read.");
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
    const QString broken = Engine::tr("Title %1 of the DVD can't be read.").arg(number);
    IfoPtr manager(ifoOpen(m_reader.get(), 0));
    if (number < 1 || number > m_titleCount || !manager || !manager->tt_srpt ||
        number > manager->tt_srpt->nr_of_srpts) {
        error = Engine::tr("The DVD has no title %1.").arg(number);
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

} // namespace disc
