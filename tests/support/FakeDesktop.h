#pragma once

#include "framework/desktop/Desktop.h"

#include <QUrl>

namespace test {

/// Stands in for the operating system during a test, and records what was asked of it.
class FakeDesktop : public Desktop {
    Q_OBJECT

public:
    FakeDesktop();
    ~FakeDesktop() override;

    bool shutDown() override
    {
        ++shutDownRequests;
        return allowsShutDown;
    }
    void revealFile(const QString& path) override { revealedFiles.append(path); }
    int processorCount() const override { return processors; }
    void setProcessors(const QList<int>& chosen) override { chosenProcessors = chosen; }
    std::optional<Volume> volumeOf(const QString&) const override { return volume; }
    QList<OpticalDrive> opticalDrives() const override { return drives; }
    void setWatchingVolumes(bool) override {}

    bool allowsShutDown = true;
    int processors = 4;
    std::optional<Volume> volume = Volume{"/", qint64(1) << 40};
    QList<OpticalDrive> drives;

    int shutDownRequests = 0;
    QStringList revealedFiles;
    QList<int> chosenProcessors;
    QList<QUrl> openedUrls; ///< What went to QDesktopServices::openUrl().

private slots:
    void openUrl(const QUrl& url) { openedUrls.append(url); }
};

/// The running test's desktop.
FakeDesktop& desktop();

} // namespace test
