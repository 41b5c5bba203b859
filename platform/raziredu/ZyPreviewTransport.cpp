/*
 * Sets the buttons of each added set from the state the owner passes to show(); nothing is
 * remembered between calls, so a set added later stays as it is until the next show().
 */
#include "raziredu/ZyPreviewTransport.h"

#include <QAbstractButton>

void ZyPreviewTransport::add(const Buttons& buttons)
{
    m_sets.append(buttons);
}

void ZyPreviewTransport::show(bool running, bool playing, bool canStep)
{
    for (const Buttons& set : m_sets) {
        set.play->setVisible(!playing);
        set.pause->setVisible(playing);
        if (set.step)
            set.step->setEnabled(canStep && (running || m_stepsWhenIdle));
        set.stop->setEnabled(running);
        if (set.section)
            set.section->setEnabled(!playing);
        if (set.bar)
            set.bar->setEnabled(running);
    }
}
