#include "Frames.h"

#include "support/Support.h"

#include <array>
#include <cmath>

// Every output layout from a source whose eyes differ: the right size, and each eye where it belongs, with and
// without the swap.

namespace {

using frames::near;
using frames::text;

const QColor Left(200, 100, 50);
const QColor Right(40, 120, 220);

double luma601(QColor c)
{
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

/// The anaglyph of two flat eyes, from the definitions: which eye gives which channel, and what it gives.
QColor anaglyphOf(int format, QColor left, QColor right)
{
    if (format == stereo::RedCyanDubois) {
        const auto linear = [](int v) {
            const double c = v / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double l[3] = {linear(left.red()), linear(left.green()), linear(left.blue())};
        const double r[3] = {linear(right.red()), linear(right.green()), linear(right.blue())};
        const double L[3][3] = {{0.437, 0.449, 0.164}, {-0.062, -0.062, -0.024}, {-0.048, -0.050, -0.017}};
        const double R[3][3] = {{-0.011, -0.032, -0.007}, {0.377, 0.761, 0.009}, {-0.026, -0.093, 1.234}};
        int out[3];
        for (int k = 0; k < 3; ++k) {
            double v = 0;
            for (int c = 0; c < 3; ++c)
                v += L[k][c] * l[c] + R[k][c] * r[c];
            v = std::clamp(v, 0.0, 1.0);
            out[k] = int(std::lround(255 * (v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
        }
        return QColor(out[0], out[1], out[2]);
    }
    const int family = format >= stereo::AmberBlueGray ? 2 : format >= stereo::GreenMagentaGray ? 1 : 0;
    const int first[] = {stereo::RedCyanGray, stereo::GreenMagentaGray, stereo::AmberBlueGray};
    const int kind = format - first[family]; // monochrome, half colour, full colour
    const int leftGray = int(std::lround(luma601(left))), rightGray = int(std::lround(luma601(right)));
    const bool gray = kind == 0, half = kind == 1;
    switch (family) {
    case 0: // red left; cyan right
        return QColor(gray || half ? leftGray : left.red(), gray ? rightGray : right.green(),
                      gray ? rightGray : right.blue());
    case 1: // green left; magenta right
        return QColor(gray ? rightGray : right.red(), gray || half ? leftGray : left.green(),
                      gray ? rightGray : right.blue());
    default: // amber (red and green) left; blue right, the single channel
        return QColor(gray ? leftGray : left.red(), gray ? leftGray : left.green(),
                      gray || half ? rightGray : right.blue());
    }
}

struct Case {
    int output;
    QSize frame;               ///< For an eye of 160 × 90.
    std::array<QRect, 2> eyes; ///< Where the left and right eye land; empty for the anaglyphs.
};

const QSize Eye(160, 90);

const Case Cases[] = {
    {stereo::SideBySide, {320, 90}, {QRect(0, 0, 160, 90), QRect(160, 0, 160, 90)}},
    {stereo::SideBySideHalf, {160, 90}, {QRect(0, 0, 80, 90), QRect(80, 0, 80, 90)}},
    {stereo::TopBottom, {160, 180}, {QRect(0, 0, 160, 90), QRect(0, 90, 160, 90)}},
    {stereo::TopBottomHalf, {160, 90}, {QRect(0, 0, 160, 45), QRect(0, 46, 160, 44)}},
    {stereo::LeftEye, {160, 90}, {QRect(0, 0, 160, 90), QRect()}},
    {stereo::RightEye, {160, 90}, {QRect(), QRect(0, 0, 160, 90)}},
    {stereo::RedCyanGray, {160, 90}, {}},
    {stereo::RedCyanHalf, {160, 90}, {}},
    {stereo::RedCyanColor, {160, 90}, {}},
    {stereo::RedCyanDubois, {160, 90}, {}},
    {stereo::GreenMagentaGray, {160, 90}, {}},
    {stereo::GreenMagentaHalf, {160, 90}, {}},
    {stereo::GreenMagentaColor, {160, 90}, {}},
    {stereo::AmberBlueGray, {160, 90}, {}},
    {stereo::AmberBlueHalf, {160, 90}, {}},
    {stereo::AmberBlueColor, {160, 90}, {}},
};

} // namespace

TEST(PictureOutputs, EachLayoutPutsEachEyeInPlace)
{
    for (const int input : {stereo::SideBySideHalf, stereo::TopBottom}) {
        const bool topBottom = input == stereo::TopBottom;
        const QSize sourceEye = topBottom ? QSize(320, 180) : QSize(160, 180);
        const av::FramePtr source = frames::fromImage(frames::packed(sourceEye, topBottom, Left, Right));
        for (const Case& c : Cases) {
            for (const bool swap : {false, true}) {
                SCOPED_TRACE(testing::Message() << "input " << input << ", output " << c.output << ", swap " << swap);
                const QImage out = frames::processed(*source, frames::stereoEdits(input, c.output, swap), Eye);
                ASSERT_EQ(out.size(), c.frame);
                const QColor left = swap ? Right : Left, right = swap ? Left : Right;
                if (stereo::isAnaglyph(c.output)) {
                    const QColor expected = anaglyphOf(c.output, left, right);
                    const QColor got = frames::mean(out, out.rect());
                    EXPECT_TRUE(near(got, expected, 6)) << text(got) << " for " << text(expected);
                    continue;
                }
                for (int e = 0; e < 2; ++e) {
                    if (c.eyes[e].isEmpty())
                        continue;
                    const QColor got = frames::mean(out, c.eyes[e]);
                    EXPECT_TRUE(near(got, e ? right : left, 6)) << "eye " << e << ": " << text(got);
                }
            }
        }
    }
}

TEST(PictureOutputs, ASingleEyeOfA2DSourceIsTheSource)
{
    const av::FramePtr source = frames::fromImage(frames::packed({80, 90}, false, Left, Right));
    for (const int output : {stereo::LeftEye, stereo::RightEye}) {
        const QImage out = frames::processed(*source, frames::stereoEdits(stereo::None, output), Eye);
        ASSERT_EQ(out.size(), Eye);
        EXPECT_TRUE(near(frames::mean(out, QRect(0, 0, 80, 90)), Left, 6));
        EXPECT_TRUE(near(frames::mean(out, QRect(80, 0, 80, 90)), Right, 6));
    }
}

TEST(PictureOutputs, WithoutA3DOutputThePackedSourceStaysWhole)
{
    const av::FramePtr source = frames::fromImage(frames::packed({160, 90}, false, Left, Right));
    const QImage out = frames::processed(*source, frames::stereoEdits(stereo::SideBySide, stereo::None), Eye);
    ASSERT_EQ(out.size(), Eye);
    EXPECT_TRUE(near(frames::mean(out, QRect(0, 0, 80, 90)), Left, 6));
    EXPECT_TRUE(near(frames::mean(out, QRect(80, 0, 80, 90)), Right, 6));
}

TEST(PictureOutputs, AnAnaglyphOfEnlargedEyesLooksAsWhenEachEyeIsEnlargedFirst)
{
    // Eyes that are enlarged are mixed at their own size and enlarged once; a watermark that shows nothing makes the
    // pipeline enlarge each eye before mixing instead. On a picture with detail down to single pixels the two differ
    // only as much as enlarging (and filling in the chroma) before or after the mix does, a few steps of colour; an
    // eye out of place would differ by tens of steps.
    const av::FramePtr source = frames::fromImage(frames::textured({640, 360}, 7));
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const QString file = test::path("clear.png");
    ASSERT_TRUE(clear.save(file));
    // Eyes of half the width are mixed in 4:4:0 and those of half the height in 4:2:2, straight onto the output's
    // chroma.
    const std::pair<int, int> cases[] = {{stereo::SideBySideHalf, stereo::RedCyanDubois},
                                         {stereo::SideBySideHalf, stereo::RedCyanHalf},
                                         {stereo::TopBottomHalf, stereo::RedCyanDubois},
                                         {stereo::TopBottomHalf, stereo::GreenMagentaGray}};
    for (const auto& [input, output] : cases) {
        SCOPED_TRACE(testing::Message() << input << " to " << output);
        picture::Edits edits = frames::stereoEdits(input, output);
        const QImage once = frames::processed(*source, edits, {640, 360});
        edits.waterMarkOn = true;
        edits.waterMark = {PathHandle::fromUtf8(file.toUtf8()), 0, 0, 8, 8, 100};
        const QImage each = frames::processed(*source, edits, {640, 360});
        ASSERT_EQ(once.size(), each.size());
        double colour = 0, luma = 0;
        for (int y = 0; y < once.height(); ++y) {
            for (int x = 0; x < once.width(); ++x) {
                colour += test::distance(once.pixelColor(x, y), each.pixelColor(x, y));
                luma += std::abs(qGray(once.pixel(x, y)) - qGray(each.pixel(x, y)));
            }
        }
        const double pixels = once.width() * once.height();
        EXPECT_LT(luma / pixels, 2.0);
        EXPECT_LT(colour / pixels, 8.0);
    }
}

TEST(PictureOutputs, FramesStayWholeWhileTheirTakersHoldThem)
{
    // The pipeline uses the pixels of its frames again once nothing holds them; frames still held, those of an
    // earlier size and those that outlive the pipeline keep theirs.
    std::vector<av::FramePtr> held;
    std::vector<QImage> seen;
    {
        picture::Pipeline pipeline({{320, 180}, 0, {1, 1}},
                                   frames::stereoEdits(stereo::SideBySideHalf, stereo::RedCyanDubois),
                                   {{320, 180}, {}, AV_PIX_FMT_YUV420P}, 2);
        for (int i = 0; i < 6; ++i) {
            if (i == 3)
                pipeline.setEdits(frames::stereoEdits(stereo::SideBySideHalf, stereo::TopBottom));
            const av::FramePtr source = frames::fromImage(frames::textured({320, 180}, i + 1));
            held.push_back(pipeline.process(*source));
            ASSERT_TRUE(held.back());
            seen.push_back(frames::toImage(*held.back()));
        }
    }
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(frames::toImage(*held[i]), seen[i]) << "frame " << i;
}
