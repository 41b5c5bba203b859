#include "zaruvi/QFFCUEInfoWrapper.h"

#include "zaruvi/text/Encoding.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {

constexpr long FramesPerSecond = 75; ///< CD frames

/// Where an index stands: in which of the sheet's files, and how many CD frames into it.
struct Position {
    int file = 0;
    long frames = 0;

    bool operator==(const Position&) const = default;
    bool before(const Position& other) const
    {
        return file < other.file || (file == other.file && frames < other.frames);
    }
};

/// A track as the sheet gives it.
struct SheetTrack {
    QString title;
    QString performer;
    std::optional<Position> first; ///< Its INDEX 01: where it starts.
    std::optional<Position> other; ///< Its first other index, which stands in for a missing INDEX 01.
};

/// Sound before the first track of a file that is shorter than this is that track's pregap (a disc's lead-in before
/// the first file) and joins it; longer, it is a hidden track of its own.
constexpr long HiddenTrackFrames = 10 * FramesPerSecond;

/// The tracks, each with its start in `first`, laid out so that every file that an index names is covered from its
/// beginning: the first track of a file starts there, with its pregap, except for sound long enough to be a hidden
/// track before it; and a file that holds only a pregap becomes a track of its own. A track that starts earlier than
/// the one before it gives its sound to that one; one that starts at the same place takes it over, because the sound
/// from there on is its own (a ripper that fails writes every track at the start of the file). Tracks that don't name
/// a place are left out.
QList<SheetTrack> laidOut(const QList<SheetTrack>& tracks)
{
    const auto untitled = [](int file) {
        SheetTrack track;
        track.first = Position{file, 0};
        return track;
    };
    QList<SheetTrack> laid;
    QSet<int> indexed;               ///< The files that some index named so far.
    std::optional<Position> lastRaw; ///< Where the sheet starts the last track laid out, before it was moved.
    for (SheetTrack track : tracks) {
        for (const std::optional<Position>& at : {track.first, track.other}) {
            if (at)
                indexed.insert(at->file);
        }
        if (!track.first)
            track.first = track.other;
        if (!track.first)
            continue;
        Position& start = *track.first;
        if (lastRaw && start == *lastRaw) {
            laid.last().title = track.title;
            laid.last().performer = track.performer;
            continue;
        }
        if (lastRaw && start.before(*lastRaw))
            continue;
        lastRaw = start;
        const int lastFile = laid.isEmpty() ? -1 : laid.last().first->file;
        for (int file = lastFile + 1; file < start.file; ++file) {
            if (indexed.contains(file))
                laid.append(untitled(file));
        }
        if (lastFile != start.file) {
            if (start.frames >= HiddenTrackFrames)
                laid.append(untitled(start.file));
            else
                start.frames = 0;
        }
        laid.append(track);
    }
    return laid;
}

/// A value without the quotes around it; quotes inside it are dropped.
QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value.remove('"').trimmed();
}

} // namespace

QFFCUEInfoWrapper::QFFCUEInfoWrapper(const QString& path, QObject* parent) : QObject(parent)
{
    QFile file(path);
    // A sheet is a few kilobytes; anything much larger is no sheet.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024)
        return;
    read(file.readAll());
}

void QFFCUEInfoWrapper::read(const QByteArray& bytes)
{
    static const QRegularExpression line(R"(^\s*([A-Z_0-9]+)(?:\s+(.*?))?\s*$)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression file(R"(^("[^"]*"|\S+)(?:\s+\S+)?$)");
    // A CD has 99 tracks at most, but a sheet is not a CD: an audiobook has as many chapters as it likes, and they
    // may run for more than 999 minutes.
    static const QRegularExpression trackNumber(R"(^(\d{1,6})\s+\S+$)");
    static const QRegularExpression index(R"(^(\d{1,2})\s+(\d{1,6}):(\d{1,2}):(\d{1,2})$)");
    // Lines that say nothing about where the tracks are, and stand in sheets as they should.
    static const QStringList passedOver = {"REM",     "CATALOG",    "CDTEXTFILE", "FLAGS",     "ISRC",     "PREGAP",
                                           "POSTGAP", "SONGWRITER", "COMPOSER",   "ARRANGER",  "MESSAGE",  "GENRE",
                                           "DISC_ID", "UPC_EAN",    "TOC_INFO1",  "TOC_INFO2", "SIZE_INFO"};

    QStringList files;
    QList<SheetTrack> tracks;
    bool inTrack = false; ///< Whether the lines read belong to the last of `tracks`.
    QString text = text::decodedAnyEncoding(bytes);
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    // A control character (a NUL above all) is no part of a sheet.
    static const QRegularExpression controls(R"([\x{0}-\x{8}\x{b}-\x{1f}\x{7f}])");
    text.remove(controls);
    for (const QString& entry : text.split('\n')) {
        const QRegularExpressionMatch match = line.match(entry);
        if (!match.hasMatch())
            continue;
        const QString keyword = match.captured(1).toUpper();
        const QString value = match.captured(2);
        if (keyword == "FILE") {
            // A file line may stand inside a track, between its pregap and its start: the track goes on.
            if (const QRegularExpressionMatch name = file.match(value); name.hasMatch())
                files << unquoted(name.captured(1));
        } else if (keyword == "TRACK") {
            inTrack = !files.isEmpty() && trackNumber.match(value).hasMatch();
            if (inTrack)
                tracks.append(SheetTrack());
        } else if (keyword == "INDEX") {
            const QRegularExpressionMatch number = index.match(value.simplified());
            if (inTrack && number.hasMatch()) {
                const long seconds = number.captured(2).toLong() * 60 + number.captured(3).toLong();
                const Position at = {int(files.size() - 1), seconds * FramesPerSecond + number.captured(4).toLong()};
                SheetTrack& track = tracks.last();
                if (number.captured(1).toInt() == 1 && !track.first)
                    track.first = at;
                else if (!track.other)
                    track.other = at;
            }
        } else if (keyword == "TITLE" || keyword == "PERFORMER") {
            if (inTrack && !unquoted(value).isEmpty())
                (keyword == "TITLE" ? tracks.last().title : tracks.last().performer) = unquoted(value);
        } else if (!passedOver.contains(keyword)) {
            // A line not understood may begin anything; what follows it is no part of the track before it.
            inTrack = false;
        }
    }

    for (const SheetTrack& laid : laidOut(tracks))
        m_tracks.append({files[laid.first->file], laid.title, laid.performer, laid.first->frames});
    // A track runs up to the start of the next one of its file, so that nothing of the file is lost between two tracks.
    for (qsizetype n = 0; n + 1 < m_tracks.size(); ++n) {
        Track& current = m_tracks[n];
        const Track& next = m_tracks[n + 1];
        if (next.fileName == current.fileName && next.start > current.start)
            current.length = next.start - current.start;
    }
    m_valid = !m_tracks.isEmpty();
}

QFFCUEInfoWrapper::~QFFCUEInfoWrapper() = default;

const QFFCUEInfoWrapper::Track* QFFCUEInfoWrapper::track(int track) const
{
    return track >= 0 && track < m_tracks.size() ? &m_tracks[track] : nullptr;
}

QString QFFCUEInfoWrapper::getTrackFileName(int n) const
{
    const Track* entry = track(n);
    return entry ? entry->fileName : QString();
}

double QFFCUEInfoWrapper::getTrackStart(int n) const
{
    const Track* entry = track(n);
    return entry ? entry->start / double(FramesPerSecond) : 0.0;
}

double QFFCUEInfoWrapper::getTrackLength(int n) const
{
    const Track* entry = track(n);
    return entry && entry->length >= 0 ? entry->length / double(FramesPerSecond) : -1.0;
}

double QFFCUEInfoWrapper::getTrackLastLength(int n) const
{
    return getTrackStart(n);
}

QString QFFCUEInfoWrapper::getTitlePerformer(int n, int which) const
{
    const Track* entry = track(n);
    if (!entry)
        return {};
    return which == 1 ? entry->performer : entry->title;
}
