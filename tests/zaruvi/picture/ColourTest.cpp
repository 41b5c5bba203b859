/*
 * Sends pictures of known colours through picture::Pipeline and compares the mean colour of parts
 * of the output with expected values. Colours go in through frames::fromImage, which converts with
 * a chosen matrix, and come back through frames::toImage, which decodes by the tags on the output
 * frame, so a wrong tag shows as wrong colours just as wrong arithmetic does. The comparisons
 * carry a small tolerance, because 8-bit rounding and chroma subsampling shift values slightly.
 * The repeated-frame test keeps one pipeline across frames, while the others start a new one for
 * each case.
 */
#include "Frames.h"

#include "support/Support.h"

#include <QPainter>

// Colours keep their look across colour matrices, and the colour effects do what their ranges say.

namespace {

// The lit channels stand at 191, about three quarters of 255, which leaves room for an error
// upwards to show instead of being clipped.
const QColor Bars[] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                       {191, 0, 191},   {191, 0, 0},   {0, 0, 191}};

QImage colourBars(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The extra pixel of width closes gaps left by integer division. At 720 wide, bar 1 starts at
    // 102 and bar 2 at 205, but 720 / 7 is 102, so column 204 would stay unpainted. The next bar
    // paints over any excess, and the painter clips the last one.
    for (int i = 0; i < 7; ++i)
        painter.fillRect(QRect(i * size.width() / 7, 0, size.width() / 7 + 1, size.height()), Bars[i]);
    return image;
}

QImage flat(QColor colour, QSize size = {64, 36})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(PictureColour, BarsKeepTheirColoursBetweenStandardAndHighDefinition)
{
    struct Case {
        QSize source;
        AVColorSpace tag;
        QSize eye;
    };
    const Case cases[] = {
        {{720, 576}, AVCOL_SPC_BT470BG, {1280, 720}},
        {{720, 576}, AVCOL_SPC_UNSPECIFIED, {1280, 720}}, // untagged SD is taken as BT.601
        {{1920, 1080}, AVCOL_SPC_BT709, {720, 576}},
        {{1280, 720}, AVCOL_SPC_BT709, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height() << " tag " << c.tag);
        // The fixture is made with the matrix that the source claims (an untagged SD one is BT.601).
        const AVColorSpace made = c.tag == AVCOL_SPC_UNSPECIFIED ? AVCOL_SPC_BT470BG : c.tag;
        av::FramePtr source = frames::fromImage(colourBars(c.source), AV_PIX_FMT_YUV420P, made);
        // Set only after the conversion, so that the untagged case holds BT.601 samples with no
        // tag to say so.
        source->colorspace = c.tag;
        picture::Pipeline pipeline({c.source, 0, {1, 1}}, {}, {c.eye, {}, AV_PIX_FMT_YUV420P}, 4);
        const av::FramePtr out = pipeline.process(*source);
        ASSERT_TRUE(out);
        // toImage decodes by this tag, so the colours below are only meaningful if it names the
        // matrix that the pipeline reports.
        EXPECT_EQ(out->colorspace, pipeline.colour().space);
        const QImage image = frames::toImage(*out);
        for (int i = 0; i < 7; ++i) {
            const QRect bar(i * c.eye.width() / 7, 0, c.eye.width() / 7, c.eye.height());
            // An inset of 8 keeps the mean clear of the bar's edges, where scaling and subsampled
            // chroma mix neighbouring colours.
            const QColor got = frames::mean(image, bar, 8);
            EXPECT_TRUE(frames::near(got, Bars[i], 4)) << "bar " << i << ": " << frames::text(got);
        }
    }
}

TEST(PictureColour, AFrameShownAgainKeepsItsColoursAndTheNextHasItsOwn)
{
    // Enlarged from standard definition, the matrix changes before the scale, once for each source frame.
    picture::Pipeline pipeline({{720, 576}, 0, {1, 1}}, {}, {{1280, 720}, {}, AV_PIX_FMT_YUV420P}, 4);
    const av::FramePtr bars = frames::fromImage(colourBars({720, 576}), AV_PIX_FMT_YUV420P, AVCOL_SPC_BT470BG);
    const QImage first = frames::toImage(*pipeline.process(*bars));
    // The clone is a different AVFrame that refers to the same buffers. Its output must equal the
    // first exactly, so a matrix change applied a second time to the same picture would show here.
    EXPECT_EQ(frames::toImage(*pipeline.process(*av::FramePtr(av_frame_clone(bars.get())))), first);
    const av::FramePtr red =
        frames::fromImage(flat(QColor(200, 40, 40), {720, 576}), AV_PIX_FMT_YUV420P, AVCOL_SPC_BT470BG);
    const QImage next = frames::toImage(*pipeline.process(*red));
    EXPECT_TRUE(frames::near(frames::mean(next, {0, 0, 1280, 720}, 8), QColor(200, 40, 40), 4))
        << frames::text(frames::mean(next, {0, 0, 1280, 720}, 8));
}

TEST(PictureColour, EffectsFollowTheirRanges)
{
    struct Case {
        const char* name;
        CIEffect effect;
        QColor source;
        QColor expected;
    };
    // Passed in every case so that the volume field stays neutral and only the picture setting
    // under test differs.
    const int unity = CIEffect::UnityVolume;
    // Brightness of -50 takes 64 off, 200 to 136, so 100 lifts 128 past white, where it clips.
    // Contrast scales about mid-range: 127.5 + 2 * (100 - 127.5) is 72.5, hence 73. Saturation and
    // hue act around luma: (150, 120, 120) has a BT.709 luma of about 126.4, so doubling red's
    // distance of 23.6 gives 174, and a half turn mirrors it to 103. Grey has no chroma to turn.
    const Case cases[] = {
        {"brightness up by half the range", {100, 0, 0, 0, unity, 0}, {128, 128, 128}, {255, 255, 255}},
        {"brightness down", {-50, 0, 0, 0, unity, 0}, {200, 200, 200}, {136, 136, 136}},
        {"no contrast", {0, -100, 0, 0, unity, 0}, {40, 40, 40}, {128, 128, 128}},
        {"double contrast", {0, 100, 0, 0, unity, 0}, {100, 100, 100}, {73, 73, 73}},
        {"no saturation", {0, 0, 0, -100, unity, 0}, {200, 60, 60}, {90, 90, 90}},
        {"double saturation", {0, 0, 0, 100, unity, 0}, {150, 120, 120}, {174, 114, 114}},
        {"hue half way round", {0, 0, 100, 0, unity, 0}, {150, 120, 120}, {103, 133, 133}},
        {"hue a quarter round", {0, 0, 50, 0, unity, 0}, {128, 128, 128}, {128, 128, 128}},
    };
    // An HD eye, so that the arithmetic below is BT.709's throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const av::FramePtr source = frames::fromImage(flat(c.source));
        picture::Edits edits;
        edits.effect = c.effect;
        const QImage out = frames::processed(*source, edits, {1280, 720});
        const QColor got = frames::mean(out, out.rect(), 8);
        EXPECT_TRUE(frames::near(got, c.expected, 4)) << frames::text(got) << " for " << frames::text(c.expected);
    }
}

TEST(PictureColour, EffectsLeaveLetterboxBarsBlack)
{
    const av::FramePtr source = frames::fromImage(flat(Qt::gray, {120, 90}));
    picture::Edits edits;
    edits.effect = {60, 0, 0, 0, CIEffect::UnityVolume, 0};
    edits.cropOn = true;
    // The crop is the whole frame, so the picture stays 4:3. In a 1280 by 720 eye it is 960 wide,
    // with a bar of 160 on each side.
    edits.crop = {0, 0, 120, 90};
    edits.zoomMode = zoom::Letterbox;
    const QImage out = frames::processed(*source, edits, {1280, 720});
    // Columns up to 150 stop short of the picture's edge at 160. A bar that took the brightness as
    // well would be far outside a tolerance of 2.
    EXPECT_TRUE(frames::near(frames::mean(out, QRect(0, 0, 150, 720)), Qt::black, 2));
}

TEST(PictureColour, EffectsReachEachEye)
{
    const QImage grey = flat(QColor(128, 128, 128), {128, 36});
    for (const int input : {stereo::SideBySideHalf, stereo::None}) {
        for (const int output : {stereo::SideBySide, stereo::TopBottomHalf, stereo::RedCyanColor}) {
            SCOPED_TRACE(testing::Message() << "input " << input << " output " << output);
            picture::Edits edits = frames::stereoEdits(input, output, true);
            // Full brightness turns grey 128 white, so an eye that the effect missed would stay
            // grey, and in the anaglyph its channels would hold the mean below white.
            edits.effect = {100, 0, 0, 0, CIEffect::UnityVolume, 0};
            const QImage out = frames::processed(*frames::fromImage(grey), edits, {64, 36});
            // The left and right halves are the two eyes side by side, and the lower half is one
            // eye of the top and bottom layout. In the anaglyph each area holds both eyes.
            for (const QRect half :
                 {QRect(0, 0, out.width() / 2, out.height()), QRect(out.width() / 2, 0, out.width() / 2, out.height()),
                  QRect(0, out.height() / 2, out.width(), out.height() / 2)})
                EXPECT_TRUE(frames::near(frames::mean(out, half), Qt::white, 4))
                    << frames::text(frames::mean(out, half));
        }
    }
}
