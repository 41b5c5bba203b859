#pragma once

/// What the crop editor keeps beside the crop rectangle of an input record.
class FfCropHelper {
public:
    bool keepAspectRatio = true;
    int aspectRatioMode = 0; ///< The editor's aspect choice.
};
