#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace disc {
class DvdReader;
}

/// What a title set says of its picture. Only whether it could be read matters to the loaders; the values are for
/// logs and tools.
struct dvd_video_info_s {
    int width;
    int height;
    /// 0 for 4:3, 3 for 16:9, as the title set codes it.
    int aspect;
    /// 0 NTSC, 1 PAL.
    int standard;
    /// 0 MPEG-1, 1 MPEG-2.
    int codec;
    int reserved[2];
};
static_assert(sizeof(dvd_video_info_s) == 28);

/// One audio stream of a title, as the title set lists it.
struct dvd_audio_info_s {
    /// A dvd::AudioFormat code.
    int format;
    int channels;
    int sampleRate;
    /// The stream's id in the programme stream (0x80 + n for AC-3, 0xa0 + n for LPCM, 0xc0 + n for MPEG audio,
    /// 0x88 + n for DTS), as the probe's audio entries carry it.
    int streamId;
    /// ISO 639 code, NUL-terminated; empty when the disc names none.
    char language[10];
};
static_assert(sizeof(dvd_audio_info_s) == 28);

/// One subpicture stream of a title, as the title set lists it.
struct dvd_subtitle_info_s {
    /// 0x20 + n, as the probe's subtitle entries carry it.
    int streamId;
    /// ISO 639 code, NUL-terminated; empty when the disc names none.
    char language[10];
};
static_assert(sizeof(dvd_subtitle_info_s) == 16);

namespace dvd {
/// The format codes of dvd_audio_info_s.
enum AudioFormat { AudioNone = 0, AudioAc3 = 1, AudioMpeg1 = 2, AudioMpeg2 = 3, AudioLpcm = 4, AudioDts = 5 };

/// The parse modes of set_parse_mode.
enum ParseMode {
    /// Titles without duplicates (the same cells again, also in an earlier title set) and empty titles. The menus
    /// aren't read, so this is ParseQuick for now, and displayDVDMenu doesn't come.
    ParseByMenu = 1,
    /// Every title of the disc's title table, duplicates included.
    ParseAll = 2,
    /// The title table without duplicates and empty titles, menus not read.
    ParseQuick = 3,
};
} // namespace dvd

/// Reads the structure of a DVD (a disc's mount point or a folder holding VIDEO_TS): its title sets, their titles
/// with times, chapters and streams. One object serves one load on one thread; only setUserCanceled may come from
/// another thread, and makes a call in progress return early with a failure.
///
/// Titles are addressed by their index within the loaded title set (load_ifo), titles by number (get_title_id) in
/// the source URIs. Nothing is decrypted: isEncrypted tells whether a title can be read at all.
class QFFDVDInfoWrapper : public QObject {
    Q_OBJECT

public:
    explicit QFFDVDInfoWrapper(QObject* parent = nullptr);
    ~QFFDVDInfoWrapper() override;

    /// Nothing is decrypted, so there is no key to ask for; true when the path holds a DVD structure.
    bool authorizeDVD(const QString& discPath);
    /// Opens the disc or folder and reads its title table. False when it is no readable DVD, or on a cancel.
    bool loadDVD(const QString& discPath);
    /// One of dvd::ParseMode; others act as ParseByMenu.
    void set_parse_mode(int mode);
    /// Makes the titles of title set `titleSet` (from 1) current. False when it can't be read, has no title or on a
    /// cancel.
    bool load_ifo(int titleSet);

    /// The titles of the current title set.
    int get_title_num() const;
    /// The title's number on the disc, as in "udvd:" URIs; -1 for an index out of range.
    int get_title_id(int title) const;
    /// Seconds, from the title's programme chain; 0 for an index out of range.
    double get_title_time(int title) const;
    /// Whether the title (by number) is scrambled, so that it can't be read.
    bool isEncrypted(int titleNumber);

    /// The current title set's picture. False when it has none.
    bool get_video_info(dvd_video_info_s* info) const;
    int get_audio_stream_cnt(int title) const;
    bool get_audio_stream_info(int title, int stream, dvd_audio_info_s* info) const;
    int get_subp_stream_cnt(int title) const;
    bool get_subp_stream_info(int title, int stream, dvd_subtitle_info_s* info) const;
    /// The title's chapters.
    int get_title_parts_num(int title) const;
    /// Seconds of the chapter `part` (from 0); 0 for an index out of range.
    double get_title_part_time(int title, int part) const;

    /// Thread-safe; true makes the running and every later call give up until it is set false again.
    void setUserCanceled(bool canceled);
    /// Closes the disc; the object can load again after.
    void releaseSrc();

signals:
    /// While the menus are read: `current` of `total` menu entries done. Not emitted yet, see ParseByMenu.
    void displayDVDMenu(int current, int total);

private:
    std::unique_ptr<disc::DvdReader> m_reader;
};
