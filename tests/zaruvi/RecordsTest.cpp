/*
 * Checks the text fields, addresses and path handles that records are made of, mostly with letters
 * that take more than one byte.
 */
#include "zaruvi/Records.h"

#include "support/Support.h"

TEST(Records, BoundedCopyReportsACutAndStaysTerminated)
{
    COOutput output{};
    // 511 bytes and the terminator fill the field of 512 exactly.
    EXPECT_TRUE(record::setText(output.outputUri, QString(511, 'a')));
    // é takes two bytes in UTF-8, so 256 of them need 512 and leave no room for the terminator.
    EXPECT_FALSE(record::setText(output.outputUri, QString(256, u'é'))) << "the bound counts bytes, not letters";
    EXPECT_EQ(output.outputUri[511], 0);

    EXPECT_TRUE(record::setText(output.outputUri, "é"));
    // The rest of the longer earlier text must be cleared as well: 2 + 510 = 512.
    EXPECT_EQ(QByteArray(output.outputUri, 512), QByteArray("é") + QByteArray(510, 0));
}

TEST(Records, OnlyTheLeadingSchemeIsRemovedFromAPath)
{
    EXPECT_EQ(uri::toPath(uri::ofSource("/clips/ufile:a.mp4")), "/clips/ufile:a.mp4");
    EXPECT_EQ(uri::toPath(uri::ofSource(uri::ofDvdChapter("/disc %2", 3, 1))), "udvd:/disc %2/3:1");
}

TEST(Records, APathHandleOutlivesItsBytes)
{
    const PathHandle handle = PathHandle::fromUtf8(QByteArray("/marks/") + "ü.png");
    EXPECT_NE(PathHandle::fromUtf8("/marks/other.png"), handle);
    // Made from separate bytes, so equality goes by content.
    EXPECT_EQ(PathHandle::fromUtf8("/marks/ü.png"), handle);
    EXPECT_EQ(handle.path(), "/marks/ü.png");
    EXPECT_FALSE(PathHandle::fromUtf8({}));
    EXPECT_EQ(PathHandle{}.path(), "");
}
