/*
 * Authors small discs once, keeps them in a temporary folder and gives each caller a copy.
 * cachedDisc() ties this together: it finds the cache folder, takes a lock for the kind of disc,
 * runs an author function in a work folder and copies the finished "disc" subfolder. The DVD
 * authors drive ffmpeg, spumux and dvdauthor. The Blu-ray author encodes two clips; scanClip()
 * then reads timestamps and key frames from their packets, and clipInfoOf() and playlistOf() turn
 * these into binary files through Writer, which fills in lengths and addresses once they are
 * known.
 */
#include "support/Discs.h"

#include "support/Support.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QProcess>

#include <unistd.h>

#include <functional>

namespace test {

namespace {

/// Where the discs are kept between the tests, which run in processes of their own. They are made anew when this
/// file's recipes have been built again.
QString cacheFolder()
{
    // The compiler sets date and time when it builds this file. Hex keeps their spaces and colons
    // out of the folder name: 20 characters become 40 digits.
    const QByteArray recipes = QByteArray(__DATE__ " " __TIME__).toHex();
    return QDir::temp().filePath(QString("vuridod-discs-%1-%2").arg(getuid()).arg(QString::fromLatin1(recipes)));
}

// Neither path may end in "/": what follows `from` in an entry's path is appended to `to` as it
// stands, so "/VIDEO_TS/x" keeps its leading slash. QFile::copy() doesn't overwrite, so a file
// already at the target fails the test.
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator entries(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        const QString target = to + source.mid(from.size());
        if (entries.fileInfo().isDir())
            QDir().mkpath(target);
        else
            EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
    }
}

/// The disc `kind` as `author` makes it in an empty folder, copied to the home's `name`.
QString cachedDisc(const QString& kind, const QString& name, const std::function<void(const QString&)>& author)
{
    const QString cache = cacheFolder();
    if (!QFileInfo::exists(cache)) {
        // Discs of older recipes that no run has used for a day go.
        const QString mine = QString("vuridod-discs-%1-*").arg(getuid());
        for (const QFileInfo& old : QDir::temp().entryInfoList({mine}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Taking a lock below creates a file in the cache folder and so renews its
            // modification time; a folder that is still in use doesn't age.
            if (old.lastModified().secsTo(QDateTime::currentDateTime()) > 24 * 3600)
                QDir(old.filePath()).removeRecursively();
        }
    }
    QDir().mkpath(cache);
    const QString made = cache + '/' + kind;
    {
        QLockFile lock(made + ".lock");
        // By default a lock older than 30 seconds may be taken for a leftover. Authoring can last
        // longer, since one program alone may run for a minute, so age must not count here.
        lock.setStaleLockTime(0);
        EXPECT_TRUE(lock.lock());
        if (!QFileInfo::exists(made)) {
            // The author works beside the final place, and the rename comes last. A run that is
            // killed midway leaves only a work folder, which the next one clears, and `made`
            // exists only after its author has returned.
            const QString work = made + ".work";
            QDir(work).removeRecursively();
            QDir().mkpath(work);
            author(work);
            EXPECT_TRUE(QDir().rename(work, made));
        }
    }
    const QString disc = path(name);
    // This can run outside the lock, because a disc isn't changed once it has its final name.
    copyTree(made + "/disc", disc);
    return disc;
}

/// An MPEG-2 programme stream as a DVD takes it, with two sound streams of the given pitches.
void dvdClip(const QString& file, const QString& video, double seconds, int pitch1, int pitch2)
{
    const auto sine = [](int pitch) { return QString("sine=frequency=%1:sample_rate=48000").arg(pitch); };
    // Without the maps ffmpeg would keep just one of the two sound streams. Their order matters
    // too: dvd.xml gives languages by position, so pitch1 becomes English and pitch2 French.
    ffmpeg({"-f",         "lavfi", "-i",      video,  "-f",          "lavfi",    "-i",
            sine(pitch1), "-f",    "lavfi",   "-i",   sine(pitch2),  "-t",       QString::number(seconds),
            "-map",       "0:v",   "-map",    "1:a",  "-map",        "2:a",      "-target",
            "pal-dvd",    "-s",    "352x288", "-b:v", "400k",        "-maxrate", "1500k",
            "-b:a",       "64k",   "-ac",     "1",    "file:" + file});
}

/// Authors the disc that `work`'s dvd.xml describes, as PAL.
void runDvdauthor(const QString& work)
{
    QProcess dvdauthor;
    // dvd.xml names its clips and its destination by relative paths, which count from this folder.
    dvdauthor.setWorkingDirectory(work);
    // The process gets exactly the environment that is set here, so it starts from the system's;
    // otherwise PATH and HOME would be missing.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VIDEO_FORMAT", "PAL");
    dvdauthor.setProcessEnvironment(environment);
    dvdauthor.start("dvdauthor", {"-x", "dvd.xml"});
    EXPECT_TRUE(dvdauthor.waitForFinished(60'000) && dvdauthor.exitCode() == 0)
        << dvdauthor.readAllStandardError().data();
}

// The steps feed each other: spumux lays the subtitle picture into a.mpg to make a-sub.mpg, and
// dvdauthor then builds the disc from that file, b.mpg and c.mpg.
void authorDvd(const QString& work)
{
    const QDir dir(work);
    dvdClip(dir.filePath("a.mpg"), "testsrc2=size=352x288:rate=25", 3, 440, 880);
    dvdClip(dir.filePath("b.mpg"), "smptebars=size=352x288:rate=25", 2, 660, 330);
    dvdClip(dir.filePath("c.mpg"), "color=blue:size=352x288:rate=25", 2, 440, 880);

    // A subtitle is a picture of few colours on a transparent ground.
    QImage bar(160, 32, QImage::Format_Indexed8);
    // Index 0 is transparent and 1 is opaque white. The loops fill x 10 to 149 and y 8 to 23; with
    // the offsets 96 and 200 the bar covers x 106 to 245 and y 208 to 223 of the picture.
    bar.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 255)});
    bar.fill(0);
    for (int y = 8; y < 24; ++y) {
        for (int x = 10; x < 150; ++x)
            bar.setPixel(x, y, 1);
    }
    EXPECT_TRUE(bar.save(dir.filePath("bar.png")));
    writeFileAt(dir.filePath("subtitles.xml"),
                "<subpictures format=\"PAL\"><stream><spu start=\"00:00:00.50\" end=\"00:00:02.50\" "
                "image=\"bar.png\" xoffset=\"96\" yoffset=\"200\"/></stream></subpictures>\n");
    QProcess spumux;
    spumux.setWorkingDirectory(work);
    // spumux works as a filter, reading the stream from its input and writing it with the subtitle
    // to its output.
    spumux.setStandardInputFile(dir.filePath("a.mpg"));
    spumux.setStandardOutputFile(dir.filePath("a-sub.mpg"));
    spumux.start("spumux", {"-s0", "subtitles.xml"});
    EXPECT_TRUE(spumux.waitForFinished(60'000) && spumux.exitCode() == 0) << spumux.readAllStandardError().data();

    const QByteArray languages = "<audio lang=\"en\"/><audio lang=\"fr\"/>";
    writeFileAt(dir.filePath("dvd.xml"), "<dvdauthor dest=\"disc\"><vmgm/>"
                                         "<titleset><titles>" +
                                             languages +
                                             "<subpicture lang=\"de\"/><pgc>"
                                             "<vob file=\"a-sub.mpg\" chapters=\"0,1.5\"/>"
                                             "<vob file=\"b.mpg\" chapters=\"0\"/></pgc></titles></titleset>"
                                             "<titleset><titles>" +
                                             languages +
                                             "<pgc><vob file=\"c.mpg\"/></pgc></titles></titleset>"
                                             "</dvdauthor>\n");
    runDvdauthor(work);
    // The clips are on the disc by now, and the cache would otherwise keep them as well.
    for (const char* file : {"a.mpg", "b.mpg", "c.mpg", "a-sub.mpg"})
        QFile::remove(dir.filePath(file));
}

/// One title of a long steady tone over a grey picture, in chapters, as a DVD recorder writes its AC-3.
void authorToneDvd(const QString& work)
{
    const QDir dir(work);
    ffmpeg({"-f",
            "lavfi",
            "-i",
            "color=gray:size=352x288:rate=25",
            "-f",
            "lavfi",
            "-i",
            QString("sine=frequency=%1:sample_rate=48000").arg(toneDvd::Pitch),
            "-t",
            QString::number(toneDvd::Seconds),
            "-target",
            "pal-dvd",
            "-s",
            "352x288",
            "-b:v",
            "400k",
            "-maxrate",
            "1500k",
            "-b:a",
            "64k",
            "-ac",
            "1",
            "file:" + dir.filePath("tone.mpg")});
    // Gives "0,30,60" for chapters of 30 s, which divides the 90 s title into three.
    const QString chapters = QString("0,%1,%2").arg(toneDvd::ChapterSeconds).arg(2 * toneDvd::ChapterSeconds);
    writeFileAt(dir.filePath("dvd.xml"), "<dvdauthor dest=\"disc\"><vmgm/><titleset><titles><pgc>"
                                         "<vob file=\"tone.mpg\" chapters=\"" +
                                             chapters.toUtf8() + "\"/></pgc></titles></titleset></dvdauthor>\n");
    runDvdauthor(work);
    QFile::remove(dir.filePath("tone.mpg"));
}

/// A clip as a Blu-ray holds it: 192-byte packets, the disc's PIDs, its own timestamps.
void blurayClip(const QString& file, const QString& video, int pitch1, int pitch2)
{
    const auto sine = [](int pitch) { return QString("sine=frequency=%1:sample_rate=48000").arg(pitch); };
    // Stream ids are given as output index and decimal PID, so the video's 0x1011 is passed as
    // "0:4113". A key frame at least every 25 frames, one second at this rate, provides the entry
    // points that scanClip() collects.
    ffmpeg({"-f",
            "lavfi",
            "-i",
            video,
            "-f",
            "lavfi",
            "-i",
            sine(pitch1),
            "-f",
            "lavfi",
            "-i",
            sine(pitch2),
            "-t",
            QString::number(bluray::ClipSeconds),
            "-map",
            "0:v",
            "-map",
            "1:a",
            "-map",
            "2:a",
            "-c:v",
            "libx264",
            "-preset",
            "ultrafast",
            "-crf",
            "40",
            "-g",
            "25",
            "-pix_fmt",
            "yuv420p",
            "-c:a",
            "ac3",
            "-b:a",
            "64k",
            "-metadata:s:a:0",
            "language=eng",
            "-metadata:s:a:1",
            "language=fra",
            "-streamid",
            QString("0:%1").arg(bluray::VideoPid),
            "-streamid",
            QString("1:%1").arg(bluray::EnglishPid),
            "-streamid",
            QString("2:%1").arg(bluray::FrenchPid),
            "-f",
            "mpegts",
            "-mpegts_m2ts_mode",
            "1",
            "file:" + file});
}

/// Big-endian fields, as the disc's files have them.
class Writer {
public:
    // Keeps only the low eight bits, which u16() relies on: 0x1101 goes out as 0x11 and then 0x01.
    void u8(unsigned value) { m_data.append(char(value)); }
    void u16(unsigned value) { u8(value >> 8), u8(value); }
    void u32(quint32 value) { u16(value >> 16), u16(value & 0xffff); }
    void text(const char* value) { m_data.append(value); }
    void zeros(int count) { m_data.append(count, '\0'); }
    int size() const { return int(m_data.size()); }
    /// Writes the length of what follows a field at `at` of `width` bytes, up to here.
    void fillLength(int at, int width)
    {
        // The field itself isn't counted. With a field of 4 bytes at 40 and the data ending at
        // 220, the length is 220 - 40 - 4 = 176. The field must have been written as a placeholder
        // before.
        const quint32 length = quint32(size() - at - width);
        for (int i = 0; i < width; ++i)
            m_data[at + i] = char(length >> (8 * (width - 1 - i)));
    }
    void put32(int at, quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            m_data[at + i] = char(value >> (8 * (3 - i)));
    }
    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
};

/// What the clip information tells of a clip, read from its packets.
struct ClipScan {
    quint32 packets = 0;
    // Stays -1 when no video timestamp is found; halved as an integer, that is written as 0.
    qint64 firstPts = -1; ///< Of the video, 90 kHz.
    qint64 endPts = 0;
    struct Entry {
        quint32 packet;
        qint64 pts;
    };
    QList<Entry> entries; ///< Where a key frame starts.
};

// Steps through packets of 192 bytes: a prefix of 4, then a transport packet of 188. Only packets
// that begin a unit of the video count, and a unit without a readable timestamp is passed over.
// Bytes after the last whole packet are ignored.
ClipScan scanClip(const QByteArray& clip)
{
    ClipScan scan;
    scan.packets = quint32(clip.size() / 192);
    for (quint32 n = 0; n < scan.packets; ++n) {
        const auto* packet = reinterpret_cast<const quint8*>(clip.constData()) + n * 192 + 4;
        const int pid = (packet[1] & 0x1f) << 8 | packet[2];
        const bool unitStart = packet[1] & 0x40;
        if (pid != bluray::VideoPid || !unitStart)
            continue;
        int at = 4;
        bool randomAccess = false;
        // An optional adaptation field pushes the payload back by its length byte and its content.
        // Its flags, where key frames are marked, exist only if that length isn't zero.
        if (packet[3] & 0x20) {
            randomAccess = packet[4] > 0 && (packet[5] & 0x40);
            at += 1 + packet[4];
        }
        const quint8* pes = packet + at;
        // The last byte read below is pes[13], so 14 bytes must fit in the packet. The payload
        // must also open with the start code 0, 0, 1 and announce a timestamp.
        if (at + 14 > 188 || pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || !(pes[7] & 0x80))
            continue;
        // The 33 bits are spread over five bytes with marker bits between them. For 90000, one
        // second, the bytes 0x21, 0, 5, 191, 33 give 0 + 0 + 65536 + 24448 + 16.
        const qint64 pts = qint64(pes[9] & 0x0e) << 29 | qint64(pes[10]) << 22 | qint64(pes[11] & 0xfe) << 14 |
                           qint64(pes[12]) << 7 | pes[13] >> 1;
        if (scan.firstPts < 0 || pts < scan.firstPts)
            scan.firstPts = pts;
        // Adds the time the last picture stays on screen: 90000 / 25 = 3600. Minimum and maximum
        // are used because pictures may be stored in another order than they are shown.
        scan.endPts = std::max(scan.endPts, pts + 3600);
        if (randomAccess)
            scan.entries.append({n, pts});
    }
    return scan;
}

// Writes a length byte and 5 bytes after it. Sound fills them with its coding type, one format
// byte and a language of three letters; video has three bytes and gets two zeros. A null language
// means video.
void streamAttributes(Writer& out, int codingType, const char* language)
{
    const int at = out.size();
    out.u8(0);
    out.u8(codingType);
    if (language) {
        out.u8(0x31); // stereo, 48 kHz
        out.text(language);
    } else {
        out.u8(0x63); // 1080p, 25 Hz
        out.u8(0x30);
    }
    while (out.size() - at - 1 < 5)
        out.u8(0);
    out.fillLength(at, 1);
}

} // namespace

namespace bluray {

// Sections are written in order, and the address of each goes into the table at the head as it
// begins. Each starts with an empty length that fillLength() completes at its end, so a field
// added inside a section needs no other change there.
QByteArray clipInfoOf(const QByteArray& clip, bool entryPoints)
{
    const ClipScan scan = scanClip(clip);
    Writer out;
    out.text("HDMV0200");
    const int addresses = out.size();
    // The table starts at 8 and these 32 bytes end at 40, where the first section begins. That
    // section's address isn't in the table; the next one, at 220, is the first entry.
    out.zeros(5 * 4 + 12);

    // ClipInfo
    const int clipInfo = out.size();
    out.u32(0);
    out.u16(0);
    out.u8(1); // an AV stream
    out.u8(1); // of a movie
    out.u32(0);
    out.u32(6'000'000);
    out.u32(scan.packets);
    out.zeros(128);
    // Counts the bytes that follow: 1 + 4 + 25 = 30.
    out.u16(30);
    out.u8(0x80);
    out.text("HDMV");
    out.zeros(25);
    out.fillLength(clipInfo, 4);

    out.put32(addresses, quint32(out.size()));
    const int sequence = out.size();
    out.u32(0);
    out.u8(0);
    out.u8(1);         // one arrival time sequence
    out.u32(0);        // from packet 0
    out.u8(1);         // one system time sequence
    out.u8(0);         // numbered from 0
    out.u16(VideoPid); // the clock rides on the video
    out.u32(0);
    // Times on the disc run at 45 kHz, half the rate of the stream's timestamps, which also lets a
    // 33-bit value fit in 32 bits.
    out.u32(quint32(scan.firstPts / 2));
    out.u32(quint32(scan.endPts / 2));
    out.fillLength(sequence, 4);

    out.put32(addresses + 4, quint32(out.size()));
    const int program = out.size();
    out.u32(0);
    out.u8(0);
    out.u8(1);  // one programme
    out.u32(0); // from packet 0
    out.u16(0x100);
    out.u8(3); // streams
    out.u8(0);
    out.u16(VideoPid);
    streamAttributes(out, 0x1b, nullptr);
    out.u16(EnglishPid);
    streamAttributes(out, 0x81, "eng");
    out.u16(FrenchPid);
    streamAttributes(out, 0x81, "fra");
    out.fillLength(program, 4);

    out.put32(addresses + 8, quint32(out.size()));
    const int cpi = out.size();
    out.u32(0);
    out.u16(1); // an entry-point map
    const int map = out.size();
    // Without entry points the map is still written, only with empty tables.
    const quint32 count = entryPoints ? quint32(scan.entries.size()) : 0;
    out.u8(0);
    out.u8(1); // for one stream
    out.u16(VideoPid);
    // 10 reserved bits, the stream type (video), then the coarse and fine counts and where the tables are.
    const quint64 packed = quint64(1) << 34 | quint64(count) << 18 | count;
    out.u16(quint32(packed >> 32));
    out.u32(quint32(packed));
    // Where the stream's tables start, counted from `map`: 10 bytes are written so far and this
    // field takes 4, so it holds 14.
    out.u32(quint32(out.size() + 4 - map));
    // Each entry has its own coarse entry, which is more than needed and always valid.
    out.u32(4 + 8 * count);
    for (quint32 i = 0; i < count; ++i) {
        const ClipScan::Entry& entry = scan.entries[int(i)];
        // The upper 18 bits tell which fine entry belongs to this one, here the one with the same
        // index; the lower 14 hold the timestamp's top bits. The packet number follows whole.
        out.u32(i << 14 | quint32((entry.pts >> 19) & 0x3fff));
        out.u32(entry.packet);
    }
    for (quint32 i = 0; i < count; ++i) {
        const ClipScan::Entry& entry = scan.entries[int(i)];
        // Holds the timestamp's bits 9 to 19 and the low 17 bits of the packet number. Packet
        // 200000 is stored as 68928, and the coarse entry supplies the rest.
        out.u32(quint32(1) << 28 | quint32((entry.pts >> 9) & 0x7ff) << 17 | (entry.packet & 0x1ffff));
    }
    out.fillLength(cpi, 4);

    out.put32(addresses + 12, quint32(out.size()));
    out.u32(0); // no clip marks
    return out.data();
}

// Built like the clip information, with lengths and addresses filled in afterwards. The play items
// come first, and their start times are kept for the chapter marks, so the first chapter begins at
// `firstIn` and not at the clip's start.
QByteArray playlistOf(const QList<QByteArray>& clips, double firstIn, const QList<int>& numbers)
{
    Writer out;
    out.text("MPLS0200");
    const int addresses = out.size();
    out.zeros(3 * 4 + 20);
    // Counts the fields up to the list: 1 + 1 + 2 + 8 + 2 = 14.
    out.u32(14);
    out.u8(0);
    out.u8(1); // sequential playback
    out.u16(0);
    out.zeros(8);
    out.u16(0);

    out.put32(addresses, quint32(out.size()));
    const int list = out.size();
    out.u32(0);
    out.u16(0);
    out.u16(quint32(clips.size()));
    out.u16(0); // no sub-paths
    QList<quint32> inTimes;
    for (int i = 0; i < clips.size(); ++i) {
        const ClipScan scan = scanClip(clips[i]);
        // Seconds become 45 kHz ticks on top of the clip's own first timestamp: 1.5 s adds 67500.
        // Later clips start at their beginning.
        inTimes.append(quint32(scan.firstPts / 2 + (i == 0 ? std::lround(firstIn * 45000) : 0)));
        const int item = out.size();
        out.u16(0);
        // A position that `numbers` doesn't cover takes its own number, so the second clip is
        // "00002" by default. With {1, 1} both items name 00001; the name is always five digits
        // for numbers up to 99999.
        out.text(QString("%1").arg(numbers.value(i, i + 1), 5, 10, QChar('0')).toLatin1().constData());
        out.text("M2TS");
        out.u16(1); // not seamless: each clip has a clock of its own
        out.u8(0);
        out.u32(inTimes.last());
        out.u32(quint32(scan.endPts / 2));
        out.zeros(8);
        out.u8(0);
        out.u8(0);
        out.u16(0);
        const int table = out.size();
        out.u16(0);
        out.u16(0);
        out.u8(1); // video
        out.u8(2); // audio
        out.zeros(5 + 5);
        // The 9 counts what follows it in the entry, 1 + 2 + 6 bytes; the stream's attributes come
        // after it with a length of their own.
        const auto entry = [&out](int pid) {
            out.u8(9);
            out.u8(1);
            out.u16(pid);
            out.zeros(6);
        };
        entry(VideoPid);
        streamAttributes(out, 0x1b, nullptr);
        entry(EnglishPid);
        streamAttributes(out, 0x81, "eng");
        entry(FrenchPid);
        streamAttributes(out, 0x81, "fra");
        // The stream table is the last part of the item, so both lengths are taken at the same
        // end: 62 for the table and 96 for the item.
        out.fillLength(table, 2);
        out.fillLength(item, 2);
    }
    out.fillLength(list, 4);

    out.put32(addresses + 4, quint32(out.size()));
    const int marks = out.size();
    out.u32(0);
    out.u16(quint32(clips.size()));
    for (int i = 0; i < clips.size(); ++i) {
        out.u8(0);
        out.u8(1); // a chapter
        out.u16(quint32(i));
        out.u32(inTimes[i]);
        out.u16(0xffff);
        out.u32(0);
    }
    out.fillLength(marks, 4);
    return out.data();
}

} // namespace bluray

namespace {

// The clips must be encoded first, since the other files are computed from their bytes. A clip and
// its information share a number, and that number is what the playlist names.
void authorBluray(const QString& work)
{
    const QDir disc(work + "/disc/BDMV");
    for (const char* folder : {"STREAM", "CLIPINF", "PLAYLIST", "BACKUP"})
        QDir().mkpath(disc.filePath(folder));
    blurayClip(disc.filePath("STREAM/00001.m2ts"), "testsrc2=size=320x180:rate=25", 440, 330);
    blurayClip(disc.filePath("STREAM/00002.m2ts"), "smptebars=size=320x180:rate=25", 880, 660);
    QList<QByteArray> clips;
    for (int i = 1; i <= 2; ++i) {
        clips.append(readFile(disc.filePath(QString("STREAM/0000%1.m2ts").arg(i))));
        writeFileAt(disc.filePath(QString("CLIPINF/0000%1.clpi").arg(i)), bluray::clipInfoOf(clips.last()));
    }
    writeFileAt(disc.filePath("PLAYLIST/00001.mpls"), bluray::playlistOf(clips));
}

} // namespace

void writeFileAt(const QString& file, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(file).path());
    // The file is flushed and closed when `out` goes out of scope, so another program can read it
    // as soon as this returns.
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
    out.write(contents);
}

// The kind names the folder in the cache, so each author needs a kind of its own; a shared one
// would return whichever disc was made first.
QString makeDvdFolder(const QString& name)
{
    return cachedDisc("dvd", name, authorDvd);
}

QString makeToneDvdFolder(const QString& name)
{
    return cachedDisc("tone-dvd", name, authorToneDvd);
}

QString makeBlurayFolder(const QString& name)
{
    return cachedDisc("bluray", name, authorBluray);
}

} // namespace test
