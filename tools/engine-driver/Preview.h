#pragma once

#include <QStringList>

namespace driver {

/// Plays a source through the live preview at a render size and prints what it measured as `field=value` lines:
/// frames delivered while playing, the time to the first frame, until a changed setting shows, until a seek shows.
/// `arguments` is the URI followed by input fields, and `size=WxH` for the render size. Returns the exit code.
int measurePreview(const QStringList& arguments);

} // namespace driver
