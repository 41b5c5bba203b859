/*
 * Connects one sound object to two sets of mute buttons and sliders, then changes it from either
 * set and from code. Each change must show in both sets.
 */
#include "raziredu/ZyPreviewSound.h"

#include "raziredu/ZySlider.h"

#include <QToolButton>

TEST(PreviewSound, BothSetsShowTheSameAndMutingSilences)
{
    QWidget form, bar;
    auto* mute = new QToolButton(&form);
    auto* unmute = new QToolButton(&form);
    auto* slider = new ZySlider(Qt::Horizontal, &form);
    auto* barMute = new QToolButton(&bar);
    auto* barUnmute = new QToolButton(&bar);
    auto* barSlider = new ZySlider(Qt::Horizontal, &bar);
    slider->setRange(0, 100);
    slider->setValue(50);
    ZyPreviewSound sound(mute, unmute, slider, nullptr);
    sound.mirror(barMute, barUnmute, barSlider);
    QSignalSpy changed(&sound, &ZyPreviewSound::changed);
    form.show();
    bar.show();

    // Half of 256 is 128.
    EXPECT_EQ(sound.scaled(256), 128);
    barSlider->setValue(25);
    EXPECT_EQ(slider->value(), 25);
    EXPECT_EQ(slider->toolTip(), "25%");
    // Moving one slider moves the other as well, yet it counts as a single change.
    EXPECT_EQ(changed.size(), 1);

    barMute->click();
    EXPECT_FALSE(sound.isSoundOn());
    EXPECT_EQ(sound.scaled(256), 0);
    for (auto [shown, hidden] : {std::pair{unmute, mute}, std::pair{barUnmute, barMute}}) {
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(hidden->isVisible());
    }
    EXPECT_FALSE(slider->isEnabled());
    sound.set(true, 80);
    EXPECT_EQ(barSlider->value(), 80);
    EXPECT_TRUE(barSlider->isEnabled());
    // 80% of 512 is 409.6, and the fraction is cut off.
    EXPECT_EQ(sound.scaled(512), 409);
}
