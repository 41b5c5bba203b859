/*
 * Sends small generated pictures through the pipeline, the deinterlacer and toImage, and checks
 * where colours land, what size comes out and whether pixels were copied. The deinterlacer is
 * driven on its own: frames are pushed in order into one growing list, and flush must follow the
 * last push to get the final frame. Most pipeline tests build a new pipeline for each case; the
 * pass-through test keeps one and changes its edits between two frames.
 */
#include "Frames.h"

#include "support/Support.h"

#include "zaruvi/picture/Deinterlacer.h"
#include "zaruvi/picture/ToImage.h"

#include <QPainter>

extern "C" {
#include <libavutil/pixdesc.h>
}

// Rotation, deinterlacing, thumbnails and the pass-through of frames that nothing changes.

TEST(PictureUpright, RotationTurnsThePictureUpright)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The temporary painter is gone at the end of this statement, so painting has finished before
    // the image is read.
    QPainter(&image).fillRect(0, 0, 160, 60, Qt::red); // red on top
    const av::FramePtr source = frames::fromImage(image);
    struct Case {
        int rotation;
        QSize eye;
        QRect red;  ///< Where the top of the source ends up.
        QRect blue; ///< And its bottom.
    };
    // A quarter turn swaps the eye to 120 × 160, and the red half, 60 rows high, becomes 60
    // columns wide.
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

TEST(PictureUpright, DeinterlacingRemovesCombingFromFramesThatSayTheyAreInterlaced)
{
    // An edge moving 40 pixels a frame, recorded in two fields: every other row lies 20 pixels further on, the comb
    // that an interlaced frame shows.
    const auto frameAt = [](int i) {
        QImage image(160, 120, QImage::Format_RGB32);
        // In frame 1, even rows are bright up to x = 59 and odd rows up to x = 79, which leaves a
        // comb 20 pixels wide.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                image.setPixel(x, y, x < 20 + 40 * i + (y % 2 ? 20 : 0) ? qRgb(230, 230, 230) : qRgb(20, 20, 20));
        return image;
    };
    const auto combing = [](const QImage& picture, int i) {
        // Between the fields' edges, how much each row differs from the one below.
        double sum = 0;
        // Only the 20 columns where the two fields disagree are measured, over 100 row pairs. An
        // untouched comb gives about 230 - 20 = 210 and rows that agree give 0, so the limits of
        // 150 and 60 below stand well apart.
        for (int y = 10; y < 110; ++y)
            for (int x = 20 + 40 * i; x < 40 + 40 * i; ++x)
                sum += std::abs(qGray(picture.pixel(x, y)) - qGray(picture.pixel(x, y + 1)));
        return sum / (100 * 20);
    };
    for (const int order : {-1, 0, 1}) { // progressive, bottom field first, top field first
        SCOPED_TRACE(order);
        picture::Deinterlacer deinterlacer(2);
        std::vector<av::FramePtr> out;
        for (int i = 0; i < 3; ++i) {
            const av::FramePtr source = frames::fromImage(frameAt(i));
            // Order -1 leaves both flags at 0, which marks the frame as progressive though its
            // rows are combed all the same. The flags, not the content, decide whether it is
            // deinterlaced.
            source->interlaced_frame = order >= 0;
            source->top_field_first = order == 1;
            source->pts = 3600 * i;
            ASSERT_TRUE(deinterlacer.push(*source, out));
            EXPECT_EQ(int(out.size()), i) << "each frame once the next is in";
        }
        // The third frame has no successor to release it, so only the flush brings it out.
        ASSERT_TRUE(deinterlacer.flush(out));
        ASSERT_EQ(out.size(), 3U);
        for (int i = 0; i < 3; ++i) {
            // One frame comes out for each that goes in, not one per field, and the times stay 0,
            // 3600 and 7200.
            EXPECT_EQ(out[i]->pts, 3600 * i);
            const double combs = combing(frames::toImage(*out[i]), i);
            if (order < 0)
                EXPECT_GT(combs, 150) << "a progressive frame passes through";
            else
                EXPECT_LT(combs, 60);
        }
    }
}

TEST(PictureUpright, ThumbnailsKeepTheDisplayShape)
{
    av::FramePtr frame = frames::fromImage(frames::packed({360, 576}, false, Qt::red, Qt::blue));
    // The frame is 720 × 576. With square pixels a width of 400 gives 400 × 576 / 720 = 320 rows;
    // a pixel shape of 64:45 makes the picture 16:9, so 225 rows.
    EXPECT_EQ(picture::toImage(*frame, {400, 400}).size(), QSize(400, 320));
    EXPECT_EQ(picture::toImage(*frame, {400, 400}, {64, 45}).size(), QSize(400, 225));
    // Now the frame's own pixel shape counts: 720 × 16 / 15 = 768 columns for 576 rows. The 0/1
    // passed further down leaves it in force, as the turned size of 576 × 768 shows.
    frame->sample_aspect_ratio = {16, 15};
    const QImage image = picture::toImage(*frame, {768, 768});
    EXPECT_EQ(image.size(), QSize(768, 576));
    EXPECT_TRUE(frames::near(frames::mean(image, {0, 0, 384, 576}, 4), Qt::red, 8));
    // Turned upright: the left eye (red) goes on top.
    const QImage upright = picture::toImage(*frame, {576, 768}, {0, 1}, 90);
    EXPECT_EQ(upright.size(), QSize(576, 768));
    EXPECT_TRUE(frames::near(frames::mean(upright, {0, 0, 576, 384}, 4), Qt::red, 8));
}

TEST(PictureUpright, AFrameThatNothingChangesPassesThroughUncopied)
{
    const av::FramePtr frame = frames::fromImage(frames::textured({320, 180}), AV_PIX_FMT_YUV420P, AVCOL_SPC_SMPTE170M);
    picture::Pipeline pipeline({{320, 180}, 0, {1, 1}}, {}, {{320, 180}, {}, AV_PIX_FMT_YUV420P}, 2);
    av::FramePtr out = pipeline.process(*frame);
    ASSERT_TRUE(out);
    // The same address means that the output shares the source's pixels, so writing to one would
    // change the other. This needs empty edits and a target with the source's size and format.
    EXPECT_EQ(out->data[0], frame->data[0]);
    // Anything to do, and it is a new picture.
    picture::Edits edits;
    edits.effect.brightness = 10;
    pipeline.setEdits(edits);
    out = pipeline.process(*frame);
    EXPECT_NE(out->data[0], frame->data[0]);
}

TEST(PictureUpright, AnyDecodedFormatComesOutInTheTargetFormat)
{
    const QImage image = frames::packed({80, 90}, false, QColor(200, 60, 40), QColor(40, 90, 210));
    for (const AVPixelFormat format : {AV_PIX_FMT_YUV420P, AV_PIX_FMT_NV12, AV_PIX_FMT_YUV422P10LE, AV_PIX_FMT_YUVJ444P,
                                       AV_PIX_FMT_RGB24, AV_PIX_FMT_BGRA, AV_PIX_FMT_PAL8}) {
        SCOPED_TRACE(av_get_pix_fmt_name(format));
        // This format carries full-range samples, so the source is made with that range; the
        // limited one would shift its colours.
        const bool full = format == AV_PIX_FMT_YUVJ444P;
        av::FramePtr source;
        if (format == AV_PIX_FMT_PAL8) {
            // swscale makes no palettes: two entries, one for each eye.
            source = av::makeFrame();
            // av_frame_get_buffer works out the planes from format, width and height, so these are
            // set before it is called.
            source->format = format;
            source->width = 160;
            source->height = 90;
            ASSERT_EQ(av_frame_get_buffer(source.get(), 0), 0);
            // A PAL8 frame keeps one index per pixel in data[0] and its palette in data[1], as
            // 32-bit ARGB in native byte order. That is also how QRgb is laid out, so the values
            // go in unchanged.
            auto* palette = reinterpret_cast<std::uint32_t*>(source->data[1]);
            palette[0] = QColor(200, 60, 40).rgba();
            palette[1] = QColor(40, 90, 210).rgba();
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 160; ++x)
                    source->data[0][y * source->linesize[0] + x] = x < 80 ? 0 : 1;
        } else {
            source = frames::fromImage(image, format, AVCOL_SPC_BT709, full ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG);
        }
        ASSERT_TRUE(source);
        for (const AVPixelFormat target : {AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV422P, AV_PIX_FMT_RGB24}) {
            picture::Pipeline pipeline({{160, 90}, 0, {1, 1}},
                                       frames::stereoEdits(stereo::SideBySideHalf, stereo::SideBySide, true),
                                       {{80, 90}, {}, target}, 2);
            const av::FramePtr out = pipeline.process(*source);
            ASSERT_TRUE(out);
            EXPECT_EQ(out->format, target);
            const QImage got = frames::toImage(*out);
            // Swapped: the right eye on the left.
            EXPECT_TRUE(frames::near(frames::mean(got, {0, 0, 80, 90}), QColor(40, 90, 210), 10));
            EXPECT_TRUE(frames::near(frames::mean(got, {80, 0, 80, 90}), QColor(200, 60, 40), 10));
        }
    }
}

TEST(PictureUpright, OddSizesGiveAFrameAndNoFault)
{
    for (const QSize size : {QSize(1, 1), QSize(3, 5), QSize(161, 91)}) {
        // The texture is made at least 2 × 2 and then cut down, so that 1 × 1 is cut from a larger
        // picture.
        const av::FramePtr source =
            frames::fromImage(frames::textured(size.expandedTo({2, 2})).copy(QRect(QPoint(), size)));
        ASSERT_TRUE(source);
        for (const int output : {int(stereo::None), int(stereo::SideBySideHalf), int(stereo::RedCyanDubois),
                                 int(stereo::TopBottom), 7 /* no such format */}) {
            picture::Edits edits = frames::stereoEdits(stereo::None, output, false, 50);
            edits.cropOn = true;
            // For the 1 × 1 source this crop starts past the only pixel, and a frame must still
            // come out.
            edits.crop = {1, 1, 1, 1};
            edits.zoomMode = zoom::Medium;
            picture::Pipeline pipeline({size, 0, {1, 1}}, edits, {{33, 17}, {16, 9}, AV_PIX_FMT_YUV420P}, 3);
            const av::FramePtr out = pipeline.process(*source);
            ASSERT_TRUE(out) << size.width() << "x" << size.height() << " to " << output;
            // The expected size comes from the pipeline itself, so what is checked is that it
            // reports the size it really delivers, even for the unknown output 7.
            EXPECT_EQ(QSize(out->width, out->height), pipeline.frameSize());
        }
    }
}
