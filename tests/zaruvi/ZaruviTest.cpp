#include "zaruvi/Zaruvi.h"

#include "support/Support.h"

TEST(Zaruvi, AnEncoderExistsWhenItOpens)
{
    EXPECT_TRUE(Zaruvi::isCPVideoCodecExist("libx264"));
    EXPECT_TRUE(Zaruvi::isCPVideoCodecExist("mpeg4"));
    EXPECT_FALSE(Zaruvi::isCPVideoCodecExist("nosuchencoder"));
    EXPECT_FALSE(Zaruvi::isCPVideoCodecExist("aac")) << "not a video encoder";
    // The hardware queries must answer (here, without the devices, no) rather than hang or crash.
    EXPECT_EQ(Zaruvi::isATISystemSupported(), Zaruvi::isATIHardwareSupported());
    Zaruvi::isCUDASystemSupported();
}
