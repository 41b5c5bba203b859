#pragma once

// What the engine knows of a DVD's structure, read with libdvdread: written once for the info wrapper and the
// title source.

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

struct dvd_reader_s;
struct dvd_file_s;

namespace disc {

/// One cell of a title, of its first angle.
struct DvdCell {
    std::uint32_t first = 0;    ///< Sector in the title set's video files.
    std::uint32_t last = 0;     ///< Inclusive.
    std::uint32_t lastVobu = 0; ///< Where its last video object unit starts.
    double seconds = 0;
    bool reset = false;       ///< Its timestamps don't continue those of the cell before.
    bool interleaved = false; ///< Its sectors mix with those of other angles.
};

/// A stream as the title set lists it.
struct DvdStream {
    int id = 0;     ///< As the demuxer names it: 0x80 + n for AC-3 and so on, 0x20 + n for subpictures.
    int format = 0; ///< dvd::AudioFormat; 0 for subpictures.
    int channels = 0;
    int sampleRate = 0;
    QByteArray language; ///< Two or three letters; empty when none is named.
};

struct DvdChapter {
    int firstCell = 0; ///< Index into DvdTitle::cells.
    int cellCount = 0;
    double seconds = 0;
};

struct DvdTitle {
    int number = 0;   ///< On the disc, from 1.
    int titleSet = 0; ///< From 1.
    QList<DvdCell> cells;
    QList<DvdChapter> chapters;
    double seconds = 0;
    QList<DvdStream> audio;
    QList<DvdStream> subtitles;
    /// The subpicture colours, 0xRRGGBB.
    std::array<std::uint32_t, 16> palette{};
    int width = 720;
    int height = 576;
    bool wide = false; ///< 16:9.
    bool pal = true;
    int mpegVersion = 2;

    /// Cells with the same sectors make the same picture.
    bool sameContent(const DvdTitle& other) const;
};

struct DvdReaderDeleter {
    void operator()(dvd_reader_s* reader) const;
};
struct DvdFileDeleter {
    void operator()(dvd_file_s* file) const;
};
using DvdReaderPtr = std::unique_ptr<dvd_reader_s, DvdReaderDeleter>;
using DvdFilePtr = std::unique_ptr<dvd_file_s, DvdFileDeleter>;

/// An opened DVD: a disc's mount point, a block device or a folder holding VIDEO_TS.
class DvdDisc {
public:
    /// Null, with the reason, when the path holds no readable DVD.
    /// A cancel that turns true while the disc's structure is checked makes it give up.
    static std::unique_ptr<DvdDisc> open(const QString& root, QString& error, const std::atomic_bool* cancel = nullptr);

    int titleCount() const { return m_titleCount; }
    int titleSetCount() const { return m_titleSetCount; }
    /// The disc's title numbers that lie in a title set.
    QList<int> titlesOf(int titleSet) const;
    /// A title by number, with what its title set says of it. False, with the reason, when it can't be read.
    bool title(int number, DvdTitle& title, QString& error) const;
    /// The title set's video files, read by sector.
    DvdFilePtr openVideo(int titleSet) const;
    /// Whether the sectors at the start of a title are scrambled. Null when they can't be read.
    std::optional<bool> isScrambled(const DvdTitle& title) const;

private:
    DvdDisc() = default;
    DvdReaderPtr m_reader;
    int m_titleCount = 0;
    int m_titleSetCount = 0;
    QList<int> m_titleSets; ///< Of each title, by number - 1.
};

} // namespace disc
