/*
 * Prints Qt values in test messages and gives tests files, waits and clicks. Files written here go
 * through path(), so folders in a name are created on the way. Waiting runs the event loop, so
 * that timers and queued signals can bring about the awaited condition.
 */
#include "support/Support.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QTest>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}

void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << " at " << rect.x() << ',' << rect.y();
}

namespace test {

QString path(const QString& name)
{
    const QString result = QDir::home().filePath(name);
    QDir().mkpath(QFileInfo(result).path());
    return result;
}

QString writeFile(const QString& name, const QByteArray& contents)
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()) << name.toStdString();
    return file.fileName();
}

QByteArray readFile(const QString& path)
{
    // A file that can't be opened reads as empty, so an empty result doesn't prove that the file
    // exists.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
#ifdef VURIDOD_TEST_WAIT_FACTOR
    timeoutMs *= VURIDOD_TEST_WAIT_FACTOR;
#endif
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so it is asked at least once, even with a
    // time-out of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(2);
    }
    return true;
}

void click(const QWidget& window, const QString& buttonName)
{
    auto* button = child<QAbstractButton>(window, buttonName);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << buttonName.toStdString() << " can't be clicked";
    // Near the left edge, because a stretched check box reacts only on its box and its text.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(std::min(8, button->width() / 2), button->height() / 2));
}

} // namespace test
