#include "zaruvi/picture/Plan.h"

#include "zaruvi/picture/Layout.h"

namespace picture {

Plan Plan::make(const Edits& edits, const Target& target, QSize source, AVRational sampleAspect, int sourceShiftX,
                int sourceShiftY, int workShiftX, int workShiftY)
{
    Plan plan;
    const AVVideo3D& v3d = edits.video3D;
    // A code that names no output format is taken as none, rather than as a layout half made.
    const int output = v3d.outputType;
    const bool known = stereo::isPacked(output) || stereo::isAnaglyph(output) || stereo::isSingleEye(output);
    plan.output = known ? output : stereo::None;
    // With no 3D output the source stays whole, whatever its layout.
    plan.input = plan.output != stereo::None && stereo::isPacked(v3d.inputType) ? v3d.inputType : stereo::None;
    plan.fromTwoD = plan.input == stereo::None && plan.output != stereo::None && !stereo::isSingleEye(plan.output);
    plan.swap = v3d.switchLR != 0 && plan.output != stereo::None;
    plan.eye = target.eye;
    plan.frame = stereo::frameSize(target.eye, plan.output);
    plan.source = source;

    const double sar = sampleAspect.num > 0 && sampleAspect.den > 0 ? av_q2d(sampleAspect) : 1.0;
    const double frameAspect = source.width() * sar / source.height();
    const QRect crop = edits.cropOn ? layout::clampCrop(edits.crop, source) : QRect(QPoint(), source);
    const std::array<QRect, 2> eyes = layout::eyesOf(source, plan.input);
    // The stated aspect is that of one eye of a split source; a whole frame keeps its own.
    const QSize stated = plan.input != stereo::None ? QSize(v3d.inputAspectNum, v3d.inputAspectDen) : QSize();
    const double eyeAspect = layout::eyeAspect(stated, frameAspect, plan.input);
    const QRect bounds(QPoint(), source);
    std::array<Fault, 2> faults{};
    for (int e = 0; e < 2; ++e) {
        const QRect kept = layout::cropOfEye(crop, source, eyes[e], plan.input);
        const double aspect =
            eyeAspect * (double(kept.width()) / eyes[e].width()) / (double(kept.height()) / eyes[e].height());
        const layout::Fit fit = layout::fit(kept, aspect, target.eye, target.aspect, edits.zoomMode);
        plan.cut[e] = layout::aligned(fit.source, sourceShiftX, sourceShiftY, eyes[e].intersected(bounds));
        plan.picture[e] = fit.picture;
        faults[e] = eyes[e].isEmpty()                               ? Fault::EyeTooSmall
                    : kept.isEmpty()                                ? Fault::CroppedAway
                    : fit.source.isEmpty() || fit.picture.isEmpty() ? Fault::NothingShown
                                                                    : Fault::None;
    }

    if (plan.anaglyph()) {
        plan.canvas = {QRect(QPoint(), target.eye), QRect(QPoint(), target.eye)};
        plan.used = {true, true};
    } else {
        plan.canvas = layout::canvasesOf(plan.frame, plan.output, workShiftX, workShiftY);
        if (plan.output == stereo::RightEye)
            plan.used = {false, true};
        else if (plan.output == stereo::None || plan.output == stereo::LeftEye)
            plan.used = {true, false};
        else
            plan.used = {true, true};
    }
    for (int c = 0; c < 2; ++c) {
        const QRect canvas(QPoint(), plan.canvas[c].size());
        const QRect picture = layout::toCanvas(plan.picture[plan.sourceEyeOf(c)], target.eye, canvas);
        plan.placed[c] = layout::aligned(picture, workShiftX, workShiftY, canvas);
    }
    for (int c = 1; c >= 0; --c) {
        if (plan.used[c] && faults[plan.sourceEyeOf(c)] != Fault::None)
            plan.fault = faults[plan.sourceEyeOf(c)];
    }
    if (plan.fromTwoD) {
        // The rendered eye has the same picture rectangle as the one it comes from.
        const QRect shared = plan.placed[0].intersected(QRect(QPoint(), plan.canvas[1].size()));
        plan.placed = {shared, shared};
    }
    return plan;
}

Fault Plan::faultOf(const Source& source, const Edits& edits, const Target& target)
{
    // Chroma alignment only ever widens a rectangle, so it changes nothing of what is empty.
    const QSize upright = source.rotation % 180 ? source.size.transposed() : source.size;
    return make(edits, target, upright, source.sampleAspect, 0, 0, 0, 0).fault;
}

} // namespace picture
