#include "Frames.h"

#include "support/Support.h"

// A 2D source made 3D: the parallax between the eyes, measured by block matching on a textured picture.

namespace {

const QSize Eye(320, 180);

struct Eyes {
    QImage left, right;
};

Eyes eyesOf(const QImage& sideBySide)
{
    return {sideBySide.copy(0, 0, Eye.width(), Eye.height()),
            sideBySide.copy(Eye.width(), 0, Eye.width(), Eye.height())};
}

/// The parallax (right eye's position less the left eye's) in a band of rows around `centre` (0 top, 1 bottom).
double parallaxAt(const Eyes& eyes, double centre)
{
    const int rows = 20;
    const int first = std::clamp(int(centre * Eye.height()) - rows / 2, 0, Eye.height() - rows);
    return frames::shift(eyes.left, eyes.right, first, rows, 12);
}

} // namespace

TEST(PictureDepth, ParallaxGrowsDownwardsAndWithDepthMostlyBehindTheScreen)
{
    const av::FramePtr source = frames::fromImage(frames::textured(Eye));
    double previousSpan = 0;
    for (const int depth : {10, 30, 50}) {
        SCOPED_TRACE(depth);
        const Eyes eyes = eyesOf(
            frames::processed(*source, frames::stereoEdits(stereo::None, stereo::SideBySide, false, depth), Eye));
        const double top = parallaxAt(eyes, 0.05), middle = parallaxAt(eyes, 0.5), bottom = parallaxAt(eyes, 0.95);
        // Far things behind the screen (the right eye sees them further right), near things in front of it.
        EXPECT_GT(top, 0);
        EXPECT_LT(bottom, 0);
        EXPECT_GT(top, middle);
        EXPECT_GT(middle, bottom);
        EXPECT_GT(top, -bottom) << "mostly behind the screen";
        const double span = top - bottom;
        const double full = (0.5 + 0.05 * depth) / 100 * Eye.width();
        EXPECT_GT(span, 0.7 * full);
        EXPECT_LT(span, 1.1 * full);
        EXPECT_GT(span, previousSpan);
        previousSpan = span;
    }
}

TEST(PictureDepth, SwapExchangesTheEyes)
{
    const av::FramePtr source = frames::fromImage(frames::textured(Eye));
    const Eyes eyes =
        eyesOf(frames::processed(*source, frames::stereoEdits(stereo::None, stereo::SideBySide, true, 40), Eye));
    EXPECT_LT(parallaxAt(eyes, 0.05), 0);
    EXPECT_GT(parallaxAt(eyes, 0.95), 0);
}

TEST(PictureDepth, AStillSceneStaysStillAndACutStartsAfresh)
{
    picture::Pipeline pipeline({Eye, 0, {1, 1}}, frames::stereoEdits(stereo::None, stereo::SideBySide, false, 40),
                               {Eye, {}, AV_PIX_FMT_YUV420P}, 4);
    const av::FramePtr first = frames::fromImage(frames::textured(Eye, 1));
    QImage dark(Eye, QImage::Format_RGB32);
    dark.fill(QColor(30, 30, 30));
    const av::FramePtr second = frames::fromImage(dark);
    const QImage start = frames::toImage(*pipeline.process(*first));
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(frames::toImage(*pipeline.process(*first)), start) << "frame " << i;
    // After a cut to another scene and back, the first scene looks the same at once.
    pipeline.process(*second);
    EXPECT_EQ(frames::toImage(*pipeline.process(*first)), start);
}

TEST(PictureDepth, LetterboxBarsStayStraightAndBlack)
{
    // A 4:3 picture in a 16:9 eye: bars left and right, whose edges a warp must not bend.
    const av::FramePtr source = frames::fromImage(frames::textured({240, 180}));
    picture::Edits edits = frames::stereoEdits(stereo::None, stereo::SideBySide, false, 50);
    edits.cropOn = true;
    edits.crop = {0, 0, 240, 180};
    edits.zoomMode = zoom::Letterbox;
    const Eyes eyes = eyesOf(frames::processed(*source, edits, Eye));
    for (const QImage& eye : {eyes.left, eyes.right}) {
        for (int y = 0; y < Eye.height(); ++y) {
            EXPECT_LT(qGray(eye.pixel(39, y)), 20) << "bar at row " << y;
            EXPECT_LT(qGray(eye.pixel(280, y)), 20) << "bar at row " << y;
        }
        EXPECT_GT(frames::mean(eye, QRect(40, 0, 4, Eye.height()), 0).value(), 40) << "picture at the bar's edge";
    }
}

TEST(PictureDepth, DepthChangesNothingOfA3DSource)
{
    const av::FramePtr source = frames::fromImage(frames::packed({160, 180}, false, Qt::red, Qt::blue));
    const QImage shallow =
        frames::processed(*source, frames::stereoEdits(stereo::SideBySideHalf, stereo::SideBySide, false, 1), Eye);
    const QImage deep =
        frames::processed(*source, frames::stereoEdits(stereo::SideBySideHalf, stereo::SideBySide, false, 50), Eye);
    EXPECT_EQ(shallow, deep);
}

TEST(PictureDepth, AResetForgetsTheScene)
{
    const picture::Edits edits = frames::stereoEdits(stereo::None, stereo::SideBySide, false, 50);
    const av::FramePtr first = frames::fromImage(frames::textured(Eye, 1));
    // The picture mirrored: alike enough to pass for the same scene, so the map would follow it only slowly.
    const av::FramePtr second = frames::fromImage(frames::textured(Eye, 1).mirrored(true, false));
    picture::Pipeline fresh({Eye, 0, {1, 1}}, edits, {Eye, {}, AV_PIX_FMT_YUV420P}, 2);
    const QImage expected = frames::toImage(*fresh.process(*second));

    picture::Pipeline pipeline({Eye, 0, {1, 1}}, edits, {Eye, {}, AV_PIX_FMT_YUV420P}, 2);
    pipeline.process(*first);
    const QImage followed = frames::toImage(*pipeline.process(*second));
    pipeline.reset();
    EXPECT_EQ(frames::toImage(*pipeline.process(*second)), expected);
    EXPECT_NE(followed, expected) << "without the reset the map lags";
}
