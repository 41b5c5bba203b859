#pragma once

#include "framework/desktop/Desktop.h"

#include <QFile>
#include <QMap>
#include <QMutex>
#include <QSocketNotifier>

#include <memory>

/// The desktop of a Linux system with the freedesktop.org services.
class LinuxDesktop : public Desktop {
public:
    LinuxDesktop();

    bool shutDown() override;
    void revealFile(const QString& path) override;
    int processorCount() const override { return int(m_startProcessors.size()); }
    void setProcessors(const QList<int>& processors) override;
    std::optional<Volume> volumeOf(const QString& folder) const override;
    QList<OpticalDrive> opticalDrives() const override;
    void setWatchingVolumes(bool watching) override;

private:
    void onMountTableChanged();
    qsizetype countMounts();

    QList<int> m_startProcessors; ///< The kernel's numbers for them.

    mutable QMutex m_drivesMutex;
    mutable QMap<QString, OpticalDrive> m_drives; ///< Every disc seen so far. Guarded by m_drivesMutex.

    QFile m_mountTable{"/proc/self/mounts"};
    std::unique_ptr<QSocketNotifier> m_mountWatch;
    qsizetype m_mountCount = 0;
};
