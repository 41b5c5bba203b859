/*
 * Converts short generated clips and measures the files that come out by their frame counts,
 * decoded samples, colours and ffprobe fields, along with the log. The usual path is to make a
 * source, load it into a CIInput, describe the target in a COOutput, run test::convert and inspect
 * the result. Some sources are made by patching the bytes of a finished file, which the helpers in
 * the unnamed namespaces do for Matroska, Ogg, AVI and MP4. Tests of pausing, stopping, previews
 * and presets drive QFFConverterWrapper themselves, in the order Init, AddTask, Start, and then
 * wait for its signals.
 */
#include "Engine.h"

#include "zaruvi/QFFConverterWrapper.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include "support/Support.h"

#include <QDir>
#include <QtEndian>

#include <bit>
#include <optional>

using test::Conversion;

namespace {

QString outputPath(const COOutput& output)
{
    return uri::pathOf(output);
}

/// Matroska (written without checksums) whose clusters from `fromMs` on start over at 0, as a muxer fed by a clock
/// that restarts writes them.
QByteArray startingOver(QByteArray matroska, int fromMs)
{
    // Reads an unsigned number with its highest byte first, as Matroska stores it: the bytes 07 d0
    // give 2000.
    const auto number = [&matroska](qsizetype at, int length) {
        quint64 value = 0;
        for (int i = 0; i < length; ++i)
            value = value << 8 | quint8(matroska[at + i]);
        return value;
    };
    // The timestamp of the first cluster at or after `fromMs`. It is taken off that cluster and
    // the later ones, so the first lands on 0 and the others keep their distances: with 2000 asked
    // for, stamps of 1520, 2040 and 2560 become 1520, 0 and 520.
    std::optional<quint64> shift;
    for (qsizetype at = matroska.indexOf("\x1f\x43\xb6\x75"); at >= 0;
         at = matroska.indexOf("\x1f\x43\xb6\x75", at + 4)) {
        // The cluster's size, then its timestamp element.
        const int sizeLength = std::countl_zero(quint8(matroska[at + 4])) + 1;
        // The size field tells its own length by its leading zero bits, plus one: a first byte of
        // 0x01 has seven and so takes 8 bytes. The timestamp element is looked for right behind
        // it.
        const qsizetype stamp = at + 4 + sizeLength;
        // The four bytes of a cluster's ID can also turn up by chance inside packet data. A size
        // length of 9 (first byte 0) or a next element other than the timestamp, 0xe7, gives such
        // a match away.
        if (sizeLength > 8 || quint8(matroska[stamp]) != 0xe7)
            continue;
        // The element's size is taken to be one byte with its top bit as a marker, so 0x82 means
        // that the number has 2 bytes.
        const int length = quint8(matroska[stamp + 1]) & 0x7f;
        const quint64 value = number(stamp + 2, length);
        if (value < quint64(fromMs))
            continue;
        if (!shift)
            shift = value;
        // The new number is written with the length of the old one, with leading zeros where it is
        // shorter. No size or offset in the file has to change: 520 in two bytes is 02 08.
        for (int i = 0; i < length; ++i)
            matroska[stamp + 2 + i] = char((value - *shift) >> (8 * (length - 1 - i)));
    }
    // This is EXPECT and not ASSERT because ASSERT returns without a value, which a function with
    // a result can't do. A source without a late enough cluster comes back unchanged, and the test
    // is marked as failed.
    EXPECT_TRUE(shift) << "no cluster starts after " << fromMs << " ms";
    return matroska;
}

/// The loudest of 48 kHz samples from `from` to `to` seconds.
qint16 loudest(const QList<qint16>& samples, double from, double to)
{
    // A range beyond the last sample gives 0, just as silence does. Tests that expect silence
    // therefore have to check the length of the sound as well.
    qint16 loudest = 0;
    for (qsizetype i = qsizetype(from * 48000); i < qsizetype(to * 48000) && i < samples.size(); ++i)
        loudest = std::max<qint16>(loudest, std::abs(samples[i]));
    return loudest;
}

/// The checksum of an Ogg page.
quint32 oggChecksum(const QByteArray& page)
{
    // The sum starts at 0, takes the highest bit first and isn't inverted at the end, so zlib's
    // CRC-32 can't stand in for it. The page's own checksum field must hold zeros while the sum is
    // taken.
    quint32 sum = 0;
    for (const char byte : page) {
        sum ^= quint32(quint8(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum & 0x80000000 ? sum << 1 ^ 0x04c11db7 : sum << 1;
    }
    return sum;
}

/// One page of an Ogg file.
struct OggPage {
    QByteArray header; ///< Its first 27 bytes.
    QByteArray lacing;
    QByteArray body;
    bool sound = false; ///< Of a Vorbis stream, past its headers.

    /// The page with its segment count and checksum made anew.
    QByteArray bytes() const
    {
        QByteArray page = header + lacing + body;
        // The count is a single byte, so a page can have at most 255 lacing values. The functions
        // that add some keep within that.
        page[26] = char(lacing.size());
        // The old checksum has to be cleared before the new one is worked out, because the field
        // is itself part of the summed bytes.
        qToLittleEndian<quint32>(0, page.data() + 22);
        qToLittleEndian<quint32>(oggChecksum(page), page.data() + 22);
        return page;
    }
};

QList<OggPage> oggPages(const QByteArray& ogg)
{
    QList<OggPage> pages;
    // The serial numbers of the streams seen to be Vorbis. Pages of several streams are
    // interleaved in an Ogg file, and a page of sound names its stream by this number alone.
    QList<quint32> vorbis;
    for (qsizetype at = 0; at + 27 <= ogg.size() && ogg.mid(at, 4) == "OggS";) {
        OggPage page;
        const quint8 segments = quint8(ogg[at + 26]);
        page.header = ogg.mid(at, 27);
        page.lacing = ogg.mid(at + 27, segments);
        qsizetype bodySize = 0;
        // The lacing values add up to the size of the body: 255, 255 and 10 make 520 bytes, which
        // is one packet, as a value of 255 means that the packet goes on.
        for (const char value : page.lacing)
            bodySize += quint8(value);
        page.body = ogg.mid(at + 27 + segments, bodySize);
        at += 27 + segments + bodySize;
        const auto serial = qFromLittleEndian<quint32>(page.header.constData() + 14);
        // Vorbis header packets begin with a type byte and the word "vorbis". The first page that
        // does so registers its serial number, and pages of that stream that don't begin like this
        // count as sound.
        const bool header = page.body.mid(1, 6) == "vorbis";
        if (header)
            vorbis << serial;
        page.sound = vorbis.contains(serial) && !header;
        pages << page;
    }
    return pages;
}

/// Ogg whose Vorbis sound has three empty packets before each of its own, which fail to decode and which the demuxer
/// gives stamps of their own.
QByteArray withEmptySoundPackets(const QByteArray& ogg)
{
    QByteArray out;
    for (OggPage page : oggPages(ogg)) {
        // Three more values for each packet can make the lacing four times as long. Pages of up to
        // 60 values grow to 240 at most, which still fits the limit of 255; longer pages pass
        // through as they are.
        if (page.sound && page.lacing.size() <= 60) {
            // Each whole packet of sound (its first bit clear) gets three empty ones before it.
            QByteArray lacing;
            qsizetype offset = 0;
            for (int i = 0; i < page.lacing.size(); ++i) {
                const quint8 value = quint8(page.lacing[i]);
                // A lacing value below 255 ends a packet, so the value after it begins a new one.
                const bool first = i == 0 || quint8(page.lacing[i - 1]) < 255;
                // Bit 0 of the page's flags says that its first packet began on the page before.
                // Empty packets put in front of that rest would cut the packet in two.
                const bool whole = !(i == 0 && (page.header[5] & 1));
                // A lacing value of 0 that doesn't follow a 255 is an empty packet and needs no
                // bytes in the body. Lacing of 40, 255, 30 becomes 0, 0, 0, 40, 0, 0, 0, 255, 30,
                // and the body stays the same.
                if (first && whole && value > 0 && !(page.body[offset] & 1))
                    lacing += QByteArray(3, '\0');
                lacing += char(value);
                offset += value;
            }
            page.lacing = lacing;
        }
        out += page.bytes();
    }
    return out;
}

/// Ogg whose Vorbis sound holds thousands of empty packets: up to seven after each packet of sound, where its page
/// has room, and four pages of nothing else after every other page (5,800 for 8 s). The demuxer makes up their stamps,
/// running ahead of the sound, and stamps the sound from seconds before 0.
QByteArray withThousandsOfEmptySoundPackets(const QByteArray& ogg)
{
    QByteArray out;
    int soundPages = 0;
    for (OggPage page : oggPages(ogg)) {
        if (!page.sound) {
            out += page.bytes();
            continue;
        }
        QByteArray lacing;
        for (int i = 0; i < page.lacing.size(); ++i) {
            lacing += page.lacing[i];
            // What is left of the 255 values once those written and those still to come are
            // counted. A page of 40 one-value packets has room for 215 after the first and loses 7
            // with each addition, so the first 30 packets get their empty ones and the page ends
            // at 250 values.
            const qsizetype room = 255 - (page.lacing.size() - i - 1) - lacing.size();
            // After a value of 255 the packet goes on, and zeros there would end it too soon.
            if (quint8(page.lacing[i]) < 255 && room >= 7)
                lacing += QByteArray(7, '\0');
        }
        page.lacing = lacing;
        out += page.bytes();
        // Bit 2 of the flags marks the last page of the stream, and nothing may follow that one.
        // The empty pages go behind each second page of sound.
        if (++soundPages % 2 == 0 && !(page.header[5] & 4)) {
            // The copied header gives the empty page the serial number and the position of the
            // page before it, so it belongs to the same stream and claims no progress in time.
            // Four such pages hold 4 × 255 = 1020 empty packets.
            OggPage empty{page.header, QByteArray(255, '\0'), {}, true};
            // With its flags cleared the page is neither a continuation nor the first or last of
            // its stream, whatever the copied header said.
            empty.header[5] = 0;
            for (int i = 0; i < 4; ++i)
                out += empty.bytes();
        }
    }
    return out;
}

} // namespace

TEST(Convert, WritesEveryPictureAndTheSoundAtTheOutputsSettings)
{
    const QString source =
        test::makeClip("source.mp4", {2, "testsrc2=size=320x240:rate=25", "sine=sample_rate=44100", {"-c:a", "aac"}});
    // The source has another size (320x240) and sample rate (44100) than the output, so the
    // 160x120 and 48000 expected below can't simply have been carried over from it.
    COOutput output = test::outputFor("out.mkv");
    output.channels = 1;
    const Conversion result = test::convert(output, {test::loadedInput(source)});

    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    EXPECT_EQ(result.stops, 1);
    const test::Probe probe = test::probe(outputPath(output));
    EXPECT_EQ(probe.size(), QSize(160, 120));
    EXPECT_EQ(probe.video["r_frame_rate"].toString(), "25/1");
    EXPECT_EQ(probe.audio["sample_rate"].toString(), "48000");
    EXPECT_EQ(probe.audio["channels"].toInt(), 1);
    // 2 s at 25 pictures a second are 50, with none lost at the start or left in the encoder at
    // the end.
    EXPECT_EQ(test::frameCount(outputPath(output)), 50);
    EXPECT_EQ(test::strayFiles({"source.mp4", "out.mkv"}), QStringList()) << "the temporary file is gone";
}

TEST(Convert, ATrimIsExactToTheFrameAndKeepsPictureAndSoundTogether)
{
    const QString source = test::makeFlashAndBeep("source.mp4", 4, 2.0);
    CIInput input = test::loadedInput(source);
    // Both times fall on whole frames at 25 a second: the start is frame 30 and the length is 40
    // frames. The flash at 2.0 s then lies 2.0 - 1.2 = 0.8 s into the output.
    input.trimStart = 1.2;
    input.trimLength = 1.6;
    const COOutput output = test::outputFor("trim.mp4");
    const Conversion result = test::convert(output, {input});

    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    EXPECT_EQ(test::frameCount(outputPath(output)), 40);
    // One millisecond is far less than a frame, so the flash has to be on exactly frame 20. The
    // sound may be off by the length of one frame.
    EXPECT_NEAR(test::flashSeconds(outputPath(output), 25), 0.8, 0.001);
    EXPECT_NEAR(test::beepSeconds(outputPath(output)), 0.8, 0.04);
}

TEST(Convert, ATrimOfSoundIsExactToTheSample)
{
    // A ramp, so that every sample tells its time.
    const QString source = test::makeClip("ramp.wav", {3, "", "aevalsrc='t/4':s=48000", {}});
    CIInput input = test::loadedInput(source);
    input.trimStart = 0.5;
    input.trimLength = 1.0;
    COOutput output = test::outputFor("cut.wav");
    // An empty video codec and audioOnly together ask for sound alone. PCM has no encoder delay or
    // padding, so the number of samples and their values can be compared directly.
    record::setText(output.videoCodec, "");
    record::setText(output.audioCodec, "pcm_s16le");
    output.audioOnly = 1;
    output.channels = 1;
    ASSERT_FALSE(test::convert(output, {input}).failed);
    const QList<qint16> samples = test::samplesOf(outputPath(output));
    ASSERT_EQ(samples.size(), 48000);
    // The ramp rises by a quarter of full scale each second: it stands at 4096 at 0.5 s, where the
    // cut begins, and at 12288 at 1.5 s, where it ends.
    EXPECT_NEAR(samples.first(), 0.5 / 4 * 32768, 2);
    EXPECT_NEAR(samples.last(), 1.5 / 4 * 32768, 2);
}

TEST(Convert, AMergeOfUnlikeInputsKeepsPictureAndSoundTogether)
{
    // Another size, rate and sound; then a clip without sound, which becomes silence, and sound without pictures,
    // which become black.
    const QString first = test::makeFlashAndBeep("first.mp4", 1.0, 0.6, "320x180", 30);
    const QString silent = test::makeClip("silent.mp4", {1, "testsrc2=size=160x120:rate=25", "", {}});
    const QString sound = test::makeClip("sound.m4a", {1, "", "sine=sample_rate=22050", {}});
    const QString last = test::makeFlashAndBeep("last.mp4", 2.0, 1.0);
    COOutput output = test::outputFor("merge.mp4");
    const Conversion result = test::convert(output, {test::loadedInput(first), test::loadedInput(silent),
                                                     test::loadedInput(sound), test::loadedInput(last)});

    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    const QString file = outputPath(output);
    // The inputs last 1, 1, 1 and 2 s, which is 5 s or 125 pictures at 25 a second. The 30
    // pictures of the first input have to become 25, and the sound without pictures has to be
    // given 25 black ones.
    EXPECT_EQ(test::frameCount(file), 125);
    // The spans measured below stay 0.1 s away from the joins at 1, 2 and 3 s, so that sound which
    // a lossy codec smears over a join doesn't count. The length is checked first, since `loudest`
    // also gives 0 past the end.
    const QList<qint16> samples = test::samplesOf(file);
    EXPECT_NEAR(samples.size() / 48000.0, 5.0, 0.03);
    // The clip without sound is silent, the sound without pictures black.
    EXPECT_LT(loudest(samples, 1.1, 1.9), 100);
    EXPECT_GT(loudest(samples, 2.1, 2.9), 2000);
    EXPECT_LT(test::meanColor(test::frameAt(file, 2.5)).lightness(), 20);
    EXPECT_GT(test::meanColor(test::frameAt(file, 1.5)).lightness(), 40);

    // The flash and beep of the last input, 3 s in.
    test::ffmpeg(
        {"-ss", "3", "-i", file, "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", test::path("tail.mp4")});
    // The last input begins at 3 s, and its flash is 1 s into it. Measuring in the cut-off tail
    // keeps the first input's own flash and beep at 0.6 s out of the way. The tolerance is one
    // frame and a millisecond.
    EXPECT_NEAR(test::flashSeconds(test::path("tail.mp4"), 25), 1.0, 0.041);
    EXPECT_NEAR(test::beepSeconds(test::path("tail.mp4")), 1.0, 0.041);
}

TEST(Convert, AnInputWithoutSoundGivesSilenceForItsLengthInAMerge)
{
    // Red and blue with a tone, and between them green without sound: the green second is silent, in a file of
    // sound alone as in one with pictures, also where the green clip is trimmed.
    const QString red = test::makeClip("red.mp4", {2, "color=red:size=160x120:rate=25", "sine=sample_rate=48000"});
    const QString green = test::makeClip("green.mp4", {2, "color=green:size=160x120:rate=25", ""});
    const QString blue = test::makeClip("blue.mp4", {1.5, "color=blue:size=160x120:rate=25", "sine=sample_rate=48000"});
    // Each case uses one second of the green clip: from 1 s to its end at 2 s, or 1 s from 0.5 s
    // on. The merge therefore has the same length and the same silent second in each of them.
    struct Case {
        const char* name;
        bool soundOnly;
        double greenStart;
        double greenLength; ///< 0: on to its end.
    };
    for (const Case& c :
         {Case{"merge.wav", true, 1, 0}, Case{"trimmed.wav", true, 0.5, 1}, Case{"merge.mp4", false, 1, 0}}) {
        SCOPED_TRACE(c.name);
        COOutput output = test::outputFor(c.name);
        if (c.soundOnly) {
            record::setText(output.videoCodec, "");
            record::setText(output.audioCodec, "pcm_s16le");
            output.audioOnly = 1;
        }
        CIInput silent = test::loadedInput(green);
        silent.trimStart = c.greenStart;
        // Where the case gives no length, the input keeps what loading set, so that a start
        // without a chosen end is tested too.
        if (c.greenLength > 0)
            silent.trimLength = c.greenLength;
        const Conversion result = test::convert(output, {test::loadedInput(red), silent, test::loadedInput(blue)});

        ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
        const QList<qint16> samples = test::samplesOf(outputPath(output));
        // 2 s of red, 1 s of green and 1.5 s of blue. If the input without sound were left out,
        // the sound would last 3.5 s and the blue clip's tone would begin a second early.
        EXPECT_NEAR(samples.size() / 48000.0, 4.5, 0.03);
        EXPECT_GT(loudest(samples, 0.1, 1.9), 2000);
        // Green is on from 2 to 3 s. The tone before and after it has to be loud, so a file that
        // is silent from end to end doesn't pass.
        EXPECT_LT(loudest(samples, 2.05, 2.95), 100);
        EXPECT_GT(loudest(samples, 3.1, 4.4), 2000);
        if (!c.soundOnly) {
            // The colour name "green" means a green value of 128, not 255, in FFmpeg, hence the
            // limit of 100. At 2.5 s the picture is in the middle of the green clip.
            EXPECT_GT(test::meanColor(test::frameAt(outputPath(output), 2.5)).green(), 100);
        }
    }
}

TEST(Convert, AVariableRateSourceBecomesAConstantRateInSync)
{
    // Pictures 10 to 30 are missing, and the rest come at their own times.
    const QString source = test::makeFlashAndBeep("vfr.mkv", 3, 2.0, "160x120", 25,
                                                  {"-vf", "select='not(between(n,10,30))'", "-fps_mode", "vfr"});
    // The filter takes out 21 pictures in a row, 0.84 s. The output has to fill the gap by
    // repeating a picture; if it just closed it, the flash would come 0.84 s before the beep.
    const COOutput output = test::outputFor("cfr.mp4");
    const Conversion result = test::convert(output, {test::loadedInput(source)});

    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    // 3 s at 25 pictures a second are 75, although the source holds only 54.
    EXPECT_NEAR(test::frameCount(outputPath(output)), 75, 1) << "the pictures of this source start late";
    EXPECT_NEAR(test::flashSeconds(outputPath(output), 25), 2.0, 0.041);
    EXPECT_NEAR(test::beepSeconds(outputPath(output)), 2.0, 0.041);
}

TEST(Convert, TheSourceRateIsItsNominalOneWhereTheAverageLiesNearIt)
{
    // A camera clip that dropped every fiftieth frame, and a phone clip whose 600 Hz clock makes frames uneven.
    struct Case {
        // The first clip averages about 29.97 × 49 / 50 = 29.37 frames a second. In the second, a
        // frame lasts 600 / 60.06 = 9.99 ticks of its clock, so most take 10 ticks and now and
        // then one takes 9. Neither average is a rate to write, so the nominal one has to win.
        const char* name;
        const char* rate;
        QStringList options;
        const char* written;
    };
    for (const Case& c :
         {Case{"dropped.mov", "30000/1001", {"-vf", "select='mod(n\\,50)'", "-fps_mode", "vfr"}, "30000/1001"},
          Case{"phone.mov",
               "60",
               {"-vf", "setpts=N/60.06/TB", "-fps_mode", "passthrough", "-video_track_timescale", "600"},
               "60/1"}}) {
        SCOPED_TRACE(c.name);
        const QString source =
            test::makeClip(c.name, {4, QString("testsrc2=size=160x120:rate=%1").arg(c.rate), "", c.options});
        COOutput output = test::outputFor("out.mp4");
        // A rate of -1 stands for the rate of the source, which is what this test is about.
        output.frameRate = -1;
        ASSERT_FALSE(test::convert(output, {test::loadedInput(source)}).failed);
        EXPECT_EQ(test::probe(outputPath(output)).video["r_frame_rate"].toString(), QString(c.written));
    }
}

TEST(Convert, TimestampsThatStartOverAreJoinedInSync)
{
    // Two transport streams end to end, as a recorder that restarts writes them: the stamps start over.
    const QString first = test::makeClip(
        "first.ts", {2, "color=black:size=160x120:rate=25", "anullsrc=r=48000:cl=mono", {"-c:a", "aac"}});
    const QString second = test::makeFlashAndBeep("second.ts", 2, 1.0);
    // A transport stream is a row of self-contained packets without an index, so two files can be
    // joined by putting their bytes one after the other.
    const QString joined = test::writeFile("joined.ts", test::readFile(first) + test::readFile(second));
    const COOutput output = test::outputFor("joined.mp4");
    const Conversion result = test::convert(output, {test::loadedInput(joined)});

    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    EXPECT_NEAR(test::frameCount(outputPath(output)), 100, 3);
    const double flash = test::flashSeconds(outputPath(output), 25);
    // The second stream's flash, 1 s into it, follows the 2 s of the first. Where the join lies
    // may vary by two frames, since picture and sound of the first stream needn't end at the same
    // moment.
    EXPECT_NEAR(flash, 3.0, 0.081);
    // The beep is compared with the flash that was found and not with 3.0 s: a join that is
    // slightly off is allowed, but picture and sound must have moved by the same amount.
    EXPECT_NEAR(test::beepSeconds(outputPath(output)), flash, 0.04);
}

TEST(Convert, TimestampsThatStartOverInMatroskaRunOnWithoutAFrozenPicture)
{
    // Both streams start over a little after 2 s; the pictures have B-frames, which decoders give late.
    const QString made = test::makeFlashAndBeep(
        "made.mkv", 6, 4.0, "160x120", 25, {"-bf", "2", "-g", "25", "-write_crc32", "0", "-cluster_time_limit", "500"});
    // The options of the made file suit the patching. Without checksums the changed stamps go
    // unnoticed, and clusters of at most 500 ms make sure that one starts soon after 2000 ms, so
    // that the restart falls well before the flash.
    const QString source = test::writeFile("reset.mkv", startingOver(test::readFile(made), 2000));
    const COOutput output = test::outputFor("out.mp4");
    const Conversion result = test::convert(output, {test::loadedInput(source)});

    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    // Picture and sound both start over, but the log is to mention it once and not for each
    // stream.
    EXPECT_EQ(result.log.filter("start over").size(), 1) << result.log.join('\n').toStdString();
    EXPECT_NEAR(test::frameCount(outputPath(output)), 150, 1);
    // The flash at 4 s lies after the restart and is stamped about 2 s in the source. It is found
    // at 4 s only if the time after the restart goes on from where it had got to.
    EXPECT_NEAR(test::flashSeconds(outputPath(output), 25), 4.0, 0.041);
    EXPECT_NEAR(test::beepSeconds(outputPath(output)), 4.0, 0.041);
}

TEST(Convert, DamagedSoundPacketsAddNoTime)
{
    const QString made = test::makeClip(
        "made.ogv",
        {8.3, "testsrc2=size=160x120:rate=25", "sine=sample_rate=48000", {"-c:v", "libtheora", "-c:a", "libvorbis"}});
    const QString source = test::writeFile("damaged.ogv", withEmptySoundPackets(test::readFile(made)));
    COOutput output = test::outputFor("out.mkv");
    output.channels = 1;
    // With PCM, time that was added or lost shows up directly in the number of samples.
    record::setText(output.audioCodec, "pcm_s16le");
    const Conversion result = test::convert(output, {test::loadedInput(source)});

    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    EXPECT_FALSE(result.log.filter("damaged packets were skipped").isEmpty()) << result.log.join('\n').toStdString();
    // The stamps that the demuxer gives the empty packets must not be mistaken for a clock that
    // started over.
    EXPECT_EQ(result.log.filter("start over"), QStringList());
    EXPECT_NEAR(test::probe(outputPath(output)).duration(), 8.3, 0.05);
    const QList<qint16> sound = test::samplesOf(outputPath(output));
    EXPECT_NEAR(sound.size() / 48000.0, 8.3, 0.05);
    // Looks at the sound from 0.1 to 8.1 s and so leaves out both ends. The sine source is 440 Hz
    // unless told otherwise, a period of 2.3 ms, so a gap of 5 ms would be a real hole and not a
    // zero crossing.
    EXPECT_LT(test::longestSilence(sound.mid(4800, 8 * 48000)), 0.005);
}

namespace {

/// AVI whose sound stream header states a clock `factor` times faster than its sound: its packets are stamped a
/// fraction of their length apart.
QByteArray withCrowdedSoundStamps(QByteArray avi, int factor)
{
    // An AVI file has one such header for each stream. The first one of type "auds" is changed,
    // and those of the pictures are passed over.
    for (qsizetype at = avi.indexOf("strh"); at >= 0; at = avi.indexOf("strh", at + 4)) {
        if (avi.mid(at + 8, 4) == "auds") {
            // The chunk's data begins 8 bytes after its name, and the rate is 24 bytes into it.
            // AVI tells time in units of scale / rate seconds, so a rate 100 times as high brings
            // the stamps 100 times closer together. The field keeps its size, and nothing else in
            // the file has to move.
            char* rate = avi.data() + at + 8 + 24;
            qToLittleEndian<quint32>(qFromLittleEndian<quint32>(rate) * factor, rate);
            return avi;
        }
    }
    ADD_FAILURE() << "no sound stream header";
    return avi;
}

} // namespace

TEST(Convert, SoundStampedCloserThanItLastsIsLaidEndToEnd)
{
    // MP3 of 26 ms packets stamped 0.26 ms apart.
    const QString made = test::makeClip(
        "made.avi", {2, "testsrc2=size=160x120:rate=25", "sine=sample_rate=44100", {"-c:a", "libmp3lame"}});
    const QString source = test::writeFile("crowded.avi", withCrowdedSoundStamps(test::readFile(made), 100));
    COOutput output = test::outputFor("out.mkv");
    output.channels = 1;
    record::setText(output.audioCodec, "pcm_s16le");
    const Conversion result = test::convert(output, {test::loadedInput(source)});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    // There are many crowded packets in 2 s of sound, yet the log is to say so once.
    EXPECT_EQ(result.log.filter("laid end to end").size(), 1) << result.log.join('\n').toStdString();
    const QList<qint16> sound = test::samplesOf(outputPath(output));
    // The full 2 s have to come out. Taken by their stamps, the packets would cover only about
    // 0.02 s.
    EXPECT_NEAR(sound.size() / 48000.0, 2, 0.05);
    // From 0.05 to 1.95 s, without the ends, where the encoder's delay and padding may be silent.
    EXPECT_LT(test::longestSilence(sound.mid(2400, 2 * 48000 - 4800)), 0.05);

    // Where the stamps go back once, the sound really overlaps: two recordings end to end, the second stamped from
    // 0.3 s before the first ends. What it repeats is cut, and its beep keeps its place.
    const QString first = test::makeClip(
        "first.ts", {1, "color=black:size=160x120:rate=25", "anullsrc=r=48000:cl=mono", {"-c:a", "aac"}});
    // Both streams get the same start from the muxer, and the offset puts this one 0.7 s later.
    // The first lasts 1 s, so they overlap by 0.3 s.
    const QString second = test::makeFlashAndBeep("second.ts", 2, 0.8, "160x120", 25, {"-output_ts_offset", "0.7"});
    const QString overlapping = test::writeFile("overlap.ts", test::readFile(first) + test::readFile(second));
    const COOutput cut = test::outputFor("cut.mkv");
    const Conversion again = test::convert(cut, {test::loadedInput(overlapping)});
    ASSERT_FALSE(again.failed) << again.log.join('\n').toStdString();
    EXPECT_EQ(again.log.filter("laid end to end"), QStringList());
    // The beep belongs at 0.7 + 0.8 = 1.5 s. Had the second recording been laid behind the first,
    // it would come at 1.8 s.
    EXPECT_NEAR(test::beepSeconds(outputPath(cut)), 1.5, 0.04);
}

TEST(Convert, EmptySoundPacketsWithMadeUpStampsAddNoTime)
{
    const QString made = test::makeClip("made.ogv", {8.34,
                                                     "testsrc2=size=160x120:rate=30000/1001",
                                                     "sine=sample_rate=44100",
                                                     {"-c:v", "libtheora", "-c:a", "libvorbis"}});
    const QString source = test::writeFile("empty.ogv", withThousandsOfEmptySoundPackets(test::readFile(made)));
    COOutput output = test::outputFor("out.mkv");
    // Frame rates are given in thousandths, so this is 29.97 a second, close to the 30000/1001 of
    // the source.
    output.frameRate = 29970;
    output.channels = 1;
    record::setText(output.audioCodec, "pcm_s16le");
    const Conversion result = test::convert(output, {test::loadedInput(source)});

    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    EXPECT_NEAR(test::probe(outputPath(output)).duration(), 8.34, 1 / 29.97);
    // 8.34 s × 29.97 is 249.95, so 250 pictures. If the sound's stamps, which begin before 0,
    // moved the start of the conversion, pictures would be repeated or dropped here.
    EXPECT_EQ(test::frameCount(outputPath(output)), 250) << "each picture once";
    const QList<qint16> sound = test::samplesOf(outputPath(output));
    EXPECT_NEAR(sound.size() / 48000.0, 8.34, 1 / 29.97);
    // From 0.1 to 7.1 s the tone must run without a hole of 5 ms, which empty packets turned into
    // silence would leave.
    EXPECT_LT(test::longestSilence(sound.mid(4800, 7 * 48000)), 0.005);
}

TEST(Convert, SoundFollowsItsSettings)
{
    const QString source = test::makeClip(
        "tone.mkv", {1, "testsrc2=size=160x120:rate=25", "aevalsrc='0.6*sin(2*PI*500*t)':s=44100:c=stereo", {}});
    CIInput loud = test::loadedInput(source);
    // The tone peaks at 0.6 of full scale, so four times the volume would take it to 2.4. Its
    // peaks have to be held at the limit of 16 bits, which is why the loudest sample is expected
    // close to 32767.
    loud.effect.volume = 4 * CIEffect::UnityVolume;
    COOutput output = test::outputFor("loud.mkv");
    ASSERT_FALSE(test::convert(output, {loud}).failed);
    const QList<qint16> samples = test::samplesOf(outputPath(output));
    ASSERT_FALSE(samples.isEmpty());
    EXPECT_GE(*std::max_element(samples.begin(), samples.end()), 32000) << "gain saturates";
    EXPECT_LE(*std::max_element(samples.begin(), samples.end()), 32767);

    CIInput mute = test::loadedInput(source);
    // An input that asks for no sound track leads to a file without a sound stream. In a merge
    // with inputs that do have sound, its time is filled with silence instead.
    mute.audioStreamId = CIInput::NoStream;
    output = test::outputFor("mute.mkv");
    ASSERT_FALSE(test::convert(output, {mute}).failed);
    EXPECT_TRUE(test::probe(outputPath(output)).audio.isEmpty());

    output = test::outputFor("sound.m4a");
    // Now the other way round: sound alone, at a rate that differs from both the 44100 of the
    // source and the rate used above.
    record::setText(output.videoCodec, "");
    output.audioOnly = 1;
    output.sampleRate = 22050;
    ASSERT_FALSE(test::convert(output, {test::loadedInput(source)}).failed);
    const test::Probe probe = test::probe(outputPath(output));
    EXPECT_TRUE(probe.video.isEmpty());
    EXPECT_EQ(probe.audio["sample_rate"].toString(), "22050");
    EXPECT_NEAR(probe.duration(), 1.0, 0.05);
}

TEST(Convert, SoundThatOutlastsThePicturesIsKeptWhole)
{
    // As AVI, Ogg and camera files often have it; in the others the pictures end long before the sound, or their
    // stamps are packed into its first twentieth.
    struct Case {
        const char* name;
        // The lengths of the two streams in seconds. The last two cases have streams of equal
        // length, but their filter divides the stamps of the pictures by 20, so that 1.01 s of
        // pictures lie within the first 0.05 s.
        double pictures, sound;
        QStringList options;
    };
    for (const Case& c :
         {Case{"long.avi", 2.0, 2.4, {"-c:v", "mpeg4", "-c:a", "mp3"}}, Case{"early.mov", 1.0, 8.0, {"-c:a", "aac"}},
          Case{"packed.mkv", 1.01, 1.01, {"-vf", "setpts=PTS/20", "-fps_mode", "passthrough"}},
          Case{"packed.mp4", 1.01, 1.01, {"-vf", "setpts=PTS/20", "-fps_mode", "passthrough"}}}) {
        SCOPED_TRACE(c.name);
        // The 10 s are only an upper limit, as each of the two generators ends by its own duration
        // before that.
        const QString source =
            test::makeClip(c.name, {10, QString("testsrc2=size=160x120:rate=25:duration=%1").arg(c.pictures),
                                    QString("sine=sample_rate=48000:duration=%1").arg(c.sound), c.options});
        COOutput output = test::outputFor("out.mkv");
        output.channels = 1;
        record::setText(output.audioCodec, "pcm_s16le");
        const Conversion result = test::convert(output, {test::loadedInput(source)});
        ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
        // The log says "ends" when a source breaks off early, as
        // ASourceThatEndsEarlyConvertsAsFarAsItGoes expects. Pictures that simply stop before the
        // sound must not be reported like that.
        EXPECT_EQ(result.log.filter("ends"), QStringList());
        const QList<qint16> sound = test::samplesOf(outputPath(output));
        EXPECT_NEAR(sound.size() / 48000.0, c.sound, 0.05) << "to the frame";
        // The span runs from 0.1 s after the start to 0.1 s before the end of the sound.
        EXPECT_LT(test::longestSilence(sound.mid(4800, qsizetype((c.sound - 0.2) * 48000))), 0.005);
        // Pictures have to last as long as the sound. For early.mov that is 8 × 25 = 200 of them
        // from a source with 25, the last one being repeated for 7 s.
        EXPECT_NEAR(test::frameCount(outputPath(output)), c.sound * 25, 1) << "the last picture stays on";
    }
}

TEST(Convert, ASourceWithoutPicturesGivesAFileWithoutPictures)
{
    const QString source = test::makeClip("song.wav", {1.5, "", "sine", {}});
    // The output's video codec and audioOnly are left as they come, so it is the source, and not
    // the settings, that keeps pictures out of the file.
    const COOutput output = test::outputFor("song.mkv");
    ASSERT_FALSE(test::convert(output, {test::loadedInput(source)}).failed);
    const test::Probe probe = test::probe(outputPath(output));
    EXPECT_TRUE(probe.video.isEmpty());
    EXPECT_NEAR(probe.duration(), 1.5, 0.05);
}

TEST(Convert, SignalsThePackedStereoLayoutsOnly)
{
    // The source says what it is, as the outputs that are not packed must not.
    const QString source =
        test::makeClip("sbs.mkv", {1,
                                   test::sideBySide("red", "blue"),
                                   "",
                                   {"-x264-params", "frame-packing=3", "-metadata:s:v", "stereo_mode=left_right"}});
    // Gathers what the container says about the layout. Matroska states it in the stereo_mode tag
    // and MP4 in side data, which gets the prefix "st3d:" so that the expected text also tells
    // where the layout was found.
    const auto layoutOf = [](const QString& file) {
        const QJsonObject video = test::probe(file).video;
        QString layout = video["tags"]["stereo_mode"].toString();
        for (const QJsonValue& data : video["side_data_list"].toArray()) {
            if (data["side_data_type"] == "Stereo 3D")
                layout += "st3d:" + data["type"].toString();
        }
        return layout;
    };
    // Looks at the first picture alone, for the layout written into the video stream itself. A
    // player may go by either place, so the container and the stream are checked separately.
    const auto frameLayoutOf = [](const QString& file) {
        return QString(
                   test::run("ffprobe", {"-v", "error", "-select_streams", "v", "-read_intervals", "%+#1",
                                         "-show_frames", "-show_entries", "frame=side_data_list", "-of", "csv", file}))
            .trimmed();
    };
    const struct {
        int outputType;
        const char* file;
        QString layout;
        bool packingMessage;
        // The size of one eye in the output. The source is 160x120 with both eyes side by side, so
        // each is 80 wide; the case that leaves the pictures as they are keeps the full width.
        QSize eye = {80, 120};
    } cases[] = {
        {stereo::SideBySideHalf, "half.mkv", "left_right", true},
        {stereo::TopBottom, "full.mkv", "top_bottom", true},
        {stereo::SideBySide, "full.mp4", "st3d:side by side", true},
        {stereo::TopBottomHalf, "half.mp4", "st3d:top and bottom", true},
        {stereo::LeftEye, "left.mkv", "", false},
        {stereo::RedCyanDubois, "dubois.mp4", "", false},
        {stereo::None, "plain.mkv", "", false, {160, 120}}, // Pictures passed on as they are.
    };
    // If the source lost its own marks, the cases that expect none in the output would pass
    // without proving anything.
    ASSERT_TRUE(layoutOf(source).contains("left_right"));
    ASSERT_TRUE(frameLayoutOf(source).contains("Stereo 3D"));
    for (const auto& testCase : cases) {
        CIInput input = test::loadedInput(source);
        input.video3D.inputType = stereo::SideBySideHalf;
        input.video3D.outputType = testCase.outputType;
        // The 3D settings take effect through this bit of the mask. Without it the input type is
        // set but nothing is converted, which is the case of pictures passed on as they are.
        if (testCase.outputType != stereo::None)
            input.partMask |= CIInput::Video3DPart;
        const COOutput output = test::outputFor(testCase.file, testCase.eye);
        const Conversion result = test::convert(output, {input});
        ASSERT_FALSE(result.failed) << testCase.file << result.log.join('\n').toStdString();
        const QString layout = layoutOf(outputPath(output));
        // Every string contains the empty one, so the check after this can't catch a layout where
        // none is expected. Comparing whether both are empty does. The other check is a search and
        // not a comparison because a file may state its layout in more than one way.
        EXPECT_EQ(layout.isEmpty(), testCase.layout.isEmpty()) << testCase.file;
        EXPECT_TRUE(layout.contains(testCase.layout)) << testCase.file << ": " << layout.toStdString();
        EXPECT_EQ(frameLayoutOf(outputPath(output)).contains("Stereo 3D"), testCase.packingMessage) << testCase.file;
    }
}

TEST(Convert, FailuresSayWhyAndLeaveNothingBehind)
{
    const QString source = test::makeClip("source.mp4", {1, "testsrc2=size=160x120:rate=25", "sine", {}});
    const QByteArray earlier("an earlier output");
    // The output name is taken already in most cases, so a failure has an earlier file to spoil.
    // Its contents are compared after each case.
    const QString existing = test::writeFile("out.mp4", earlier);

    COOutput badVideo = test::outputFor("out.mp4");
    record::setText(badVideo.videoCodec, "nosuchencoder");
    COOutput badAudio = test::outputFor("out.mp4");
    record::setText(badAudio.audioCodec, "wmapro");
    COOutput badContainer = test::outputFor("out.mp4");
    record::setText(badContainer.formatName, "mtv");
    COOutput oddSize = test::outputFor("out.mp4", {161, 121});
    // The folder is removed below, so that it is certainly missing when the output is to be
    // opened.
    COOutput noFolder = test::outputFor("missing/out.mp4");
    QDir(test::path("missing")).removeRecursively();
    // The clip lasts 1 s, so a range from 5 to 6 s holds neither pictures nor sound.
    CIInput beyondTheEnd = test::loadedInput(source);
    beyondTheEnd.trimStart = 5;
    beyondTheEnd.trimLength = 1;
    // Loaded from the good file and then pointed at 5000 bytes of nonsense, so that the conversion
    // is what comes across the bad source and not the loading. The deleted source below is loaded
    // beforehand for the same reason.
    CIInput damaged = test::loadedInput(source);
    record::setText(damaged.sourceUri, uri::ofFile(test::writeFile("damaged.mp4", QByteArray(5000, 'x'))));
    QFile::copy(source, test::path("gone.mp4"));
    const CIInput gone = test::loadedInput(test::path("gone.mp4"));
    QFile::remove(test::path("gone.mp4"));
    // A sound track in a codec that FFmpeg doesn't know: its tag is the container's own.
    const QString knownSound =
        test::makeClip("known.mov", {1, "testsrc2=size=160x120:rate=25", "sine", {"-c:a", "pcm_s16le"}});
    // "sowt" is the tag of little-endian 16-bit PCM in a MOV file. The new tag is also four bytes
    // long, so sizes and offsets in the file stay right and only the codec becomes unknown.
    const CIInput unknownSound =
        test::loadedInput(test::writeFile("unknown.mov", test::readFile(knownSound).replace("sowt", "zzzz")));
    EXPECT_STREQ(unknownSound.mediaInfo.audioStreams[0].codecName, "zzzz");
    // Pictures that give no eye: a 1 × 1 source halved, and a crop along the edge of one of two eyes.
    const auto split = [](const QString& file, int inputType, int outputType) {
        CIInput input = test::loadedInput(file);
        input.video3D.inputType = inputType;
        input.video3D.outputType = outputType;
        input.partMask |= CIInput::Video3DPart;
        return input;
    };
    // One pixel halved leaves no whole pixel for an eye. The lossless encoder and 4:4:4 chroma
    // allow a picture this small to be stored.
    const QString tiny =
        test::makeClip("tiny.mkv", {1, "color=s=16x16,scale=1:1,format=yuv444p", "", {"-c:v", "ffv1"}});
    // In a picture 160 wide, each of the two eyes has 80 columns. The crop starts at column 159,
    // so a single column at the right edge is all it covers.
    CIInput croppedAway = split(source, stereo::SideBySide, stereo::SideBySide);
    croppedAway.partMask |= CIInput::CropPart;
    croppedAway.crop = {159, 0, 1, 120};

    const struct {
        const char* name;
        COOutput output;
        CIInput input;
        // A part of the text that the log must contain. It names the cause or the file concerned,
        // so a general message about a failed conversion isn't enough.
        const char* reason;
    } cases[] = {
        {"unknown video encoder", badVideo, test::loadedInput(source), "nosuchencoder"},
        {"unknown audio encoder", badAudio, test::loadedInput(source), "wmapro"},
        {"unknown container", badContainer, test::loadedInput(source), "mtv"},
        {"size the encoder refuses", oddSize, test::loadedInput(source), "161"},
        {"missing folder", noFolder, test::loadedInput(source), "missing"},
        {"source that isn't media", test::outputFor("out.mp4"), damaged, "damaged.mp4"},
        {"source deleted since it was loaded", test::outputFor("out.mp4"), gone, "gone.mp4"},
        {"range beyond the end", test::outputFor("out.mp4"), beyondTheEnd, "Nothing"},
        {"sound that can't be decoded", test::outputFor("out.mp4"), unknownSound, "Sound track 2 is in zzzz"},
        {"source too small to split", test::outputFor("out.mp4"), split(tiny, stereo::SideBySideHalf, stereo::LeftEye),
         "too small to split into two eyes"},
        {"source too small to split, made 3D", test::outputFor("out.mp4"),
         split(tiny, stereo::TopBottom, stereo::RedCyanDubois), "too small to split into two eyes"},
        {"crop that leaves nothing of an eye", test::outputFor("out.mp4"), croppedAway, "the crop leaves nothing"},
    };
    for (const auto& testCase : cases) {
        const Conversion result = test::convert(testCase.output, {testCase.input});
        EXPECT_TRUE(result.failed) << testCase.name;
        // A failure must be reported like any other end, once: a caller that waits for the stop
        // would hang without it and might clean up twice after a second one.
        EXPECT_EQ(result.stops, 1) << testCase.name;
        EXPECT_TRUE(result.log.join('\n').contains(testCase.reason))
            << testCase.name << ": " << result.log.join('\n').toStdString();
        EXPECT_EQ(test::readFile(existing), earlier) << testCase.name;
        // Lists what this test has put into the folder itself. Anything beyond that, such as a
        // temporary file, was left by the conversion. "gone.mp4" isn't listed because it must stay
        // deleted.
        EXPECT_EQ(test::strayFiles({"source.mp4", "out.mp4", "damaged.mp4", "known.mov", "unknown.mov", "tiny.mkv"}),
                  QStringList())
            << testCase.name;
    }
}

TEST(Convert, ASourceThatEndsEarlyConvertsAsFarAsItGoes)
{
    const QString whole = test::makeClip("whole.mkv", {4, "testsrc2=size=160x120:rate=25", "sine", {}});
    CIInput input = test::loadedInput(whole);
    // Cut short after it was loaded, as a download that broke off.
    const QByteArray bytes = test::readFile(whole);
    // The input still describes a clip of 4 s while half of the bytes are gone, so the end comes
    // as a surprise in the middle of the conversion. About 2 s should be readable, hence the
    // limits of 1 and 3 s below.
    test::writeFile("whole.mkv", bytes.left(bytes.size() / 2));
    const COOutput output = test::outputFor("part.mp4");
    const Conversion result = test::convert(output, {input});

    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    // An early end isn't a failure, so the log is where the user learns that the output is shorter
    // than planned.
    EXPECT_TRUE(result.log.join('\n').contains("ends")) << result.log.join('\n').toStdString();
    const double seconds = test::probe(outputPath(output)).duration();
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 3.0);
}

TEST(Convert, StoppingWhileRunningOrPausedLeavesNothingBehind)
{
    const QString source = test::makeClip("long.mp4", {20, "testsrc2=size=640x360:rate=25", "sine", {}});
    const QByteArray earlier("an earlier output");
    const QString existing = test::writeFile("out.mkv", earlier);

    for (const bool paused : {false, true}) {
        QFFConverterWrapper converter;
        int stops = 0;
        // Both flags start with the opposite of what is expected, so they can pass only if the
        // signal came and set them.
        bool stoppedFlag = false;
        bool failedFlag = true;
        QObject::connect(&converter, &QFFConverterWrapper::convertStopped, [&](bool failed, bool stopped) {
            ++stops;
            failedFlag = failed;
            stoppedFlag = stopped;
        });
        QSignalSpy progress(&converter, &QFFConverterWrapper::progressChanged);
        QSignalSpy pauses(&converter, &QFFConverterWrapper::convertPaused);
        COOutput output = test::outputFor("out.mkv", {640, 360});
        // A slow preset and a source of 20 s keep the encoder busy, so that the conversion is
        // still running when it is stopped.
        record::setText(output.extraParams, "-preset veryslow");
        CIInput input = test::loadedInput(source);
        ASSERT_TRUE(converter.Init({}, false, {}, 2));
        ASSERT_TRUE(converter.AddTask(&output, &input));
        ASSERT_TRUE(converter.Start());
        // The second report shows that the conversion is well under way, with a temporary file
        // that the stop has to clear away.
        ASSERT_TRUE(test::waitUntil([&] { return progress.count() >= 2; }));
        if (paused) {
            ASSERT_TRUE(converter.Pause());
            ASSERT_TRUE(test::waitUntil([&] { return pauses.count() == 1; }));
            EXPECT_EQ(converter.ffConverterState(), QFFConverterWrapper::Paused);
        }
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(converter.Stop());
        // This waits longer than the second allowed below, so a stop that is merely slow is
        // reported with the time it took.
        ASSERT_TRUE(test::waitUntil([&] { return stops > 0; }, 5000));
        EXPECT_LT(timer.elapsed(), 1000) << "a stop takes hold at once";
        // Gives a second convertStopped time to arrive, so that the count after it would show it.
        QTest::qWait(20);
        EXPECT_EQ(stops, 1);
        EXPECT_TRUE(stoppedFlag);
        EXPECT_FALSE(failedFlag);
        EXPECT_EQ(test::readFile(existing), earlier);
        EXPECT_EQ(test::strayFiles({"long.mp4", "out.mkv"}), QStringList()) << (paused ? "paused" : "running");
    }
}

TEST(Convert, APausedConversionContinuesToACompleteFile)
{
    const QString source = test::makeClip("source.mp4", {8, "testsrc2=size=640x360:rate=25", "sine", {}});
    QFFConverterWrapper converter;
    QStringList order;
    QObject::connect(&converter, &QFFConverterWrapper::convertStarted, [&] { order << "started"; });
    QObject::connect(&converter, &QFFConverterWrapper::convertPaused, [&] { order << "paused"; });
    // Progress comes many times over, and noting it only when something else came before keeps the
    // order short enough to compare. `last()` needs an entry in the list, so this also relies on
    // convertStarted being the first signal.
    QObject::connect(&converter, &QFFConverterWrapper::progressChanged, [&] {
        if (order.last() != "progress")
            order << "progress";
    });
    QSignalSpy stops(&converter, &QFFConverterWrapper::convertStopped);
    COOutput output = test::outputFor("out.mkv", {640, 360});
    record::setText(output.extraParams, "-preset medium");
    CIInput input = test::loadedInput(source);
    ASSERT_TRUE(converter.Init({}, false, {}, 2));
    ASSERT_TRUE(converter.AddTask(&output, &input));
    ASSERT_TRUE(converter.Start());
    // Two entries mean "started" and "progress", so the pause comes while pictures are being
    // converted and not before the first one.
    ASSERT_TRUE(test::waitUntil([&] { return order.size() >= 2; }));
    ASSERT_TRUE(converter.Pause());
    // Time in which a paused conversion that wrongly ran on or gave up could report its end.
    QTest::qWait(300);
    EXPECT_EQ(stops.count(), 0);
    ASSERT_TRUE(converter.Continue());
    ASSERT_TRUE(test::waitUntil([&] { return stops.count() == 1; }));
    EXPECT_FALSE(stops[0][0].toBool());
    // Continuing reports convertStarted once more, so a listener sees the same pair of signals
    // after a pause as at the beginning.
    EXPECT_EQ(order.mid(0, 5), QStringList({"started", "progress", "paused", "started", "progress"}));
    // 8 s at 25 pictures a second are 200, so the pause has neither dropped nor doubled one.
    EXPECT_EQ(test::frameCount(outputPath(output)), 200);
}

TEST(Convert, DeletingTheConverterStopsAndWaits)
{
    const QString source = test::makeClip("long.mp4", {20, "testsrc2=size=640x360:rate=25", "sine", {}});
    COOutput output = test::outputFor("out.mkv", {640, 360});
    record::setText(output.extraParams, "-preset veryslow");
    CIInput input = test::loadedInput(source);
    // Held by pointer so that the test can destroy the converter in the middle of a conversion,
    // before the end of the scope.
    auto converter = std::make_unique<QFFConverterWrapper>();
    QSignalSpy progress(converter.get(), &QFFConverterWrapper::progressChanged);
    ASSERT_TRUE(converter->Init({}, true, {80, 60}, 2));
    ASSERT_TRUE(converter->AddTask(&output, &input));
    ASSERT_TRUE(converter->Start());
    ASSERT_TRUE(test::waitUntil([&] { return progress.count() >= 2; }));
    converter.reset();
    QTest::qWait(50); // What it had posted is dropped with it.
    // No output existed before, so here out.mkv itself would count as left behind, as would a
    // temporary file.
    EXPECT_EQ(test::strayFiles({"long.mp4"}), QStringList());
}

TEST(Convert, ReportsOnTheGuiThreadAndNeverFromInsideACall)
{
    const QString source = test::makeClip("source.mp4", {2, "testsrc2=size=160x120:rate=25", "sine", {}});
    QFFConverterWrapper converter;
    // True only while `Start()` is running. A signal sent from inside that call would run `note`
    // at once and be caught there. Callers may rely on this and finish their own bookkeeping after
    // the call.
    bool inCall = false;
    QStringList order;
    const auto note = [&](const QString& what) {
        EXPECT_FALSE(inCall) << what.toStdString();
        // The slots are connected without a receiver object, so they run in whichever thread emits
        // the signal. That is what lets this line tell which thread it was.
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        if (order.isEmpty() || order.last() != what)
            order << what;
    };
    QObject::connect(&converter, &QFFConverterWrapper::convertStarted, [&] { note("started"); });
    QObject::connect(&converter, &QFFConverterWrapper::progressChanged, [&] { note("progress"); });
    QObject::connect(&converter, &QFFConverterWrapper::gotOutputPicture, [&] { note("picture"); });
    QObject::connect(&converter, &QFFConverterWrapper::convertStopped, [&] { note("stopped"); });
    COOutput output = test::outputFor("out.mp4");
    CIInput input = test::loadedInput(source);
    ASSERT_TRUE(converter.Init({}, true, {80, 60}, 2));
    ASSERT_TRUE(converter.AddTask(&output, &input));
    inCall = true;
    ASSERT_TRUE(converter.Start());
    inCall = false;
    ASSERT_TRUE(test::waitUntil([&] { return order.contains("stopped"); }));
    // Pictures may come in between later reports, so just the first two entries and the last are
    // fixed.
    EXPECT_EQ(order.mid(0, 2), QStringList({"started", "progress"}));
    EXPECT_EQ(order.last(), "stopped");
    EXPECT_TRUE(order.contains("picture"));
    QImage picture;
    EXPECT_TRUE(converter.retrieveOutputPicture(picture) || !picture.isNull() || order.contains("picture"));
}

TEST(Convert, ExtraParametersReachTheEncoderAndUnknownOnesAreLogged)
{
    const QString source = test::makeClip("source.mp4", {2, "testsrc2=size=160x120:rate=25", "sine", {}});
    COOutput output = test::outputFor("out.mp4");
    // Mixes options for the encoder, one that doesn't exist, a flag value that is expected to be
    // turned down and the old name of the sound's bitrate. The conversion has to succeed in spite
    // of them.
    record::setText(output.extraParams, "-preset ultrafast -g 5 -nosuchoption 1 -flags2 cudae -ab 96k");
    const Conversion result = test::convert(output, {test::loadedInput(source)});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    // An option that nobody takes is named in the log, since a typing error would otherwise go
    // unnoticed.
    EXPECT_TRUE(result.log.join('\n').contains("nosuchoption"));
    EXPECT_TRUE(result.log.join('\n').contains("libx264")) << "the hardware encoder falls back with a log line";
    // Written to the conversion log as they come, the lines must not run together.
    for (const QString& line : result.log)
        EXPECT_TRUE(line.endsWith('\n') && line.count('\n') == 1) << line.toStdString();
    const QByteArray keys = test::run("ffprobe", {"-v", "error", "-select_streams", "v", "-skip_frame", "nokey",
                                                  "-show_entries", "frame=pts", "-of", "csv", outputPath(output)});
    // With `-g 5`, the 50 pictures of 2 s have a keyframe at 0, 5, 10 and so on up to 45, which
    // makes 10. ffprobe skips the others and writes one line for each keyframe.
    EXPECT_EQ(keys.count("frame"), 10);
    EXPECT_NEAR(test::probe(outputPath(output)).audio["bit_rate"].toString().toInt(), 96'000, 10'000)
        << "the old name of the sound's bitrate";
}

TEST(Convert, WritesToAndReadsFromAnyPath)
{
    const QString source = test::makeClip("source.mp4", {1, "testsrc2=size=160x120:rate=25", "sine", {}});
    // Quotes, colon and comma have a meaning in FFmpeg's filter descriptions, "%d" stands for a
    // number in its file name patterns, and the Cyrillic letters need more than one byte. Each
    // must be taken as a plain part of the name, and the output's name below repeats the trial for
    // writing.
    const QString odd = test::path("it's \"a\":b,c 100%d файл.mp4");
    ASSERT_TRUE(QFile::rename(source, odd));
    const COOutput output = test::outputFor("out 'x':%d,ü.mkv");
    ASSERT_FALSE(test::convert(output, {test::loadedInput(odd)}).failed);
    EXPECT_EQ(test::frameCount(outputPath(output)), 25);
}

TEST(Convert, MakesNoOutputPicturesWhileThePreviewIsOff)
{
    const QString source = test::makeClip("source.mp4", {2, "testsrc2=size=160x120:rate=25", "sine", {}});
    QFFConverterWrapper converter;
    QSignalSpy pictures(&converter, &QFFConverterWrapper::gotOutputPicture);
    QSignalSpy stops(&converter, &QFFConverterWrapper::convertStopped);
    COOutput output = test::outputFor("out.mp4");
    CIInput input = test::loadedInput(source);
    ASSERT_TRUE(converter.Init({}, true, {80, 60}, 2));
    ASSERT_TRUE(converter.AddTask(&output, &input));
    // `Init` has switched the preview on, so one toggle before the start switches it off for the
    // whole conversion.
    ASSERT_TRUE(converter.TogglePreview());
    ASSERT_TRUE(converter.Start());
    ASSERT_TRUE(test::waitUntil([&] { return stops.count() == 1; }));
    EXPECT_EQ(pictures.count(), 0);
    QImage picture;
    // Asking for a picture is allowed even when none was made, and the answer is then false.
    EXPECT_FALSE(converter.retrieveOutputPicture(picture));
}

TEST(Convert, TakesEncoderPresetsFromThePresetFolderOnly)
{
    const QString source = test::makeClip("source.mp4", {2, "testsrc2=size=160x120:rate=25", "sine", {}});
    // A preset is found by the encoder's name and its own, so `-vpre short` leads to this file
    // when libx264 is the encoder.
    test::writeFile("presets/libx264-short.ffpreset", "# keyframes often\ng=5\n");
    // Lies one level above the preset folder, where the name "../secret" would lead if it were
    // simply appended to the path.
    test::writeFile("secret.ffpreset", "g=1\n");
    COOutput output = test::outputFor("out.mp4");
    record::setText(output.extraParams, "-preset ultrafast -vpre short -apre ../secret");
    QFFConverterWrapper converter;
    QStringList log;
    QObject::connect(&converter, &QFFConverterWrapper::gotOutputLog, [&](const QString& line) { log << line; });
    QSignalSpy stops(&converter, &QFFConverterWrapper::convertStopped);
    CIInput input = test::loadedInput(source);
    ASSERT_TRUE(converter.Init(test::path("presets"), false, {}, 2));
    ASSERT_TRUE(converter.AddTask(&output, &input));
    ASSERT_TRUE(converter.Start());
    ASSERT_TRUE(test::waitUntil([&] { return stops.count() == 1; }));
    EXPECT_FALSE(stops[0][0].toBool()) << log.join('\n').toStdString();
    // The refused name has to appear in the log, although the conversion itself goes on and
    // succeeds.
    EXPECT_TRUE(log.join('\n').contains("../secret"));
    const QByteArray keys = test::run("ffprobe", {"-v", "error", "-select_streams", "v", "-skip_frame", "nokey",
                                                  "-show_entries", "frame=pts", "-of", "csv", outputPath(output)});
    // 50 pictures with a keyframe every 5 give 10, which shows that the preset in the folder was
    // read and applied.
    EXPECT_EQ(keys.count("frame"), 10);
}

namespace {

/// The loudest frequency of a file's first channel, roughly, by counting zero crossings.
double toneOf(const QString& file)
{
    const QList<qint16> samples = test::samplesOf(file);
    int crossings = 0;
    for (qsizetype i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    // A tone crosses zero twice in each period: 4000 crossings in 1 s are 2000 Hz. A file without
    // samples gives 0, which also avoids dividing by zero.
    return samples.isEmpty() ? 0 : crossings / 2.0 / (samples.size() / 48000.0);
}

} // namespace

TEST(Convert, TakesTheChosenSoundTrackByItsId)
{
    const QString low = test::makeClip("low.wav", {1, "", "sine=frequency=300", {}});
    const QString high = test::makeClip("high.wav", {1, "", "sine=frequency=2000", {}});
    const QString video = test::makeClip("video.mp4", {1, "testsrc2=size=160x120:rate=25", "", {}});
    const QString source = test::path("tracks.ts");
    // The order of the maps makes the low tone the first sound track and the high one the second,
    // so a converter that just takes the first is found out by its pitch.
    test::ffmpeg({"-i", video, "-i", low, "-i", high, "-map", "0", "-map", "1", "-map", "2", "-c:v", "copy", "-c:a",
                  "aac", source});
    CIInput input = test::loadedInput(source);
    ASSERT_EQ(input.mediaInfo.audioCount, 2);
    // In this container the ids start at 0x100 and not at 0. An id mistaken for an index would
    // therefore not find the track by luck.
    EXPECT_EQ(input.mediaInfo.videoStreamId, 0x100) << "a transport stream's ids are its PIDs";
    input.audioStreamId = input.mediaInfo.audioStreams[1].streamId;
    const COOutput output = test::outputFor("chosen.mkv");
    ASSERT_FALSE(test::convert(output, {input}).failed);
    // The other track is at 300 Hz, so the wide tolerance can't confuse the two while it allows
    // for what the lossy codec adds.
    EXPECT_NEAR(toneOf(outputPath(output)), 2000, 100);
}

TEST(Convert, MixesChannelLayoutsIntoTheOutputs)
{
    const QString source =
        test::makeClip("surround.mkv", {1, "", "sine=frequency=500,aformat=channel_layouts=5.1", {"-c:a", "flac"}});
    COOutput output = test::outputFor("stereo.mkv");
    const Conversion result = test::convert(output, {test::loadedInput(source)});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    const test::Probe probe = test::probe(outputPath(output));
    EXPECT_EQ(probe.audio["channels"].toInt(), 2);
    // Both channels are read, with their samples taking turns: left at even places, right at odd
    // ones. Reading them as one channel would hide that one side is silent.
    const QList<qint16> both = test::samplesOf(outputPath(output), 48000, 2);
    qint16 left = 0, right = 0;
    for (qsizetype i = 0; i + 1 < both.size(); i += 2) {
        left = std::max(left, both[i]);
        right = std::max(right, both[i + 1]);
    }
    EXPECT_GT(left, 2000);
    EXPECT_GT(right, 2000);
}

TEST(Convert, ExtraParametersReachTheMuxer)
{
    const QString source = test::makeClip("source.mp4", {1, "testsrc2=size=160x120:rate=25", "sine", {}});
    COOutput output = test::outputFor("fast.mp4");
    record::setText(output.extraParams, "-preset ultrafast -movflags +faststart");
    ASSERT_FALSE(test::convert(output, {test::loadedInput(source)}).failed);
    // An MP4 muxer can write the index, "moov", only when it knows all the packets, and so puts it
    // behind the data in "mdat". Finding it in front shows that the option has reached the muxer.
    const QByteArray bytes = test::readFile(outputPath(output));
    EXPECT_LT(bytes.indexOf("moov"), bytes.indexOf("mdat")) << "the index moved to the front";
}

TEST(Convert, ASourceWithSubtitlesConverts)
{
    const QString subtitles = test::writeFile("words.srt", "1\n00:00:00,200 --> 00:00:00,800\nHello\n\n");
    const QString video = test::makeClip("video.mp4", {1, "testsrc2=size=160x120:rate=25", "sine", {}});
    const QString source = test::path("subtitled.mkv");
    test::ffmpeg({"-i", video, "-i", subtitles, "-map", "0", "-map", "1", "-c", "copy", "-c:s", "srt", source});
    const CIInput input = test::loadedInput(source);
    // Makes sure that the source really has subtitles before it is converted, as the test would
    // prove nothing without them.
    ASSERT_EQ(input.mediaInfo.subtitleCount, 1);
    const COOutput output = test::outputFor("out.mp4");
    const Conversion result = test::convert(output, {input});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    EXPECT_NEAR(test::frameCount(outputPath(output)), 25, 1);
}

TEST(Convert, KeepsToWhatTheMuxersAndEncodersTake)
{
    const QString source = test::makeClip(
        "source.mkv", {1, "testsrc2=size=720x576:rate=25", "sine=sample_rate=48000,aformat=channel_layouts=5.1", {}});
    // Each case asks for a container and encoder, with a sample rate or number of channels that
    // they may not take, and states what should come out instead. The conversion has to pick
    // values that fit and must not fail.
    const struct {
        const char* file;
        const char* format;
        const char* video;
        const char* audio;
        int sampleRate;
        int channels;
        // The size of the pictures; an empty one asks for sound alone.
        QSize eye;
        int wantedRate;
        int wantedChannels;
    } cases[] = {
        {"a.opus", "", "", "libopus", 44100, 2, {}, 48000, 2},
        {"a.swf", "", "flv", "libmp3lame", 48000, 2, {320, 240}, 44100, 2},
        {"a.wma", "", "", "wmav2", 48000, 6, {}, 48000, 2},
        {"a.dv", "dv", "dvvideo", "pcm_s16le", 44100, 6, {720, 576}, 48000, 2},
        {"a.amv", "", "amv", "adpcm_ima_amv", 48000, 2, {160, 128}, 22050, 1},
        {"a.psp", "psp", "libx264", "libfaac", 48000, 2, {320, 240}, 48000, 2},
    };
    for (const auto& testCase : cases) {
        COOutput output = test::outputFor(testCase.file, testCase.eye);
        record::setText(output.formatName, testCase.format);
        record::setText(output.videoCodec, testCase.video);
        record::setText(output.audioCodec, testCase.audio);
        record::setText(output.extraParams, "");
        // An empty size doesn't only choose the output's size here, it also decides whether there
        // are pictures at all, which the last check of the loop looks at again.
        output.audioOnly = testCase.eye.isEmpty();
        output.sampleRate = testCase.sampleRate;
        output.channels = testCase.channels;
        output.videoBitrate = 0;
        output.audioBitrate = 0;
        const Conversion result = test::convert(output, {test::loadedInput(source)});
        ASSERT_FALSE(result.failed) << testCase.file << ": " << result.log.join('\n').toStdString();
        const test::Probe probe = test::probe(outputPath(output));
        EXPECT_EQ(probe.audio["sample_rate"].toString().toInt(), testCase.wantedRate) << testCase.file;
        EXPECT_EQ(probe.audio["channels"].toInt(), testCase.wantedChannels) << testCase.file;
        EXPECT_EQ(probe.video.isEmpty(), testCase.eye.isEmpty()) << testCase.file;
    }
}

TEST(Convert, EditsReachingOutsideThePictureStillConvert)
{
    const QString source = test::makeClip("source.mp4", {1, "testsrc2=size=160x120:rate=25", "sine", {}});
    const QString mark = test::path("it's a \"mark\", 100%: ü.png");
    QImage(16, 16, QImage::Format_ARGB32).save(mark);
    CIInput input = test::loadedInput(source);
    // Of this crop only the columns 150 to 159 lie within the 160x120 picture; the rest reaches
    // past the right edge, above the top and below the bottom.
    input.crop = {150, -20, 400, 400};
    // At this place just the 10x10 pixels in the corner of the mark fall on the picture. Its file
    // name holds quotes, a comma, a colon and a percent sign, which would upset a filter
    // description that didn't escape them.
    input.waterMark = {PathHandle::fromUtf8(mark.toUtf8()), 150, 110, 100, 100, 30};
    const COOutput output = test::outputFor("out.mp4");
    const Conversion result = test::convert(output, {input});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    EXPECT_EQ(test::probe(outputPath(output)).size(), QSize(160, 120));
}

TEST(Convert, HighDynamicRangeIsToneMappedToStandardColours)
{
    // An HLG chart read only through its matrix comes out pale: its colours sit close together in BT.2020.
    const QSize size(1280, 720);
    const QString source = test::makeHlgChart("hlg.mkv", size);
    const COOutput output = test::outputFor("out.mp4", size);
    const Conversion result = test::convert(output, {test::loadedInput(source)});
    ASSERT_FALSE(result.failed) << result.log.join("").toStdString();
    // The same moment is taken from the output and from a tone-mapped reference made from the
    // source, so the comparison doesn't depend on what the chart shows.
    const double got = test::meanSaturation(test::frameAt(outputPath(output), 0.2));
    const double reference = test::meanSaturation(test::toneMappedReference(source, 0.2, size));
    EXPECT_NEAR(got, reference, 0.15 * reference) << "saturation " << got << " against " << reference;
    const test::Probe probe = test::probe(outputPath(output));
    // The pixels are converted, so the tags have to say so as well. If the file still carried the
    // source's tags, a player would convert the colours a second time.
    EXPECT_EQ(probe.video["color_primaries"].toString(), "bt709");
    EXPECT_EQ(probe.video["color_transfer"].toString(), "bt709");
    EXPECT_EQ(probe.video["color_space"].toString(), "bt709");
}

namespace {

/// The peak signal-to-noise ratio of the luma of two files' pictures of one size, frame by frame, in dB.
double lumaPsnr(const QString& file, const QString& reference)
{
    // The prefix "file:" keeps FFmpeg from reading a colon in the path as the end of a protocol's
    // name. The pictures arrive as one byte for each pixel, one frame after the other.
    const QByteArray a = test::ffmpeg({"-i", "file:" + file, "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    const QByteArray b = test::ffmpeg({"-i", "file:" + reference, "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    // Files with different numbers of frames are an error; the part that both have is still
    // compared, so no index leaves either array.
    EXPECT_EQ(a.size(), b.size());
    const qsizetype size = std::min(a.size(), b.size());
    double squares = 0;
    for (qsizetype i = 0; i < size; ++i)
        squares += double(quint8(a[i]) - quint8(b[i])) * (quint8(a[i]) - quint8(b[i]));
    // The sum of squares is at least 1, so equal files give a high number and not a division by
    // zero. A mean squared error of 1 gives 48.1 dB, and one of 6.5 gives 40 dB.
    return size ? 10 * std::log10(255.0 * 255.0 * size / std::max(squares, 1.0)) : 0;
}

} // namespace

TEST(Convert, DeinterlacingGivesEachFrameWholeAtItsOwnMoment)
{
    // Moving detail recorded interlaced, as on a DVD: each frame holds two moments of a 50 Hz scene, one in each field.
    const QString scene = "testsrc2=size=320x240:rate=50";
    const QString source =
        test::makeClip("interlaced.mpg", {1,
                                          scene + ",tinterlace=interleave_top,setfield=tff",
                                          "",
                                          {"-c:v", "mpeg2video", "-flags", "+ilme+ildct", "-top", "1", "-b:v", "8M"}});
    // What each frame should show: the scene at its first field's moment, neither combed nor ghosted by the other.
    const QString truth = test::makeClip(
        "truth.mkv", {1, scene + ",select='not(mod(n\\,2))',setpts=N/25/TB", "", {"-r", "25", "-c:v", "ffv1"}});
    // The interlaced clip puts pictures 0 and 1 of the scene into its first frame, 2 and 3 into
    // the next. As the top field comes first, the truth consists of the even pictures, 25 of the
    // 50.
    const CIInput input = test::loadedInput(source);
    ASSERT_EQ(input.effect.deinterlace, 1) << "probed as interlaced";
    COOutput output = test::outputFor("out.mkv", {320, 240});
    output.videoBitrate = 8'000'000;
    const Conversion result = test::convert(output, {input});
    ASSERT_FALSE(result.failed) << result.log.join("").toStdString();
    EXPECT_EQ(test::frameCount(outputPath(output)), 25) << "one frame out for each frame in";
    // As close to it as the ffmpeg program's bwdif comes, which sees the next frame too.
    const QString reference = test::path("bwdif.mkv");
    test::ffmpeg({"-i", "file:" + source, "-vf", "bwdif=mode=send_frame", "-c:v", "ffv1", "file:" + reference});
    // The result is measured against the truth, and so is bwdif's, because no deinterlacer
    // restores the missing lines exactly. It may be worse by 1 dB at most.
    EXPECT_GT(lumaPsnr(outputPath(output), truth), lumaPsnr(reference, truth) - 1);
}

namespace {

/// MP4 whose track header states another display matrix (a b, c d; 1 stands for 0x10000).
QByteArray withDisplayMatrix(QByteArray mp4, int a, int b, int c, int d)
{
    // The matrix of a track header of version 0 lies 44 bytes after its type.
    const qsizetype at = mp4.indexOf("tkhd");
    // A track header of version 1 has longer time fields, and the matrix would lie further on. The
    // version is the byte right after the type.
    EXPECT_TRUE(at >= 0 && mp4[at + 4] == 0);
    // The matrix goes row by row. Its first two columns have 16 bits after the point and the third
    // has 30, so 1 is 0x10000 in the one and 1 << 30 in the other.
    const int values[9] = {a << 16, b << 16, 0, c << 16, d << 16, 0, 0, 0, 1 << 30};
    for (int i = 0; i < 9; ++i)
        qToBigEndian<qint32>(values[i], mp4.data() + at + 44 + 4 * i);
    return mp4;
}

/// MP4 whose `pasp` box states another pixel shape than the bitstream.
QByteArray withContainerPixelShape(QByteArray mp4, int horizontal, int vertical)
{
    // The box's type is followed by two 32-bit numbers, the horizontal and the vertical part. The
    // video stream keeps its own statement, so the two now contradict each other.
    const qsizetype at = mp4.indexOf("pasp");
    EXPECT_GE(at, 0);
    qToBigEndian<quint32>(horizontal, mp4.data() + at + 4);
    qToBigEndian<quint32>(vertical, mp4.data() + at + 8);
    return mp4;
}

/// The colours of the four quarters of a picture, from the top left in reading order.
QList<QColor> quarters(const QImage& image)
{
    const int w = image.width() / 2, h = image.height() / 2;
    // Takes the middle half of each quarter, so that colours blurred over the borders by scaling
    // or the encoder don't count. In a picture of 160x120 the first area is 40x30 pixels at (20,
    // 15).
    return {test::meanColor(image, {w / 4, h / 4, w / 2, h / 2}),
            test::meanColor(image, {w + w / 4, h / 4, w / 2, h / 2}),
            test::meanColor(image, {w / 4, h + h / 4, w / 2, h / 2}),
            test::meanColor(image, {w + w / 4, h + h / 4, w / 2, h / 2})};
}

} // namespace

TEST(Convert, ADisplayMatrixThatMirrorsIsTurnedAndMirrored)
{
    // The true picture has a red, a green, a blue and a white quarter; the file stores it changed by a filter and
    // says, in its matrix, how to undo that.
    const QString picture = "color=black:size=160x120:rate=25,drawbox=0:0:80:60:red:t=fill,drawbox=80:0:80:60:"
                            "green:t=fill,drawbox=0:60:80:60:blue:t=fill,drawbox=80:60:80:60:white:t=fill";
    const struct {
        const char* name;
        const char* stored; ///< What the file holds of the true picture.
        // The values undo the filter: "mirrored" maps x to -x, as flipping twice gives the true
        // picture again. The two cases that swap x and y differ in one sign, which is what tells a
        // mirrored turn from a plain one.
        int a, b, c, d;
    } cases[] = {
        {"transposed", "transpose=cclock_flip", 0, 1, 1, 0}, // a turn by -90 degrees and a mirror
        {"mirrored", "hflip", -1, 0, 0, 1},
        {"turned", "transpose=cclock", 0, 1, -1, 0}, // no mirror: undone by turning clockwise
    };
    // FFmpeg's "green" has a green value of 128, while Qt::green has 255, so the colour is written
    // out.
    const QList<QColor> truth = {Qt::red, QColor(0, 128, 0), Qt::blue, Qt::white};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString made = test::makeClip(QString(c.name) + "-made.mp4", {1, picture + "," + c.stored, "", {}});
        const QString source =
            test::writeFile(QString(c.name) + ".mp4", withDisplayMatrix(test::readFile(made), c.a, c.b, c.c, c.d));
        AVFileMediaInfo info{};
        QImage thumbnail;
        bool got = false;
        // The thumbnail is made by the preview's class and not by the converter, so both have to
        // follow the matrix.
        ASSERT_TRUE(QFFPreviewWrapper::GetFileInfoAndThumbnail(source, &info, {160, 160}, thumbnail, got));
        // The turned files hold pictures of 120x160. The size reported has to be that of the
        // picture as it is shown.
        EXPECT_EQ(QSize(info.width, info.height), QSize(160, 120));
        const COOutput output = test::outputFor(QString(c.name) + "-out.mp4", {160, 120});
        const Conversion result = test::convert(output, {test::loadedInput(source)});
        ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
        for (const auto& [what, shown] :
             {std::pair{"output", test::frameAt(outputPath(output), 0.5)}, std::pair{"thumbnail", thumbnail}}) {
            SCOPED_TRACE(what);
            // A picture that wasn't turned has its sides exchanged, and comparing its quarters
            // would make no sense.
            ASSERT_EQ(shown.size(), QSize(160, 120));
            const QList<QColor> seen = quarters(shown);
            for (int i = 0; i < 4; ++i)
                EXPECT_LT(test::distance(seen[i], truth[i]), 40)
                    << "quarter " << i << ": " << seen[i].name().toStdString();
        }
    }
}

TEST(Convert, TheContainersPixelShapeWinsOverTheBitstreams)
{
    // The bitstream says its pixels are 27:64, tall and thin, as a phone's slow motion writes it; the container says
    // they are square. Seen square, the picture fills a 16:9 frame; seen thin, it is a 3:4 one between black bars.
    const QString made = test::makeClip(
        "made.mp4", {1, "color=red:size=320x180:rate=25,drawbox=160:0:160:180:blue:t=fill,setsar=27/64", "", {}});
    // The copy says 1:1 in its container and still 27:64 in its video stream.
    const QString source = test::writeFile("square.mp4", withContainerPixelShape(test::readFile(made), 1, 1));
    AVFileMediaInfo info{};
    QImage thumbnail;
    bool got = false;
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfoAndThumbnail(source, &info, {320, 320}, thumbnail, got));
    // 320x180 with square pixels is 16:9. With pixels of 27:64 the picture would be 320 × 27 / 64
    // = 135 wide, which is 3:4.
    EXPECT_EQ(QSize(info.aspectNum, info.aspectDen), QSize(16, 9));
    EXPECT_EQ(thumbnail.size(), QSize(320, 180));

    CIInput input = test::loadedInput(source);
    // The check for bars needs a mode that keeps the shape of the picture; one that stretched it
    // would fill the frame with either pixel shape.
    ASSERT_EQ(input.zoomMode, zoom::Letterbox);
    COOutput output = test::outputFor("out.mp4", {320, 180});
    output.aspectWidth = 16;
    output.aspectHeight = 9;
    const Conversion result = test::convert(output, {input});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    const QImage shown = test::frameAt(outputPath(output), 0.5);
    // If the stream's pixel shape were used, the picture would be 135 wide in a frame of 320, with
    // bars of about 92 pixels at both sides. The two areas, at 4 to 23 and 296 to 315, would then
    // be black.
    EXPECT_LT(test::distance(test::meanColor(shown, {4, 60, 20, 60}), Qt::red), 40) << "no bar at the left";
    EXPECT_LT(test::distance(test::meanColor(shown, {296, 60, 20, 60}), Qt::blue), 40) << "no bar at the right";
}

TEST(Convert, DeinterlacingRunsBwdifOnEachFrameInItsFieldOrder)
{
    // A pattern that scrolls fast: where bwdif doesn't see the real next frame, its blocks break up.
    for (const bool topFirst : {true, false}) {
        // Both orders have to be tried: taking the wrong field for the earlier one makes motion
        // jump back and forth, and a single order could come out right by a fixed assumption.
        SCOPED_TRACE(topFirst ? "top field first" : "bottom field first");
        const QString name = topFirst ? "tff" : "bff";
        const QString source = test::makeClip(
            name + ".mpg",
            {1,
             QString("testsrc=size=320x240:rate=50,scroll=horizontal=0.05,tinterlace=interleave_%1,setfield=%2")
                 .arg(topFirst ? "top" : "bottom", name),
             "",
             {"-c:v", "mpeg2video", "-flags", "+ilme+ildct", "-top", topFirst ? "1" : "0", "-b:v", "8M", "-colorspace",
              "smpte170m", "-color_primaries", "smpte170m", "-color_trc", "smpte170m"}});
        const CIInput input = test::loadedInput(source);
        ASSERT_EQ(input.effect.deinterlace, 1) << "probed as interlaced";
        // Lossless, at the source's size and in its colours, as the reference is.
        COOutput output = test::outputFor(name + "-out.mkv", {320, 240});
        // With a lossless encoder the deinterlacing is all that can set the output apart from the
        // reference.
        record::setText(output.videoCodec, "ffv1");
        const Conversion result = test::convert(output, {input});
        ASSERT_FALSE(result.failed) << result.log.join("").toStdString();
        // As with `send_frame` in the reference, one frame comes out for each frame in. Otherwise
        // the comparison below would set different moments side by side.
        EXPECT_EQ(test::frameCount(outputPath(output)), test::frameCount(source));
        const QString reference = test::path(name + "-bwdif.mkv");
        test::ffmpeg({"-i", "file:" + source, "-vf", "bwdif=mode=send_frame", "-c:v", "ffv1", "file:" + reference});
        // Here the output is compared with bwdif's own result and not with the scene. 40 dB allows
        // a mean squared error of 6.5, which leaves room for rounding but not for blocks that
        // break up.
        EXPECT_GE(lumaPsnr(outputPath(output), reference), 40);
    }
}
