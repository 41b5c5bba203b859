#include "zaruvi/QFFCUEInfoWrapper.h"

#include <QFile>
#include <QMutex>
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

} // namespace

QByteArray QFFCUEInfoWrapper::normalizedText(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decoder(bytes.mid(2));
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        text = utf8(bytes);
        if (utf8.hasError()) // no UTF-8: an 8-bit code page, read as its common Latin-1 part
            text = QString::fromLatin1(bytes);
    }
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    text.remove(QChar(0));
    if (!text.endsWith('\n'))
        text += '\n';
    return text.toUtf8();
}

QFFCUEInfoWrapper::QFFCUEInfoWrapper(const QString& path, QObject* parent) : QObject(parent)
{
    QFile file(path);
    // A sheet is a few kilobytes; anything much larger is no sheet.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024)
        return;
    const QByteArray text = normalizedText(file.readAll());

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
