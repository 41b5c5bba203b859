/*
 * Gives one transport two sets of buttons, and checks that each state it is told to show appears
 * in both.
 */
#include "raziredu/ZyPreviewTransport.h"

#include <QToolButton>

TEST(PreviewTransport, ButtonsFollowTheStateInEverySet)
{
    struct Set {
        QWidget form;
        QToolButton* play = new QToolButton(&form);
        QToolButton* pause = new QToolButton(&form);
        QToolButton* step = new QToolButton(&form);
        QToolButton* stop = new QToolButton(&form);
        QToolButton* section = new QToolButton(&form);
    } first, second;
    ZyPreviewTransport transport;
    for (Set* set : {&first, &second}) {
        transport.add({set->play, set->pause, set->step, set->stop, set->section});
        set->form.show();
    }
    struct Case {
        bool running, playing, canStep;
        bool playShown, stepOn, stopOn, sectionOn;
    };
    // Running and playing, running but paused, and not running. Step is off in the last case
    // although stepping is possible, since nothing runs; section is on except while playing.
    for (const Case& c :
         {Case{true, true, true, false, true, true, false}, Case{true, false, false, true, false, true, true},
          Case{false, false, true, true, false, false, true}}) {
        transport.show(c.running, c.playing, c.canStep);
        for (Set* set : {&first, &second}) {
            EXPECT_EQ(set->play->isVisible(), c.playShown);
            EXPECT_EQ(set->pause->isVisible(), !c.playShown);
            EXPECT_EQ(set->step->isEnabled(), c.stepOn);
            EXPECT_EQ(set->stop->isEnabled(), c.stopOn);
            EXPECT_EQ(set->section->isEnabled(), c.sectionOn);
        }
    }
    // A preview that waits at its first picture steps before it runs.
    ZyPreviewTransport ready(true);
    // The section button is left out, as a set may do without it. The state is the third case from
    // above, but built with true the transport now allows the step.
    ready.add({first.play, first.pause, first.step, first.stop});
    ready.show(false, false, true);
    EXPECT_TRUE(first.step->isEnabled());
}
