/*
 * Runs the engine-driver program as a separate process and checks its exit code, its messages and
 * the files it leaves. The code is 0 for success, 1 for a source or conversion that fails or is
 * interrupted, and 2 for wrong usage. Runs that end by themselves go through test::execute, while
 * the interrupt test holds its own QProcess because it needs the process id during the run. The
 * last two tests share one rule: an output that already exists stays byte for byte as it was, and
 * no other file remains.
 */
#include "Engine.h"

#include "support/Support.h"

#include "support/Media.h"

#include <QProcess>

#include <csignal>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome driver(const QStringList& arguments)
{
    // The program is looked for beside the test binary, so the working directory doesn't matter.
    const test::Finished process =
        test::execute(QCoreApplication::applicationDirPath() + "/engine-driver", arguments, 60'000);
    return {process.code, QString::fromUtf8(process.output), QString::fromUtf8(process.errors)};
}

} // namespace

class EngineDriver : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running.
        if (!QFile::exists(QCoreApplication::applicationDirPath() + "/engine-driver"))
            GTEST_SKIP() << "engine-driver isn't built";
    }
};

TEST_F(EngineDriver, ProbesAsFieldLines)
{
    const QString clip = test::makeClip("clip.mkv", {2, "testsrc2=size=160x120:rate=25", "sine", {}});
    const Outcome run = driver({"probe", clip});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList lines = run.out.split('\n');
    ASSERT_TRUE(lines.value(0).startsWith("duration=")) << run.out.toStdString();
    // "duration=" has nine characters, so the number starts at index 9. Text that is no number
    // converts to 0 and fails the comparison.
    EXPECT_NEAR(lines[0].mid(9).toDouble(), 2, 0.05);
    EXPECT_TRUE(lines.contains("width=160"));
    EXPECT_TRUE(lines.contains("audioCount=1"));
    // 44100 Hz is the default rate of ffmpeg's sine source.
    EXPECT_TRUE(lines.contains("audioStreams[0].sampleRate=44100"));
}

TEST_F(EngineDriver, SaysWhyASourceCantBeProbed)
{
    // A file that is no media, and one with neither pictures nor sound.
    const QString noise = test::writeFile("noise.mp4", QByteArray(5000, 'x'));
    const QString text = test::writeFile("text.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    for (const auto& [file, reason] : {std::pair{noise, "Invalid data"}, {text, "neither pictures nor sound"}}) {
        // Probing and converting must refuse the file alike, with the same code and reason.
        for (const QStringList& arguments :
             {QStringList{"probe", file}, QStringList{"convert", "out.mp4", "-i", file}}) {
            const Outcome run = driver(arguments);
            EXPECT_EQ(run.exitCode, 1);
            // Exactly one, so a message that is printed again on its way up fails the test.
            EXPECT_EQ(run.err.count("can't be probed: "), 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(reason)) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
        }
    }
}

TEST_F(EngineDriver, ConvertsWithEditsAndTellsFailureAndWrongUsageApart)
{
    const QString clip = test::makeClip("clip.mp4", {2, test::sideBySide("red", "blue"), "sine", {}});
    const QString out = test::path("left.mkv");
    // Fields before -i belong to the output, those after it to the input that it names. The
    // 2-second clip is trimmed to 1 second, which the duration below confirms.
    Outcome run = driver({"convert", out, "videoCodec=libx264", "width=80", "height=120", "audioCodec=aac",
                          "extraParams=-preset ultrafast", "threads=2", "-i", clip, "inputType=2", "outputType=30",
                          "trimStart=0.5", "trimLength=1"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(test::probe(out).size(), QSize(80, 120));
    EXPECT_NEAR(test::probe(out).duration(), 1.0, 0.05);

    run = driver({"convert", out, "videoCodec=nosuchencoder", "-i", clip});
    // An unknown encoder is a well-formed request that fails, hence 1 and not the 2 of the wrong
    // command lines below.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("nosuchencoder"));

    for (const QStringList& wrong :
         {QStringList{}, QStringList{"convert", out}, QStringList{"convert", out, "bogus=1", "-i", clip},
          QStringList{"convert", out, "-i", clip, "crop=1,2"}, QStringList{"probe"}})
        EXPECT_EQ(driver(wrong).exitCode, 2) << wrong.join(' ').toStdString();
}

// Going past a file size limit normally kills a process with SIGXFSZ. The shell ignores that
// signal, and an ignored signal stays ignored across exec, so the driver sees its writes fail with
// EFBIG instead, whose text is "File too large". POSIX counts the limit in blocks of 512 bytes, so
// 64 is 32 KiB, while two seconds at 8 Mbit/s ask for about 2 MB. Because exec replaces the shell,
// the exit code is the driver's own.
TEST_F(EngineDriver, AFullDiskEndsInAFailureThatSaysSoAndLeavesTheEarlierFile)
{
    const QString clip = test::makeClip("clip.mp4", {2, "testsrc2=size=320x240:rate=25", "sine", {}});
    const QByteArray earlier("an earlier output");
    const QString out = test::writeFile("out.mp4", earlier);
    // The shell's file size limit stands in for a full disk: past it, every write fails.
    const test::Finished run =
        test::execute("/bin/sh",
                      {"-c", "trap '' XFSZ; ulimit -f 64; exec \"$0\" \"$@\"",
                       QCoreApplication::applicationDirPath() + "/engine-driver", "convert", out, "videoCodec=libx264",
                       "videoBitrate=8000000", "extraParams=-preset ultrafast", "-i", clip},
                      60'000);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(QString::fromUtf8(run.errors).contains("File too large")) << run.errors.toStdString();
    // Holds only if the output is written under another name until it is complete.
    EXPECT_EQ(test::readFile(out), earlier);
    EXPECT_EQ(test::strayFiles({"clip.mp4", "out.mp4"}), QStringList());
}

TEST_F(EngineDriver, AnInterruptStopsTheConversionAndLeavesTheEarlierFile)
{
    // A long clip and a very slow preset keep the encoder busy, so the signal arrives well before
    // the end.
    const QString clip = test::makeClip("clip.mp4", {60, "testsrc2=size=640x480:rate=25", "sine", {}});
    const QByteArray earlier("an earlier output");
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const QString out = test::writeFile("out.mp4", earlier);
        // Declared inside the loop, so that an ASSERT that leaves early destroys it, and QProcess
        // kills a program that still runs.
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + "/engine-driver",
                      {"convert", out, "videoCodec=libx264", "extraParams=-preset veryslow", "threads=2", "-i", clip});
        ASSERT_TRUE(process.waitForStarted());
        // Interrupted while it writes its temporary file.
        ASSERT_TRUE(test::waitUntil([] { return !test::strayFiles({"clip.mp4", "out.mp4"}).isEmpty(); }));
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(30'000));
        // A process that dies of the signal's default action would be reported as CrashExit.
        // NormalExit shows that the driver caught the signal and left through its own exit path.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "it ends by itself";
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(test::readFile(out), earlier);
        EXPECT_EQ(test::strayFiles({"clip.mp4", "out.mp4"}), QStringList());
    }
}
