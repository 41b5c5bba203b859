#pragma once

#include <QList>
#include <QObject>
#include <QString>

/// The tracks of one CUE sheet, read when the object is made.
///
/// A track runs from its first index to the first index of the next track of the same audio file, so that the tracks
/// of a file cover it without a gap; a pregap belongs to the track before it. The first track of every file starts at
/// the file's beginning, with its pregap, unless the sound before it is long enough to be a hidden song: that is a
/// track of its own, untitled, as is a file that holds only a pregap. Of tracks that start at the same place, the last
/// one holds the sound. A track with no INDEX 01 starts at its other index, and a file line may stand between a
/// track's pregap and its start. The last track of each file runs to the end of that file, which only a probe of the
/// file can tell: its length is negative here, and the caller takes `getTrackLastLength` from the file's duration.
/// Times are seconds, exact to the CD frame (1/75 s). A sheet may have any number of tracks.
///
/// Sheets come in whatever encoding their writer used: UTF-8 or UTF-16 (with or without a byte-order mark), or any
/// code page, which is detected. Remarks and codes are passed over; after a line that isn't understood, nothing up
/// to the next track line counts. A sheet that names no track can't be read, and has no tracks.
class QFFCUEInfoWrapper : public QObject {
    Q_OBJECT

public:
    explicit QFFCUEInfoWrapper(const QString& path, QObject* parent = nullptr);
    ~QFFCUEInfoWrapper() override;

    /// Whether the sheet was read.
    bool isValid() const { return m_valid; }
    /// Tracks are numbered from 0.
    int getTrackNumber() const { return int(m_tracks.size()); }
    /// The audio file as the sheet names it, relative or absolute.
    QString getTrackFileName(int track) const;
    /// Where the track starts in its audio file.
    double getTrackStart(int track) const;
    /// Negative for the last track of its file, which runs to the file's end.
    double getTrackLength(int track) const;
    /// For a track that runs to its file's end: what to subtract from the file's duration to get its length.
    double getTrackLastLength(int track) const;
    /// Whether the track runs to the end of its file.
    bool isTrackAtFileEnd(int track) const { return getTrackLength(track) < 0; }
    /// `which` 0 gives the track's title, 1 its performer; empty when the sheet gives none.
    QString getTitlePerformer(int track, int which) const;

private:
    struct Track {
        QString fileName;
        QString title;
        QString performer;
        long start = 0;   ///< CD frames.
        long length = -1; ///< CD frames; -1 up to the file's end.
    };

    void read(const QByteArray& bytes);
    const Track* track(int track) const;

    QList<Track> m_tracks;
    bool m_valid = false;
};
