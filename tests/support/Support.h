#pragma once

// Every test starts with a QApplication in the skin, an empty home folder of its own, a FakeDesktop and the shipped
// product parameters.

#include "support/Dialogs.h"
#include "support/FakeDesktop.h"
#include "support/Media.h"

#include <QString>
#include <QWidget>

#include <gmock/gmock.h>

#include <functional>

/// Lets GoogleTest print Qt's strings and geometry.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);

namespace test {

/// A path in the test's home folder. Its parent folders are created.
QString path(const QString& name = {});
/// Writes a file in the test's home folder and returns its path.
QString writeFile(const QString& name, const QByteArray& contents);
QByteArray readFile(const QString& path);

/// Runs the event loop until a condition holds. False after the time-out.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 60'000);

/// The descendant with an object name. A missing one ends the test.
template <class T = QWidget> T* child(const QObject& parent, const QString& name)
{
    if (T* found = parent.findChild<T*>(name))
        return found;
    throw std::runtime_error("no child named " + name.toStdString());
}

/// Clicks a button with the mouse. One that the user could not click fails the test.
void click(const QWidget& window, const QString& buttonName);

} // namespace test
