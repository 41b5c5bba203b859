#pragma once

#include <QString>

/// What the machine's encoders can do.
class Zaruvi {
public:
    /// NVIDIA's H.264 encoder opens here.
    static bool isCUDASystemSupported();
    /// AMD's H.264 encoder opens here.
    static bool isATISystemSupported();
    /// The machine has an AMD graphics device, whether or not its encoder opens.
    static bool isATIHardwareSupported();
    /// An encoder of that name exists and opens.
    static bool isCPVideoCodecExist(const QString& codecName);
};
