#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace disc {
class BlurayReader;
}

/// Reads the structure of a Blu-ray disc (a mount point or a folder holding BDMV): its playlists, or its stream
/// files one at a time, with their streams as the clip information lists them. One object serves one load on one
/// thread. Nothing is decrypted: isBDEncrypted tells whether a disc can be read at all.
class QFFBDInfoWrapper : public QObject {
    Q_OBJECT

public:
    /// One stream of a playlist or stream file.
    struct StreamInfo_s {
        /// The stream's PID, as the probe's stream entries carry it.
        int streamId;
        /// NUL-terminated, as the engine names codecs ("h264", "ac3", "pgssub").
        char codecName[32];
        /// ISO 639 code, NUL-terminated; empty when the disc names none.
        char language[10];
        char reserved[2];
    };
    static_assert(sizeof(StreamInfo_s) == 48);

    explicit QFFBDInfoWrapper(QObject* parent = nullptr);
    ~QFFBDInfoWrapper() override;

    /// Opens the disc at its root and lists its playlists. False when it is no readable Blu-ray.
    bool openBDDisc(const QString& path);
    int getPlaylistCount() const;
    /// The playlist's file name ("00800.mpls"); empty for an index out of range.
    QString getPlaylistID(int index) const;
    /// Reads a playlist of the open disc by its file name. The handle stays valid until closePlaylist or the
    /// object's end.
    bool openPlaylist(const QString& id, void*& handle);
    /// Seconds.
    double getPlaylistDuration(void* handle) const;
    /// Whether the playlist plays one of its clips more than once, as the loops and decoys of some discs do.
    bool isPlaylistRepeatingClip(void* handle) const;
    void closePlaylist(void* handle);
    int getPlaylistVideoStreamCount(void* handle) const;
    int getPlaylistAudioStreamCount(void* handle) const;
    int getPlaylistSubtitleStreamCount(void* handle) const;
    bool getPlaylistAudioStreamInfo(void* handle, int index, StreamInfo_s* info) const;
    bool getPlaylistSubtitleStreamInfo(void* handle, int index, StreamInfo_s* info) const;

    /// Makes a stream file of BDMV/STREAM current ("00012.m2ts"), with the streams of its clip information. Needs no
    /// openBDDisc.
    bool openBDFile(const QString& path, const QString& fileName);
    int getBDFileVideoStreamCount() const;
    int getBDFileAudioStreamCount() const;
    int getBDFileSubtitleStreamCount() const;
    bool getBDFileAudioStreamInfo(int index, StreamInfo_s* info) const;
    bool getBDFileSubtitleStreamInfo(int index, StreamInfo_s* info) const;
    void closeBDFile();

    /// Whether the disc at `path` carries content protection, so that it can't be read.
    bool isBDEncrypted(const QString& path);
    /// Thread-safe: true makes a disc being opened give up, until it is set false again.
    void setUserCanceled(bool canceled);

    /// Turns the engine's cache of clip information on or off. While it is on, the stream files of a disc that are
    /// opened again, as when the loading mode changes, aren't read again.
    static void initBDCache(bool enabled);
    /// Forgets every cached disc.
    static void resetBDCache();

private:
    std::unique_ptr<disc::BlurayReader> m_reader;
};
