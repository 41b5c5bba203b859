#include "zaruvi/QFFCUEInfoWrapper.h"

#include "zaruvi/text/Encoding.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <libcue.h>

#include <memory>
#include <optional>

namespace {

constexpr long FramesPerSecond = 75; ///< CD frames

/// The parser keeps its state in globals, so one sheet is parsed at a time.
QMutex& parserLock()
{
    static QMutex lock;
    return lock;
}

struct CdDelete {
    void operator()(Cd* cd) const { cd_delete(cd); }
};
using CdPtr = std::unique_ptr<Cd, CdDelete>;

QString cdText(Cdtext* text, Pti field)
{
    const char* value = text ? cdtext_get(field, text) : nullptr;
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

/// Where an index stands: in which of the sheet's files, and how many CD frames into it.
struct Position {
    int file = 0;
    long frames = 0;
};

/// A track as the sheet gives it.
struct SheetTrack {
    QString title;
    QString performer;
    std::optional<Position> first; ///< Its INDEX 01: where it starts.
    std::optional<Position> other; ///< Its first other index, which stands in for a missing INDEX 01.
};

/// Sound before the first track that is shorter than this is the disc's lead-in and joins that track; longer, it is
/// a hidden track of its own.
constexpr long HiddenTrackFrames = 10 * FramesPerSecond;

/// The tracks, each with its start in `first`, laid out so that every file that an index names is covered from its
/// beginning: the first track of a file starts there (with its pregap, which has no track before it in that file),
/// except for sound long enough to be a hidden track before the sheet's first track; and a file that holds only a
/// pregap becomes a track of its own. A track that starts where the one before it does, or earlier, gives its sound
/// to that one. Tracks that don't name a place are left out.
QList<SheetTrack> laidOut(const QList<SheetTrack>& tracks)
{
    const auto untitled = [](int file) {
        SheetTrack track;
        track.first = Position{file, 0};
        return track;
    };
    QList<SheetTrack> laid;
    QSet<int> indexed; ///< The files that some index named so far.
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
        const std::optional<Position> before = laid.isEmpty() ? std::nullopt : laid.last().first;
        if (before && (start.file < before->file || (start.file == before->file && start.frames <= before->frames)))
            continue;
        for (int file = before ? before->file + 1 : 0; file < start.file; ++file) {
            if (indexed.contains(file))
                laid.append(untitled(file));
        }
        if (laid.isEmpty() || laid.last().first->file != start.file) {
            if (laid.isEmpty() && start.frames >= HiddenTrackFrames)
                laid.append(untitled(start.file));
            else
                start.frames = 0;
        }
        laid.append(track);
    }
    return laid;
}

/// A value without the quotes around it; quotes inside it, which no parser takes, are dropped.
QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value.remove('"').trimmed();
}

/// A value as one quoted string, which is what the parser wants of every text.
QString quoted(const QString& value)
{
    return '"' + unquoted(value) + '"';
}

} // namespace

QByteArray QFFCUEInfoWrapper::parsableText(const QByteArray& bytes)
{
    // The parser gives up at the first line it doesn't take, and then leaks what it had built; and it knows only
    // the plainest layout of a sheet. So the sheet is read here, and the parser gets each track in that layout:
    // its file, its texts and its one start.
    static const QRegularExpression line(R"(^\s*([A-Z_0-9]+)(?:\s+(.*?))?\s*$)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression file(R"(^("[^"]*"|\S+)(?:\s+\S+)?$)");
    static const QRegularExpression trackNumber(R"(^(\d{1,2})\s+\S+$)");
    static const QRegularExpression index(R"(^(\d{1,2})\s+(\d{1,3}):(\d{1,2}):(\d{1,2})$)");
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
    // A control character (a NUL above all, which ends the parser's text) is no part of a sheet.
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
    // The parser takes 99 tracks at most.
    const QList<SheetTrack> laid = laidOut(tracks).mid(0, 99);

    QStringList kept;
    int lastFile = -1, number = 0;
    for (const SheetTrack& track : laid) {
        const Position at = *track.first;
        if (at.file != lastFile)
            kept << "FILE " + quoted(files[at.file]) + " WAVE";
        lastFile = at.file;
        kept << QString("TRACK %1 AUDIO").arg(++number, 2, 10, QChar('0'));
        if (!track.title.isEmpty())
            kept << "TITLE " + quoted(track.title);
        if (!track.performer.isEmpty())
            kept << "PERFORMER " + quoted(track.performer);
        const long seconds = at.frames / FramesPerSecond;
        kept << QString("INDEX 01 %1:%2:%3")
                    .arg(seconds / 60, 2, 10, QChar('0'))
                    .arg(seconds % 60, 2, 10, QChar('0'))
                    .arg(at.frames % FramesPerSecond, 2, 10, QChar('0'));
    }
    return kept.isEmpty() ? QByteArray() : (kept.join('\n') + '\n').toUtf8();
}

QFFCUEInfoWrapper::QFFCUEInfoWrapper(const QString& path, QObject* parent) : QObject(parent)
{
    QFile file(path);
    // A sheet is a few kilobytes; anything much larger is no sheet.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024)
        return;
    const QByteArray text = parsableText(file.readAll());
    if (text.isEmpty())
        return;

    const QMutexLocker locker(&parserLock());
    const CdPtr cd(cue_parse_string(text.constData()));
    if (!cd)
        return;
    m_valid = true;
    const int count = cd_get_ntrack(cd.get());
    for (int n = 1; n <= count; ++n) {
        const ::Track* entry = cd_get_track(cd.get(), n);
        if (!entry)
            continue;
        Track track;
        const char* fileName = track_get_filename(entry);
        track.fileName = fileName ? QString::fromUtf8(fileName) : QString();
        track.start = std::max(0L, track_get_start(entry));
        Cdtext* cdtext = track_get_cdtext(const_cast<::Track*>(entry));
        track.title = cdText(cdtext, PTI_TITLE);
        track.performer = cdText(cdtext, PTI_PERFORMER);
        m_tracks.append(track);
    }
    // The parser ends a track where the next one's pregap begins, and its length stops short of the next track's
    // first index; a track here runs on up to that index, so that nothing of the file is lost between two tracks.
    for (qsizetype n = 0; n + 1 < m_tracks.size(); ++n) {
        Track& current = m_tracks[n];
        const Track& next = m_tracks[n + 1];
        if (next.fileName == current.fileName && next.start > current.start)
            current.length = next.start - current.start;
    }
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
