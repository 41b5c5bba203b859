/*
 * Carries out the desktop requests through D-Bus, the kernel's scheduling calls and the mount
 * table. The constructor records the processors the program may use, and later processor numbers
 * are indexes into that record. Discs are found by listing the mounted volumes on each request and
 * comparing them with those remembered. Watching for volumes is separate: a notifier on the mount
 * table triggers a recount of its lines, and a changed count becomes volumesChanged().
 */
#include "framework/desktop/LinuxDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QStorageInfo>
#include <QUrl>

#include <sched.h>
#include <unistd.h>

namespace {

constexpr int FileManagerTimeoutMs = 5000;

} // namespace

LinuxDesktop::LinuxDesktop()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Must be read before setProcessors() narrows the mask, since this list is what an empty
    // selection restores.
    sched_getaffinity(getpid(), sizeof allowed, &allowed);
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(processor, &allowed))
            m_startProcessors.append(processor);
    }
}

bool LinuxDesktop::shutDown()
{
    auto call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                               "org.freedesktop.login1.Manager", "PowerOff");
    call << false; // Don't ask for a password: nobody is there to answer.
    return QDBusConnection::systemBus().call(call).type() == QDBusMessage::ReplyMessage;
}

void LinuxDesktop::revealFile(const QString& path)
{
    // A file that no longer exists can't be selected, so its folder is opened instead, as it is
    // when no file manager answers the call in time.
    if (QFileInfo::exists(path)) {
        auto call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                   "org.freedesktop.FileManager1", "ShowItems");
        call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, FileManagerTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void LinuxDesktop::setProcessors(const QList<int>& processors)
{
    cpu_set_t wanted;
    CPU_ZERO(&wanted);
    // The caller's numbers are positions in m_startProcessors, not the kernel's numbers. If the
    // program started on 4, 5, 6 and 7, a list of 0 and 2 sets 4 and 6. Numbers outside the range
    // are ignored.
    for (int i = 0; i < processorCount(); ++i) {
        if (processors.isEmpty() || processors.contains(i))
            CPU_SET(m_startProcessors[i], &wanted);
    }
    // Affinity belongs to threads here, not to the process. New threads inherit it.
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        sched_setaffinity(thread.toInt(), sizeof wanted, &wanted);
}

std::optional<Desktop::Volume> LinuxDesktop::volumeOf(const QString& folder) const
{
    const QStorageInfo storage(folder);
    // Some network file systems report no size at all.
    if (!storage.isValid() || !storage.isReady() || storage.bytesTotal() <= 0)
        return std::nullopt;
    return Volume{storage.rootPath(), storage.bytesAvailable()};
}

QList<Desktop::OpticalDrive> LinuxDesktop::opticalDrives() const
{
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();

    const QMutexLocker locker(&m_drivesMutex);
    // Every known disc is first taken as removed; the loop below then enters the mounted ones
    // anew, with `mounted` back at its default of true. What stays false is a disc that has gone.
    for (OpticalDrive& drive : m_drives)
        drive.mounted = false;
    for (const QStorageInfo& volume : volumes) {
        if (volume.fileSystemType() == "iso9660" || volume.fileSystemType() == "udf")
            m_drives[volume.rootPath()] = {volume.rootPath(), volume.name()};
        else
            m_drives.remove(volume.rootPath());
    }
    return m_drives.values();
}

void LinuxDesktop::setWatchingVolumes(bool watching)
{
    // The notifier watches the file's descriptor, so it has to go before the file is closed.
    m_mountWatch.reset();
    m_mountTable.close();
    if (!watching || !m_mountTable.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;

    // The starting count must be taken before the first notification, which compares against it.
    m_mountCount = countMounts();
    // The kernel marks a change of the mount table as an exceptional condition on this file.
    m_mountWatch = std::make_unique<QSocketNotifier>(m_mountTable.handle(), QSocketNotifier::Exception);
    connect(m_mountWatch.get(), &QSocketNotifier::activated, this, &LinuxDesktop::onMountTableChanged);
}

void LinuxDesktop::onMountTableChanged()
{
    // Only the number of mounts is compared: going from 30 to 31 reports an arrival, 31 to 30 a
    // removal. A change that leaves the number as it was, such as a remount with other options,
    // reports nothing.
    const qsizetype before = std::exchange(m_mountCount, countMounts());
    if (m_mountCount != before)
        emit volumesChanged(m_mountCount > before);
}

qsizetype LinuxDesktop::countMounts()
{
    // Each mount is one line of the table, so counting line ends counts mounts. Reading starts
    // from the top each time because the file stays open between counts.
    m_mountTable.seek(0);
    return m_mountTable.readAll().count('\n');
}
