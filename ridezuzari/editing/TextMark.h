#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

/// A watermark text rendered as a picture with a transparent background, which the engine reads like any picture.
///
/// Both edit panels write their text watermark through here. The file is replaced by rename, so that the engine,
/// which reads it again whenever the watermark is set, never reads half of it.
namespace textmark {

/// Renders `text` into the PNG file `path`; false when it can't be written. `size` receives the picture's size.
bool render(const QString& text, const QFont& font, const QColor& colour, const QString& path, QSize& size);

} // namespace textmark
