#pragma once

// Authors small discs with the ffmpeg, spumux and dvdauthor programs, and writes the Blu-ray structure around
// clips of its own. Authoring takes a few seconds, so each disc is made once for a build of the test program and
// copied into the test's home.

#include <QByteArray>
#include <QList>
#include <QString>

namespace test {

/// The content of makeDvdFolder's disc. Sound is a sine of one pitch for each language.
namespace dvd {
/// Title 1 (title set 1): a testsrc2 cell of 3 s (chapters at 0 and about 1.2 s), then a smptebars cell of 2 s
/// whose timestamps start over: three chapters, 5 s. English at 440 Hz and French at 880 Hz over the first cell,
/// 660 and 330 Hz over the second. A German subtitle, a white bar, shows from 0.5 to 2.5 s.
inline constexpr double Title1Seconds = 5.0;
/// Title 2 (title set 2): 2 s of a plain blue picture with the same two languages (440 and 880 Hz) and no
/// subtitle.
inline constexpr double Title2Seconds = 2.0;
inline constexpr int EnglishId = 0x80;
inline constexpr int FrenchId = 0x81;
inline constexpr int SubtitleId = 0x20;
} // namespace dvd

/// The content of makeToneDvdFolder's disc: one title of a steady tone over a grey picture, in three chapters of
/// equal length.
namespace toneDvd {
inline constexpr double Seconds = 90;
inline constexpr double ChapterSeconds = 30;
inline constexpr int Pitch = 440;
} // namespace toneDvd

/// The content of makeBlurayFolder's disc.
namespace bluray {
/// 00001.mpls plays 00001.m2ts (testsrc2, English 440 Hz, French 330 Hz) and then 00002.m2ts (smptebars,
/// English 880 Hz, French 660 Hz), each clip 5.5 s and with timestamps of its own.
inline constexpr double ClipSeconds = 5.5;
inline constexpr double PlaylistSeconds = 2 * ClipSeconds;
inline constexpr int VideoPid = 0x1011;
inline constexpr int EnglishPid = 0x1100;
inline constexpr int FrenchPid = 0x1101;

/// The clip information of a clip (192-byte packets), with an entry point at each key frame or none at all.
QByteArray clipInfoOf(const QByteArray& clip, bool entryPoints = true);
/// A playlist that plays clips 00001, 00002 ... in order: whole, but the first from `firstIn` seconds. `numbers`
/// names the clip files where they aren't 1, 2, ..., such as one clip played again.
QByteArray playlistOf(const QList<QByteArray>& clips, double firstIn = 0, const QList<int>& numbers = {});
} // namespace bluray

/// Writes a file at a path, making its folders.
void writeFileAt(const QString& file, const QByteArray& contents);

/// A DVD folder (NAME/VIDEO_TS) in the test's home; returns the disc root NAME, without a trailing "/".
QString makeDvdFolder(const QString& name = "dvd");
/// The tone DVD folder (NAME/VIDEO_TS) in the test's home; returns its root NAME.
QString makeToneDvdFolder(const QString& name = "tone-dvd");
/// A Blu-ray folder (NAME/BDMV) in the test's home; returns the disc root NAME, without a trailing "/".
QString makeBlurayFolder(const QString& name = "bluray");

} // namespace test
