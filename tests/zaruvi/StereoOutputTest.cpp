// Every 3D output, end to end: a source whose eyes differ goes through the converter, and the decoded file shows each
// eye where the layout puts it, or mixed into the channels that its anaglyph gives it.

#include "Engine.h"

#include "support/Support.h"

namespace {

constexpr QSize Eye{160, 120};
const QColor Left(255, 0, 0);
const QColor Right(0, 0, 255);

/// Rec. 601 luma of the two eyes' colours, as the monochrome and half-colour anaglyphs use it.
constexpr int LeftLuma = 76;  // 0.299 × 255
constexpr int RightLuma = 29; // 0.114 × 255

/// Where to look in the decoded frame, and what to find there.
struct Spot {
    QPointF at; ///< As fractions of the frame.
    QColor colour;
};

struct Case {
    int outputType;
    QSize frame;
    QList<Spot> spots; ///< Without swap.
};

QList<Case> cases()
{
    const auto whole = [](const QColor& colour) { return QList<Spot>{{{0.5, 0.5}, colour}}; };
    const auto sideBySide = [](const QColor& a, const QColor& b) {
        return QList<Spot>{{{0.25, 0.5}, a}, {{0.75, 0.5}, b}};
    };
    const auto topBottom = [](const QColor& a, const QColor& b) {
        return QList<Spot>{{{0.5, 0.25}, a}, {{0.5, 0.75}, b}};
    };
    return {
        {stereo::SideBySide, {320, 120}, sideBySide(Left, Right)},
        {stereo::SideBySideHalf, Eye, sideBySide(Left, Right)},
        {stereo::TopBottom, {160, 240}, topBottom(Left, Right)},
        {stereo::TopBottomHalf, Eye, topBottom(Left, Right)},
        {stereo::RedCyanGray, Eye, whole(QColor(LeftLuma, RightLuma, RightLuma))},
        {stereo::RedCyanHalf, Eye, whole(QColor(LeftLuma, 0, 255))},
        {stereo::RedCyanColor, Eye, whole(QColor(255, 0, 255))},
        // Dubois in linear light: red 0.437 - 0.007 = 0.43, which the sRGB curve shows as 175; blue clips at 1.
        {stereo::RedCyanDubois, Eye, whole(QColor(175, 0, 255))},
        {stereo::GreenMagentaGray, Eye, whole(QColor(RightLuma, LeftLuma, RightLuma))},
        {stereo::GreenMagentaHalf, Eye, whole(QColor(0, LeftLuma, 255))},
        {stereo::GreenMagentaColor, Eye, whole(QColor(0, 0, 255))},
        {stereo::AmberBlueGray, Eye, whole(QColor(LeftLuma, LeftLuma, RightLuma))},
        {stereo::AmberBlueHalf, Eye, whole(QColor(255, 0, RightLuma))},
        {stereo::AmberBlueColor, Eye, whole(QColor(255, 0, 255))},
        {stereo::LeftEye, Eye, whole(Left)},
        {stereo::RightEye, Eye, whole(Right)},
    };
}

} // namespace

TEST(StereoOutputs, EachPutsTheRightEyeInTheRightPlaceWithAndWithoutSwap)
{
    const QString source = test::makeClip(
        "sbs.mp4", {.seconds = 1, .video = test::sideBySide("red", "blue", Eye), .options = {"-crf", "1"}});
    // Swapping the eyes of a source whose eyes are red and blue gives what a blue-and-red source gives.
    const QString swapped = test::makeClip(
        "swapped.mp4", {.seconds = 1, .video = test::sideBySide("blue", "red", Eye), .options = {"-crf", "1"}});
    for (const Case& c : cases()) {
        for (const bool swap : {false, true}) {
            const QString name = QString("out-%1-%2.mp4").arg(c.outputType).arg(swap);
            CIInput input = test::loadedInput(source);
            input.video3D.inputType = stereo::SideBySideHalf;
            input.video3D.outputType = c.outputType;
            input.video3D.depth = 5;
            input.video3D.switchLR = swap;
            input.partMask |= CIInput::Video3DPart;
            COOutput output = test::outputFor(name, Eye);
            output.videoBitrate = 4'000'000;
            ASSERT_FALSE(test::convert(output, {input}).failed) << c.outputType;

            const QImage frame = test::frameAt(test::path(name), 0.5);
            EXPECT_EQ(frame.size(), c.frame) << c.outputType;
            // What swap should give: the same layout made from the source with its eyes exchanged.
            QList<Spot> expected = c.spots;
            if (swap) {
                const QString reference = QString("ref-%1.mp4").arg(c.outputType);
                CIInput plain = test::loadedInput(swapped);
                plain.video3D = input.video3D;
                plain.video3D.switchLR = 0;
                plain.partMask = input.partMask;
                ASSERT_FALSE(test::convert(test::outputFor(reference, Eye), {plain}).failed);
                const QImage referenceFrame = test::frameAt(test::path(reference), 0.5);
                for (Spot& spot : expected)
                    spot.colour =
                        referenceFrame.pixelColor(int(spot.at.x() * frame.width()), int(spot.at.y() * frame.height()));
            }
            for (const Spot& spot : expected) {
                const QPoint at(int(spot.at.x() * frame.width()), int(spot.at.y() * frame.height()));
                EXPECT_LE(test::distance(frame.pixelColor(at), spot.colour), 16)
                    << "output " << c.outputType << (swap ? " swapped" : "") << " at " << at.x() << "," << at.y()
                    << ": " << frame.pixelColor(at).name().toStdString() << " instead of "
                    << spot.colour.name().toStdString();
            }
        }
    }
}
