/*
 * Doubles a grey plane in one direction with enlargeTwice, scales the same plane with Scaler, and
 * compares the two results sample by sample. Away from the edges they may differ by 1 at most.
 */
#include "zaruvi/picture/Scaler.h"
#include "zaruvi/picture/Planes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

// Doubling a plane takes the bicubic taps that swscale uses; what it gives must be swscale's own, but for rounding.

TEST(PictureScaler, DoublingAPlaneGivesWhatTheScalerGives)
{
    std::mt19937 random(3);
    const av::FramePtr small = picture::allocFrame(AV_PIX_FMT_GRAY8, 96, 40);
    ASSERT_TRUE(small);
    // Odd rows are noise and even rows a wrapping ramp, so both hard jumps and smooth runs are
    // compared. The fixed seed keeps the picture the same in each run.
    for (int y = 0; y < small->height; ++y)
        for (int x = 0; x < small->width; ++x)
            small->data[0][y * small->linesize[0] + x] = std::uint8_t(y % 2 ? random() % 256 : (x * 9 + y * 4) % 256);
    picture::SliceRunner runner(3);
    // The first size doubles only the width, the second only the height.
    for (const QSize large : {QSize(192, 40), QSize(96, 80)}) {
        SCOPED_TRACE(testing::Message() << large.width() << "x" << large.height());
        const av::FramePtr ours = picture::allocFrame(AV_PIX_FMT_GRAY8, large.width(), large.height());
        const av::FramePtr theirs = picture::allocFrame(AV_PIX_FMT_GRAY8, large.width(), large.height());
        ASSERT_TRUE(ours && theirs);
        ASSERT_TRUE(picture::enlargeTwice(picture::planesOf(*small), picture::planesOf(*ours), runner));
        picture::Scaler scaler;
        const picture::ScaleKey key{{96, 40}, AV_PIX_FMT_GRAY8, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG,
                                    large,    AV_PIX_FMT_GRAY8, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG};
        ASSERT_TRUE(scaler.scale(key, *small, *theirs));
        int same = 0, worst = 0;
        for (int y = 0; y < large.height(); ++y) {
            for (int x = 0; x < large.width(); ++x) {
                const int d =
                    std::abs(ours->data[0][y * ours->linesize[0] + x] - theirs->data[0][y * theirs->linesize[0] + x]);
                same += d == 0;
                // The three outermost samples, whose taps reach past the edge, swscale folds in a way of its own.
                const bool edge = x < 3 || y < 3 || x >= large.width() - 3 || y >= large.height() - 3;
                if (!edge)
                    worst = std::max(worst, d);
            }
        }
        EXPECT_LE(worst, 1);
        // Edge samples count here too, unlike in worst: of 7680 samples at least 6912 must be
        // equal.
        EXPECT_GE(same, large.width() * large.height() * 9 / 10);
    }
    // A width of 150 is neither 96 nor twice that, so the call must refuse by returning false.
    const av::FramePtr other = picture::allocFrame(AV_PIX_FMT_GRAY8, 150, 40);
    EXPECT_FALSE(picture::enlargeTwice(picture::planesOf(*small), picture::planesOf(*other), runner));
}
