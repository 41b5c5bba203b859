#pragma once

#include "zaruvi/picture/Planes.h"
#include "zaruvi/picture/SliceRunner.h"

#include <vector>

namespace picture {

/// Makes the second eye of a 2D picture by depth-image-based rendering.
///
/// The depth comes from one cue that holds up in practice: lower in the picture is nearer. That ramp is smoothed
/// along the picture's own edges, so that an object holds together at about one depth rather than being sheared by
/// the ramp. The map is worked out on a small copy of the picture, follows the scene slowly so that it doesn't
/// flicker, and starts afresh at a cut. The view is then warped by the parallax of each pixel with sub-pixel accuracy.
/// Backward mapping leaves no holes, and only the picture itself is warped, so letterbox bars stay straight.
class DepthRenderer {
public:
    /// The depth map's width in cells at most.
    static constexpr int MapWidth = 96;

    /// Renders into `view` the other eye of `picture` (same size): parallax `span` pixels from farthest to nearest,
    /// mostly behind the screen, near things further left. The first eye is `picture` itself.
    void render(const Planes& picture, const Planes& view, double span, SliceRunner& runner);
    /// Forgets the scene, so that the next picture is taken as a new one.
    void reset();

    /// The parallax in pixels that a depth gets: positive is behind the screen.
    static double parallax(double depth, double span) { return span * (0.75 - depth); }

private:
    void estimate(const Planes& picture);
    void warpPlane(const Planes& from, const Planes& to, int plane, double span, SliceRunner& runner) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<float> m_luma;  ///< The small picture the map was made from.
    std::vector<float> m_depth; ///< The map, 0 far to 1 near, by rows; steady over time.
};

} // namespace picture
