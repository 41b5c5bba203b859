#include "zaruvi/QFFCUEInfoWrapper.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QStringDecoder>

#include <libcue.h>

#include <memory>

namespace {

constexpr double FramesPerSecond = 75.0;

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

QString decoded(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder(bytes.mid(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    // No UTF-8: an 8-bit code page, read as its common Latin-1 part.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

/// A value as one quoted string, which is what the parser wants of every text.
QString quoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    value.remove('"');
    return '"' + value + '"';
}

} // namespace

QByteArray QFFCUEInfoWrapper::parsableText(const QByteArray& bytes)
{
    // The parser gives up at the first line it doesn't take, and then leaks what it had built; so it only gets lines
    // of the forms it knows, and each only where the sheet's structure allows it.
    static const QRegularExpression line(R"(^\s*([A-Z_0-9]+)(?:\s+(.*?))?\s*$)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression file(R"(^("[^"]*"|\S+)(?:\s+\S+)?$)");
    static const QRegularExpression track(R"(^(\d{1,2})\s+(\S+)$)");
    static const QRegularExpression index(R"(^(\d{1,2})\s+(\d{1,3}:\d{1,2}:\d{1,2})$)");
    static const QRegularExpression time(R"(^\d{1,3}:\d{1,2}:\d{1,2}$)");
    static const QStringList texts = {"TITLE", "PERFORMER", "SONGWRITER", "COMPOSER", "ARRANGER", "MESSAGE", "GENRE"};
    static const QStringList trackModes = {"AUDIO",      "CDG",        "MODE1/2048", "MODE1/2352",
                                           "MODE2/2336", "MODE2/2352", "CDI/2336",   "CDI/2352"};

    // A file is passed on only with a track, and a track only with its first index: the parser wants both.
    QStringList kept;
    QStringList fileLines;  ///< The file's line and what follows it up to a track that is passed on.
    QStringList trackLines; ///< The track being read.
    bool inFile = false, inTrack = false, indexed = false, anyTrack = false;
    const auto endTrack = [&] {
        if (inTrack && indexed) {
            kept += fileLines;
            fileLines.clear();
            kept += trackLines;
            anyTrack = true;
        }
        trackLines.clear();
        inTrack = indexed = false;
    };
    QString text = decoded(bytes);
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
        if (texts.contains(keyword) && !value.isEmpty()) {
            (inTrack ? trackLines : inFile ? fileLines : kept) << keyword + ' ' + quoted(value);
        } else if (keyword == "FILE") {
            const QRegularExpressionMatch name = file.match(value);
            if (!name.hasMatch())
                continue;
            endTrack();
            // The file's kind says nothing that a probe doesn't, and the parser knows only some kinds.
            fileLines = {"FILE " + quoted(name.captured(1)) + " WAVE"};
            inFile = true;
        } else if (keyword == "TRACK") {
            endTrack();
            const QRegularExpressionMatch number = track.match(value);
            inTrack = inFile && number.hasMatch();
            if (!inTrack)
                continue;
            const QString mode = number.captured(2).toUpper();
            trackLines << "TRACK " + number.captured(1) + ' ' + (trackModes.contains(mode) ? mode : QString("AUDIO"));
        } else if (keyword == "INDEX") {
            const QRegularExpressionMatch number = index.match(value);
            if (inTrack && number.hasMatch()) {
                trackLines << "INDEX " + value.simplified();
                indexed = indexed || number.captured(1).toInt() == 1;
            }
        } else if (keyword == "PREGAP" || keyword == "POSTGAP") {
            if (inTrack && time.match(value.trimmed()).hasMatch())
                trackLines << keyword + ' ' + value.trimmed();
        }
        // Everything else (remarks, flags, codes) tells nothing about where the tracks are.
    }
    endTrack();
    return anyTrack ? (kept.join('\n') + '\n').toUtf8() : QByteArray();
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
    return entry ? entry->start / FramesPerSecond : 0.0;
}

double QFFCUEInfoWrapper::getTrackLength(int n) const
{
    const Track* entry = track(n);
    return entry && entry->length >= 0 ? entry->length / FramesPerSecond : -1.0;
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
