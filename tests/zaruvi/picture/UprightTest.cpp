#include "Frames.h"

#include "support/Support.h"

#include <QPainter>

// Rotation, deinterlacing, thumbnails and the pass-through of frames that nothing changes.

TEST(PictureUpright, RotationTurnsThePictureUpright)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, 160, 60, Qt::red); // red on top
    const av::FramePtr source = frames::fromImage(image);
    struct Case {
        int rotation;
        QSize eye;
        QRect red;  ///< Where the top of the source ends up.
        QRect blue; ///< And its bottom.
    };
    const Case cases[] = {
        {90, {120, 160}, QRect(60, 0, 60, 160), QRect(0, 0, 60, 160)},  // clockwise: the top goes right
        {180, {160, 120}, QRect(0, 60, 160, 60), QRect(0, 0, 160, 60)}, // the top goes down
        {270, {120, 160}, QRect(0, 0, 60, 160), QRect(60, 0, 60, 160)}, // the top goes left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        picture::Pipeline pipeline({{160, 120}, c.rotation, {1, 1}}, {}, {c.eye, {}, AV_PIX_FMT_YUV420P}, 2);
        const QImage out = frames::toImage(*pipeline.process(*source));
        EXPECT_TRUE(frames::near(frames::mean(out, c.red, 4), Qt::red, 12));
        EXPECT_TRUE(frames::near(frames::mean(out, c.blue, 4), Qt::blue, 12));
    }
}

TEST(PictureUpright, DeinterlacingRemovesCombing)
{
    // Two fields of a moving edge: every other row is shifted, the comb that an interlaced frame shows.
    QImage image(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            image.setPixel(x, y, x < (y % 2 ? 100 : 60) ? qRgb(230, 230, 230) : qRgb(20, 20, 20));
    const av::FramePtr source = frames::fromImage(image);
    const auto combing = [](const QImage& picture) {
        // Across the comb's columns, how much each row differs from the one below.
        double sum = 0;
        for (int y = 10; y < 110; ++y)
            for (int x = 65; x < 95; ++x)
                sum += std::abs(qGray(picture.pixel(x, y)) - qGray(picture.pixel(x, y + 1)));
        return sum / (100 * 30);
    };
    picture::Edits edits;
    EXPECT_GT(combing(frames::processed(*source, edits, {160, 120})), 150);
    edits.effect.deinterlace = 1;
    EXPECT_LT(combing(frames::processed(*source, edits, {160, 120})), 60);
}

TEST(PictureUpright, ThumbnailsKeepTheDisplayShape)
{
    av::FramePtr frame = frames::fromImage(frames::packed({360, 576}, false, Qt::red, Qt::blue));
    EXPECT_EQ(picture::toImage(*frame, {400, 400}).size(), QSize(400, 320));
    EXPECT_EQ(picture::toImage(*frame, {400, 400}, {64, 45}).size(), QSize(400, 225));
    frame->sample_aspect_ratio = {16, 15};
    const QImage image = picture::toImage(*frame, {768, 768});
    EXPECT_EQ(image.size(), QSize(768, 576));
    EXPECT_TRUE(frames::near(frames::mean(image, {0, 0, 384, 576}, 4), Qt::red, 8));
}

TEST(PictureUpright, AFrameThatNothingChangesPassesThroughUncopied)
{
    const av::FramePtr frame = frames::fromImage(frames::textured({320, 180}), AV_PIX_FMT_YUV420P, AVCOL_SPC_SMPTE170M);
    picture::Pipeline pipeline({{320, 180}, 0, {1, 1}}, {}, {{320, 180}, {}, AV_PIX_FMT_YUV420P}, 2);
    av::FramePtr out = pipeline.process(*frame);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->data[0], frame->data[0]);
    // Anything to do, and it is a new picture.
    picture::Edits edits;
    edits.effect.brightness = 10;
    pipeline.setEdits(edits);
    out = pipeline.process(*frame);
    EXPECT_NE(out->data[0], frame->data[0]);
}
