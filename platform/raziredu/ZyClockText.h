#pragma once

#include <QString>
#include <QTime>

/// A position or length in whole seconds as the previews' time labels show it: "hh:mm:ss" on a clock of one day.
inline QString zyClockText(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString("hh:mm:ss");
}
