/*
 * Draws a watermark file or a rendered subtitle over generated frames and judges the result by the
 * mean colour of chosen rectangles. The watermark tests save a PNG first, put its path into the
 * edits and let the pipeline load it. The subtitle tests fill AVSubtitle structures by hand, add
 * them to a SubtitleRenderer with a start time in seconds and ask it for the image at a later
 * moment. Two of them hand that image to the pipeline along with the frame; the text test examines
 * the image itself.
 */
#include "Frames.h"

#include "support/Support.h"

#include "zaruvi/picture/SubtitleRenderer.h"

extern "C" {
#include <libavutil/mem.h>
}

// The watermark and the subtitles land at the same place in each eye, squeezed with it where the layout squeezes.

namespace {

const QSize Eye(160, 90);

// Saving under a name used before replaces that file, which the re-reading test relies on. A
// failed save is reported with EXPECT because a fatal ASSERT cannot be used in a function that
// returns a value.
QString writeMark(const QString& name, QColor colour, QSize size = {40, 20})
{
    QImage mark(size, QImage::Format_ARGB32);
    mark.fill(colour);
    const QString file = test::path(name);
    EXPECT_TRUE(mark.save(file, "PNG"));
    return file;
}

// The rectangle is in pixels of a full 160 × 90 eye, before any squeezing by the output layout.
// Transparency 0 shows the mark's full colour and 50 shows half of it. The input layout is fixed
// to match what source() makes.
picture::Edits marked(const QString& file, QRect rect, int transparency, int output)
{
    picture::Edits edits = frames::stereoEdits(stereo::SideBySideHalf, output);
    edits.waterMarkOn = true;
    edits.waterMark = {
        PathHandle::fromUtf8(file.toUtf8()), rect.left(), rect.top(), rect.width(), rect.height(), transparency};
    return edits;
}

const QColor LeftColour(200, 40, 40);
const QColor RightColour(40, 40, 200);

// Two flat halves of 80 × 90 side by side, so a colour from the wrong eye shows up at once in a
// mean.
av::FramePtr source()
{
    return frames::fromImage(frames::packed({80, 90}, false, LeftColour, RightColour));
}

} // namespace

TEST(PictureOverlay, TheWatermarkIsInEachEye)
{
    // Quotes, a comma, a percent sign, a colon, spaces and a non-ASCII letter are in the name, so
    // a path altered on its way to the loader leaves the mark undrawn and fails the colour checks.
    const QString file = writeMark("marks/it's a \"mark\", 100%: ü.png", QColor(0, 220, 0));
    struct Case {
        int output;
        QRect rect;
        int transparency;
        std::array<QRect, 2> expected; ///< Where the mark lands in the output, per eye.
        double share;                  ///< How much of the mark's colour shows.
        QPoint beside;                 ///< A shift from the mark to a place beside it in the same eye.
    };
    // Half layouts squeeze the mark with the eye: side by side, x 10 and width 40 become 5 and 20,
    // and the right eye starts at 80, giving 85. Top-bottom, y 10 and height 20 become 5 and 10,
    // and the lower eye starts at 45, giving 50. In the last case 150 + 40 passes 160, so the mark
    // moves to x = 120, and 85 + 20 passes 90, so it moves to y = 70.
    const Case cases[] = {
        {stereo::SideBySide, {10, 10, 40, 20}, 0, {QRect(10, 10, 40, 20), QRect(170, 10, 40, 20)}, 1, {50, 0}},
        {stereo::SideBySideHalf, {10, 10, 40, 20}, 0, {QRect(5, 10, 20, 20), QRect(85, 10, 20, 20)}, 1, {30, 0}},
        {stereo::TopBottomHalf, {10, 10, 40, 20}, 0, {QRect(10, 5, 40, 10), QRect(10, 50, 40, 10)}, 1, {50, 0}},
        {stereo::SideBySide, {10, 10, 40, 20}, 50, {QRect(10, 10, 40, 20), QRect(170, 10, 40, 20)}, 0.5, {50, 0}},
        // Outside the picture: moved in to its edge.
        {stereo::SideBySide, {150, 85, 40, 20}, 0, {QRect(120, 70, 40, 20), QRect(280, 70, 40, 20)}, 1, {-50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "output " << c.output << " transparency " << c.transparency);
        const QImage out = frames::processed(*source(), marked(file, c.rect, c.transparency, c.output), Eye);
        for (int e = 0; e < 2; ++e) {
            const QColor under = e ? RightColour : LeftColour;
            // A plain mix of the mark's (0, 220, 0) with the eye's colour. At share 0.5 over the
            // left eye's (200, 40, 40) that is (100, 130, 20).
            const QColor expected(int(c.share * 0 + (1 - c.share) * under.red()),
                                  int(c.share * 220 + (1 - c.share) * under.green()),
                                  int(c.share * 0 + (1 - c.share) * under.blue()));
            const QColor got = frames::mean(out, c.expected[e], 2);
            EXPECT_TRUE(frames::near(got, expected, 10)) << "eye " << e << ": " << frames::text(got);
            // The eye's own colour must remain here, which catches a mark that spreads across the
            // eye.
            const QColor beside = frames::mean(out, c.expected[e].translated(c.beside));
            EXPECT_TRUE(frames::near(beside, under, 10)) << "beside the mark in eye " << e;
        }
    }
}

TEST(PictureOverlay, TheWatermarkIsReadAnewWhenSet)
{
    const QString file = writeMark("mark.png", Qt::green);
    const picture::Edits edits = marked(file, {0, 0, 40, 20}, 0, stereo::SideBySide);
    picture::Pipeline pipeline({{160, 90}, 0, {1, 1}}, edits, {Eye, {}, AV_PIX_FMT_YUV420P}, 2);
    const av::FramePtr frame = source();
    EXPECT_TRUE(frames::near(frames::mean(frames::toImage(*pipeline.process(*frame)), {0, 0, 40, 20}), Qt::green, 12));
    writeMark("mark.png", Qt::white);
    // The edits are the same as before, path included; only the file's content has changed.
    // Skipping equal edits or keeping the image by its path would leave the mark green.
    pipeline.setEdits(edits);
    EXPECT_TRUE(frames::near(frames::mean(frames::toImage(*pipeline.process(*frame)), {0, 0, 40, 20}), Qt::white, 12));
}

namespace {

/// One opaque box of a colour on a subtitle canvas, shown from 0 s for 2 s.
struct BitmapSubtitle {
    // The AVSubtitle leads to this object's own members through raw pointers, so a copy would
    // still point into the original. Keep the object where it was built, and alive while the
    // subtitle is read.
    explicit BitmapSubtitle(QRect box) : indices(std::size_t(box.width()) * box.height(), 1)
    {
        rect.type = SUBTITLE_BITMAP;
        rect.x = box.left();
        rect.y = box.top();
        rect.w = box.width();
        rect.h = box.height();
        rect.nb_colors = 2;
        rect.data[0] = indices.data();
        rect.linesize[0] = box.width();
        rect.data[1] = reinterpret_cast<std::uint8_t*>(palette);
        // In milliseconds, counted from the start time given to add().
        subtitle.end_display_time = 2000;
        subtitle.num_rects = 1;
        subtitle.rects = rects;
    }

    std::vector<std::uint8_t> indices;
    // Entry 0 is transparent and entry 1 opaque yellow; the indices are all 1, so the whole box is
    // yellow.
    std::uint32_t palette[2] = {0x00000000, 0xffffff00};
    AVSubtitleRect rect{};
    AVSubtitleRect* rects[1] = {&rect};
    AVSubtitle subtitle{};
};

} // namespace

TEST(PictureOverlay, ABitmapSubtitleIsPlacedFromTheCanvasInEachEye)
{
    // A yellow box at (100, 140) on a 320 × 180 canvas, from 1 s for 2 s.
    BitmapSubtitle box({100, 140, 120, 20});
    picture::SubtitleRenderer renderer({320, 180}, Eye);
    renderer.add(box.subtitle, 1.0);
    EXPECT_TRUE(renderer.at(0.5).isNull());
    EXPECT_TRUE(renderer.at(3.5).isNull());
    const QImage shown = renderer.at(2.0);
    ASSERT_EQ(shown.size(), Eye);

    const QImage out =
        frames::processed(*source(), frames::stereoEdits(stereo::SideBySideHalf, stereo::SideBySide), Eye, {}, shown);
    // The canvas is twice the eye's size each way, so the box at (100, 140) of 120 × 20 lands at
    // (50, 70) with 60 × 10, once per eye. The strip 15 rows higher must be clearly not yellow.
    for (const int x : {0, 160}) {
        EXPECT_TRUE(frames::near(frames::mean(out, QRect(x + 50, 70, 60, 10), 2), Qt::yellow, 12));
        EXPECT_FALSE(frames::near(frames::mean(out, QRect(x + 50, 55, 60, 10), 2), Qt::yellow, 60));
    }
}

TEST(PictureOverlay, ABitmapSubtitleFollowsTheFittedPicture)
{
    // A 4:3 source letterboxed into a 16:9 eye: the box along the canvas's bottom stays inside the picture.
    BitmapSubtitle box({0, 200, 320, 40});
    const av::FramePtr frame = frames::fromImage(frames::textured({320, 240}));
    picture::Edits edits;
    edits.cropOn = true;
    edits.crop = {0, 0, 320, 240};
    edits.zoomMode = zoom::Letterbox;
    picture::Pipeline pipeline({{320, 240}, 0, {1, 1}}, edits, {{320, 180}, {}, AV_PIX_FMT_YUV420P}, 2);
    pipeline.process(*frame);
    const picture::Pipeline::Placement placement = pipeline.placement();
    // Fitting 240 rows into 180 scales by 0.75, so the picture is 240 wide and leaves bars of (320
    // - 240) / 2 = 40. By the same scale the box's rows 200 to 239 land on rows 150 to 179.
    EXPECT_EQ(placement.eye, QRect(40, 0, 240, 180));
    picture::SubtitleRenderer renderer({320, 240}, {320, 180});
    renderer.setPlacement(placement.canvas, placement.eye);
    renderer.add(box.subtitle, 0);
    const QImage out = frames::toImage(*pipeline.process(*frame, renderer.at(1)));
    EXPECT_TRUE(frames::near(frames::mean(out, QRect(40, 150, 240, 30)), Qt::yellow, 12));
    EXPECT_TRUE(frames::near(frames::mean(out, QRect(0, 150, 40, 30)), Qt::black, 12)) << "not in the bar";
}

TEST(PictureOverlay, TextSubtitlesLoseTheirMarkupAndSitAtTheBottomCentre)
{
    const auto render = [](int type, const char* text) {
        AVSubtitleRect rect{};
        rect.type = AVSubtitleType(type);
        // The subtitle's text fields are pointers to non-const char, so they get a writable copy,
        // which lives until the image has been rendered.
        QByteArray bytes(text);
        (type == SUBTITLE_ASS ? rect.ass : rect.text) = bytes.data();
        AVSubtitleRect* rects[] = {&rect};
        AVSubtitle subtitle{};
        subtitle.end_display_time = 1000;
        subtitle.num_rects = 1;
        subtitle.rects = rects;
        picture::SubtitleRenderer renderer({640, 360}, {640, 360});
        renderer.add(subtitle, 0);
        return renderer.at(0.5);
    };
    // The text starts after the eighth comma, so the comma behind "Hello" belongs to it and must
    // stay. The tags in braces vanish without making anything italic or bold, and \N breaks the
    // line, or the image would differ from the plain one.
    const QImage marked = render(SUBTITLE_ASS, "3,0,Default,,0,0,0,,{\\i1}Hello,{\\b1} there\\Nworld");
    const QImage plain = render(SUBTITLE_TEXT, "Hello, there\nworld");
    ASSERT_FALSE(marked.isNull());
    EXPECT_EQ(marked, plain);
    // The bounding box of whatever is not fully transparent. If nothing was drawn it stays null
    // and the position checks below fail.
    const QRect area = [&] {
        QRect box;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (qAlpha(marked.pixel(x, y)) > 0)
                    box |= QRect(x, y, 1, 1);
        return box;
    }();
    EXPECT_NEAR(area.center().x(), 320, 4);
    EXPECT_GT(area.bottom(), 300);
    EXPECT_GT(area.height(), 40) << "two lines";
    // White letters with a dark outline: both show.
    bool white = false, dark = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = marked.pixel(x, y);
            white |= qAlpha(pixel) == 255 && qGray(pixel) > 240;
            dark |= qAlpha(pixel) > 150 && qGray(pixel) < 30;
        }
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(dark);
}
