#include "Frames.h"

#include "support/Support.h"

#include <QPainter>

// Crop and zoom: what of the source is kept and where it lands.

namespace {

/// Four quadrants of one colour each: top left, top right, bottom left, bottom right.
QImage quadrants(QSize size, const std::array<QColor, 4>& colours)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, colours[0]);
    painter.fillRect(w, 0, size.width() - w, h, colours[1]);
    painter.fillRect(0, h, w, size.height() - h, colours[2]);
    painter.fillRect(w, h, size.width() - w, size.height() - h, colours[3]);
    return image;
}

const std::array<QColor, 4> Colours{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::white)};

picture::Edits cropped(CICrop crop, int zoomMode = zoom::Full)
{
    picture::Edits edits;
    edits.cropOn = true;
    edits.crop = crop;
    edits.zoomMode = zoomMode;
    return edits;
}

} // namespace

TEST(PictureLayout, CropKeepsItsRectangleAndClampsOneOutside)
{
    const av::FramePtr source = frames::fromImage(quadrants({160, 120}, Colours));
    struct Case {
        CICrop crop;
        std::array<QColor, 4> expected; ///< In the quadrants of the output.
    };
    const Case cases[] = {
        {{0, 0, 80, 60}, {Colours[0], Colours[0], Colours[0], Colours[0]}},
        {{80, 60, 1000, 1000}, {Colours[3], Colours[3], Colours[3], Colours[3]}}, // cut to the frame
        {{500, 500, 50, 50}, Colours},                                            // misses it: the whole frame
        {{0, 0, 0, 0}, Colours},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crop.left << "," << c.crop.top << "," << c.crop.width << ","
                                        << c.crop.height);
        const QImage out = frames::processed(*source, cropped(c.crop), {160, 120});
        for (int q = 0; q < 4; ++q) {
            const QRect area((q % 2) * 80, (q / 2) * 60, 80, 60);
            EXPECT_TRUE(frames::near(frames::mean(out, area, 6), c.expected[q], 10)) << "quadrant " << q;
        }
    }
}

TEST(PictureLayout, CropAppliesToEachEyeInProportion)
{
    QImage source(160, 120, QImage::Format_RGB32);
    QPainter painter(&source);
    painter.drawImage(0, 0, quadrants({80, 120}, Colours));
    painter.drawImage(80, 0, quadrants({80, 120}, {QColor(Qt::yellow), Qt::cyan, Qt::magenta, Qt::black}));
    painter.end();
    picture::Edits edits = cropped({0, 0, 80, 60});
    edits.video3D = {stereo::SideBySideHalf, 0, 0, stereo::SideBySide, 3, 0};
    const QImage out = frames::processed(*frames::fromImage(source), edits, {80, 60});
    ASSERT_EQ(out.size(), QSize(160, 60));
    EXPECT_TRUE(frames::near(frames::mean(out, QRect(0, 0, 80, 60), 6), Qt::red, 10));
    EXPECT_TRUE(frames::near(frames::mean(out, QRect(80, 0, 80, 60), 6), Qt::yellow, 10));
}

TEST(PictureLayout, ZoomModesFitA4By3PictureInto16By9)
{
    // White with a red stripe along the top eighth: the bars show in the width, the cut in the stripe.
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, 160, 15, Qt::red);
    const av::FramePtr source = frames::fromImage(image);
    struct Case {
        int zoomMode;
        QSize aspect;
        int bar;     ///< Width of each black bar.
        int redRows; ///< Rows of stripe left at the top.
    };
    const Case cases[] = {
        {zoom::Full, {}, 0, 22},    {zoom::Letterbox, {}, 40, 22},    {zoom::PanAndScan, {}, 0, 0},
        {zoom::Medium, {}, 20, 11}, {zoom::Letterbox, {4, 3}, 0, 22}, // an eye shown at 4:3 takes the picture whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoomMode << " aspect " << c.aspect.width());
        picture::Edits edits = cropped({0, 0, 160, 120}, c.zoomMode);
        const QImage out = frames::processed(*source, edits, {320, 180}, c.aspect);
        int bar = 0;
        while (bar < 160 && qGray(out.pixel(bar, 90)) < 30)
            ++bar;
        EXPECT_NEAR(bar, c.bar, 1);
        int red = 0;
        while (red < 180 && qRed(out.pixel(160, red)) > 200 && qGreen(out.pixel(160, red)) < 80)
            ++red;
        EXPECT_NEAR(red, c.redRows, 2);
    }
}

TEST(PictureLayout, EachEyeHasTheAspectOfItsLayoutUnlessStated)
{
    struct Case {
        int input;
        QSize frame;
        QSize stated;
        int bar; ///< Of a letterboxed 320 × 180 eye shown at 16:9.
    };
    const Case cases[] = {
        {stereo::SideBySideHalf, {320, 180}, {}, 0}, // a half layout: each eye is shown as the frame
        {stereo::SideBySide, {640, 180}, {}, 0},     // a full one: as half the frame
        {stereo::TopBottom, {320, 360}, {}, 0},
        {stereo::SideBySideHalf, {320, 180}, {4, 3}, 40}, // stated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input << " stated " << c.stated.width());
        QImage image(c.frame, QImage::Format_RGB32);
        image.fill(Qt::white);
        picture::Edits edits = cropped({0, 0, c.frame.width(), c.frame.height()}, zoom::Letterbox);
        edits.video3D = {c.input, c.stated.width(), c.stated.height(), stereo::SideBySide, 3, 0};
        const QImage out = frames::processed(*frames::fromImage(image), edits, {320, 180}, {16, 9});
        int bar = 0;
        while (bar < 160 && qGray(out.pixel(bar, 90)) < 30)
            ++bar;
        EXPECT_NEAR(bar, c.bar, 1);
        EXPECT_GT(qGray(out.pixel(160, 2)), 200) << "no bars above";
    }
}
