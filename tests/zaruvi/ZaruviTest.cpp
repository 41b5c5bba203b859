#include "zaruvi/Zaruvi.h"

#include "support/Support.h"

TEST(Zaruvi, AnEncoderExistsWhenItOpens)
{
    EXPECT_TRUE(Zaruvi::isCPVideoCodecExist("libx264"));
    EXPECT_TRUE(Zaruvi::isCPVideoCodecExist("mpeg4"));
    EXPECT_FALSE(Zaruvi::isCPVideoCodecExist("nosuchencoder"));
    EXPECT_FALSE(Zaruvi::isCPVideoCodecExist("aac")) << "not a video encoder";
    // The hardware queries must answer rather than hang or crash; AMD's encoder opens only on AMD hardware.
    EXPECT_TRUE(!Zaruvi::isATISystemSupported() || Zaruvi::isATIHardwareSupported());
    Zaruvi::isCUDASystemSupported();
}
