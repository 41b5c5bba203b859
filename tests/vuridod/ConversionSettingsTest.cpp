/*
 * Checks how a bit mask of processors becomes the list handed to the desktop, using a fake desktop
 * that records the choice; an empty list means no restriction.
 */
#include "vuridod/dialogs/ConversionSettings.h"

#include "framework/ZyProductInfo.h"

#include "support/FakeDesktop.h"
#include "support/Support.h"

// The processor count is worked out once for the process, and each test runs in a process of its own.

TEST(ConversionSettings, ChoosingEveryProcessorOfTheMachineIsNoRestriction)
{
    test::FakeDesktop& desktop = test::desktop();
    desktop.processors = 4;
    // A marker no mask here produces, so finding it afterwards shows that the call chose nothing.
    const QList<int> untouched = {7};
    const auto chosen = [&](int mask) {
        desktop.chosenProcessors = untouched;
        applyProcessAffinity(mask);
        return desktop.chosenProcessors;
    };
    // Four processors set bits 0 to 3: 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(cpuAffinitySetting(), 15);
    EXPECT_EQ(chosen(15), QList<int>()) << "all of them";
    EXPECT_EQ(chosen(-1), QList<int>()) << "all of them, and more bits";
    EXPECT_EQ(chosen(5), QList<int>({0, 2}));
    // 0x11 sets bits 0 and 4, and one absent processor voids the whole mask.
    EXPECT_EQ(chosen(0x11), untouched) << "names a processor the machine lacks";
    EXPECT_EQ(convertThreadCount(), 4);
}

TEST(ConversionSettings, AProductProcessorCountBelowTheMachinesRestrictsToThoseProcessors)
{
    test::desktop().processors = 4;
    // Must precede the first count, which is then kept.
    ZyProductInfo::instance()->setExtendParam("ProcessorsCount", "2");
    EXPECT_EQ(processorCount(), 2);
    EXPECT_EQ(cpuAffinitySetting(), 3);
    applyProcessAffinity(cpuAffinitySetting());
    EXPECT_EQ(test::desktop().chosenProcessors, QList<int>({0, 1}));
    EXPECT_EQ(convertThreadCount(), 2);
    restoreProcessAffinity();
    EXPECT_EQ(test::desktop().chosenProcessors, QList<int>());
}
