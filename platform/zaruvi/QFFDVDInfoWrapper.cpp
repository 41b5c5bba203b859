/*
 * Answers questions about a DVD from what disc::DvdReader holds: the open disc, the titles of the
 * current title set, the distinct titles seen so far and the cancel flag. loadDVD comes first,
 * then load_ifo for one title set at a time; the getters that take an index read that set's
 * titles, so an index changes meaning with each load_ifo. isEncrypted goes by title number and
 * needs only the open disc. The order in which title sets are loaded decides which of several
 * equal titles is kept.
 */
#include "zaruvi/QFFDVDInfoWrapper.h"

#include "zaruvi/disc/DvdReader.h"

#include <algorithm>
#include <cstring>

namespace {

// At most N - 1 bytes are copied into the zeroed field, so a NUL always ends it: "en" in a field
// of 10 leaves eight zero bytes, and a longer text is cut at nine.
template <std::size_t N> void copyLanguage(char (&field)[N], const QByteArray& language)
{
    std::memset(field, 0, N);
    std::memcpy(field, language.constData(), std::min<std::size_t>(N - 1, std::size_t(language.size())));
}

} // namespace

QFFDVDInfoWrapper::QFFDVDInfoWrapper(QObject* parent) : QObject(parent), m_reader(new disc::DvdReader) {}

// Defined here because the header only declares disc::DvdReader, and deleting it needs the full
// type.
QFFDVDInfoWrapper::~QFFDVDInfoWrapper() = default;

bool QFFDVDInfoWrapper::authorizeDVD(const QString& discPath)
{
    // Nothing is decrypted, so there is nothing to authorise; this only says whether a DVD is there.
    QString error;
    return !m_reader->canceled && disc::DvdDisc::open(discPath, error, &m_reader->canceled) != nullptr;
}

bool QFFDVDInfoWrapper::loadDVD(const QString& discPath)
{
    // Dropped before anything can fail, so that a failed load leaves no titles of the previous
    // disc.
    releaseSrc();
    if (m_reader->canceled)
        return false;
    QString error;
    m_reader->disc = disc::DvdDisc::open(discPath, error, &m_reader->canceled);
    // The flag is read again because a cancel may come after the disc was opened.
    return m_reader->disc && !m_reader->canceled;
}

void QFFDVDInfoWrapper::set_parse_mode(int mode)
{
    m_reader->parseMode = mode == dvd::ParseAll || mode == dvd::ParseQuick ? mode : dvd::ParseByMenu;
}

bool QFFDVDInfoWrapper::load_ifo(int titleSet)
{
    disc::DvdReader& reader = *m_reader;
    reader.titles.clear();
    if (!reader.disc || reader.canceled || titleSet < 1 || titleSet > reader.disc->titleSetCount())
        return false;
    const QList<int> numbers = reader.disc->titlesOf(titleSet);
    for (const int number : numbers) {
        if (reader.canceled)
            return false;
        disc::DvdTitle title;
        QString error;
        // A title that can't be read is left out and the others still count; the reason is
        // dropped.
        if (!reader.disc->title(number, title, error))
            continue;
        if (reader.parseMode != dvd::ParseAll) {
            // Menus and players reach the same cells through several titles; one is enough, and an empty title
            // plays nothing.
            const auto same = [&title](const disc::DvdTitle& other) { return title.sameContent(other); };
            // `seen` outlasts load_ifo, so duplicates are found across title sets: if set 1 holds
            // contents A, B, A and set 2 holds B, set 1 gives two titles and set 2 gives none and
            // returns false. Load each set once per loadDVD in these modes, as a second pass is
            // compared with the first one's titles too.
            if (title.cells.isEmpty() || title.seconds <= 0 ||
                std::any_of(reader.seen.begin(), reader.seen.end(), same))
                continue;
            reader.seen.append(title);
        }
        reader.titles.append(title);
    }
    return !reader.titles.isEmpty();
}

int QFFDVDInfoWrapper::get_title_num() const
{
    return int(m_reader->titles.size());
}

int QFFDVDInfoWrapper::get_title_id(int title) const
{
    // Index and number differ as soon as a title is left out or the set isn't the disc's first.
    return title >= 0 && title < m_reader->titles.size() ? m_reader->titles[title].number : -1;
}

double QFFDVDInfoWrapper::get_title_time(int title) const
{
    return title >= 0 && title < m_reader->titles.size() ? m_reader->titles[title].seconds : 0.0;
}

bool QFFDVDInfoWrapper::isEncrypted(int titleNumber)
{
    if (!m_reader->disc || m_reader->canceled)
        return false;
    disc::DvdTitle title;
    QString error;
    if (!m_reader->disc->title(titleNumber, title, error))
        return false;
    // An undecided answer counts as not scrambled, so false can also mean that it isn't known.
    return m_reader->disc->isScrambled(title).value_or(false);
}

bool QFFDVDInfoWrapper::get_video_info(dvd_video_info_s* info) const
{
    if (m_reader->titles.isEmpty() || !info)
        return false;
    // The first kept title stands for the whole set. A wide PAL title in MPEG-2 gives aspect 3,
    // standard 1 and codec 1.
    const disc::DvdTitle& title = m_reader->titles.first();
    *info = {};
    info->width = title.width;
    info->height = title.height;
    info->aspect = title.wide ? 3 : 0;
    info->standard = title.pal ? 1 : 0;
    info->codec = title.mpegVersion == 1 ? 0 : 1;
    return true;
}

int QFFDVDInfoWrapper::get_audio_stream_cnt(int title) const
{
    return title >= 0 && title < m_reader->titles.size() ? int(m_reader->titles[title].audio.size()) : 0;
}

bool QFFDVDInfoWrapper::get_audio_stream_info(int title, int stream, dvd_audio_info_s* info) const
{
    // A bad title index has a stream count of 0, so this one test covers both indexes.
    if (!info || stream < 0 || stream >= get_audio_stream_cnt(title))
        return false;
    const disc::DvdStream& audio = m_reader->titles[title].audio[stream];
    *info = {};
    info->format = audio.format;
    info->channels = audio.channels;
    info->sampleRate = audio.sampleRate;
    info->streamId = audio.id;
    copyLanguage(info->language, audio.language);
    return true;
}

int QFFDVDInfoWrapper::get_subp_stream_cnt(int title) const
{
    return title >= 0 && title < m_reader->titles.size() ? int(m_reader->titles[title].subtitles.size()) : 0;
}

bool QFFDVDInfoWrapper::get_subp_stream_info(int title, int stream, dvd_subtitle_info_s* info) const
{
    if (!info || stream < 0 || stream >= get_subp_stream_cnt(title))
        return false;
    const disc::DvdStream& subtitle = m_reader->titles[title].subtitles[stream];
    *info = {};
    info->streamId = subtitle.id;
    copyLanguage(info->language, subtitle.language);
    return true;
}

int QFFDVDInfoWrapper::get_title_parts_num(int title) const
{
    return title >= 0 && title < m_reader->titles.size() ? int(m_reader->titles[title].chapters.size()) : 0;
}

double QFFDVDInfoWrapper::get_title_part_time(int title, int part) const
{
    if (part < 0 || part >= get_title_parts_num(title))
        return 0;
    return m_reader->titles[title].chapters[part].seconds;
}

void QFFDVDInfoWrapper::setUserCanceled(bool canceled)
{
    // The flag stays until it is set back here; neither loadDVD nor releaseSrc clears it.
    m_reader->canceled = canceled;
}

void QFFDVDInfoWrapper::releaseSrc()
{
    m_reader->titles.clear();
    m_reader->seen.clear();
    m_reader->disc.reset();
}
