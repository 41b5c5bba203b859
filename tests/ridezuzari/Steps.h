#pragma once

// Clips whose every second has a colour of its own, so that a converted frame tells which second of the source it
// came from, and a convert run as the progress dialog does it.

#include <QList>
#include <QString>

namespace fixture {

struct Tasks;

/// Four seconds: red, green, blue, yellow.
QString steppedClip(const QString& name);
/// The second of a stepped clip that a file shows at a time; -1 when it shows none of them.
int secondShown(const QString& file, double at);
/// The seconds shown in a file, one frame a second from 0.5 s.
QList<int> secondsShown(const QString& file);
/// Converts the checked tasks into `out`, expecting every output to succeed; returns the list's seconds.
double convertChecked(Tasks& tasks, const QString& out);

} // namespace fixture
