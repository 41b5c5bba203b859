/*
 * Lays two labels over the splash picture and loads that picture at the screen's real resolution.
 */
#include "framework/ZySplashScreen.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>

ZySplashScreen::ZySplashScreen() : m_message(new QLabel(this)), m_version(new QLabel(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 20, 14);
    row->addWidget(m_message, 1, Qt::AlignBottom);
    row->addWidget(m_version, 0, Qt::AlignBottom);
}

void ZySplashScreen::setBackgroundImage(const QString& path)
{
    QImageReader reader(path);
    // Scaling while reading keeps vector pictures sharp: at a ratio of 2, a 600x400 picture is
    // read as 1200x800 pixels, and setDevicePixelRatio() below makes it take up 600x400 again.
    reader.setScaledSize(reader.size() * devicePixelRatio());
    QPixmap picture = QPixmap::fromImageReader(&reader);
    picture.setDevicePixelRatio(devicePixelRatio());
    setPixmap(picture);
}

void ZySplashScreen::showMessage(const QString& text)
{
    m_message->setText(text);
}

void ZySplashScreen::showVersion(const QString& text)
{
    m_version->setText(text);
}
