#pragma once

#include <QSplashScreen>

class QLabel;

/// The start-up picture, with a progress message at its lower left and the version at its lower right.
class ZySplashScreen : public QSplashScreen {
    Q_OBJECT

public:
    ZySplashScreen();

    void setBackgroundImage(const QString& path);
    /// Both take rich text.
    void showMessage(const QString& text);
    void showVersion(const QString& text);

    /// Colours that read well on the picture.
    QString MessageColor() const { return "#aab4c2"; }
    QString VersionColor() const { return "#e8edf4"; }

private:
    QLabel* m_message;
    QLabel* m_version;
};
