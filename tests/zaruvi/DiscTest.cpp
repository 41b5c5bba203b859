#include "support/Discs.h"
#include "support/Support.h"

#include <QDir>

TEST(DiscFixtures, AreMade)
{
    const QString dvd = test::makeDvdFolder();
    EXPECT_TRUE(QFileInfo::exists(dvd + "/VIDEO_TS/VTS_02_0.IFO"));
    const QString bluray = test::makeBlurayFolder();
    EXPECT_TRUE(QFileInfo::exists(bluray + "/BDMV/PLAYLIST/00001.mpls"));
}
