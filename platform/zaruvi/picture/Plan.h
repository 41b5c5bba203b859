#pragma once

#include "zaruvi/picture/Pipeline.h"

#include <QRect>

#include <array>

namespace picture {

/// What keeps frames of one shape from giving a picture with a set of edits.
enum class Fault {
    None,
    EyeTooSmall,  ///< A split leaves an eye without pixels.
    CroppedAway,  ///< The crop leaves nothing of an eye.
    NothingShown, ///< Fitted into the target's eye, the picture is too thin to cover a pixel.
};

/// What the pipeline does with frames of one shape and one set of edits: worked out once, used for every frame until
/// either changes.
struct Plan {
    /// Where the stages start from and what they make.
    int input = stereo::None; ///< The source's layout as split; None when nothing is split.
    int output = stereo::None;
    bool fromTwoD = false; ///< The second eye is rendered from depth.
    bool swap = false;
    QSize frame;  ///< Of the output.
    QSize eye;    ///< Of the target's eye, before any squeeze.
    QSize source; ///< Of the upright source frame.

    /// Each source eye: the part of the upright source that is scaled (chroma aligned), and where it lands in the
    /// target eye. For a source that is not split only the first is used.
    std::array<QRect, 2> cut;
    std::array<QRect, 2> picture;

    /// Where the left and the right eye go: rectangles of the output frame, or, for the anaglyphs, the whole of a
    /// frame of their own.
    std::array<QRect, 2> canvas;
    /// The canvases that are filled (both, or one for the single eyes and for no 3D).
    std::array<bool, 2> used{};
    /// The picture rectangle of each canvas in its coordinates, chroma aligned.
    std::array<QRect, 2> placed;
    /// The first reason why an eye that is shown can't be made; the pipeline makes no frame then.
    Fault fault = Fault::None;

    static Plan make(const Edits& edits, const Target& target, QSize source, AVRational sampleAspect, int sourceShiftX,
                     int sourceShiftY, int workShiftX, int workShiftY);

    /// The fault of frames of `source` (as decoded, before they are turned upright) with these edits.
    static Fault faultOf(const Source& source, const Edits& edits, const Target& target);

    /// The source eye that canvas `canvas` shows; for a depth-rendered eye the one it is made from.
    int sourceEyeOf(int canvas) const { return fromTwoD || input == stereo::None ? 0 : canvas ^ int(swap); }
    /// For a 2D source made 3D: the canvas that holds the source picture, and the one rendered from it.
    int pictureCanvas() const { return swap ? 1 : 0; }
    int renderedCanvas() const { return swap ? 0 : 1; }
    bool anaglyph() const { return stereo::isAnaglyph(output); }
};

} // namespace picture
