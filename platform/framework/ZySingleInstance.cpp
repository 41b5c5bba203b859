/*
 * Decides at construction whether this process is the first copy for the user's data folder. The
 * holder of the lock listens on a local socket whose name comes from the lock's path; a later copy
 * connects to it and does nothing more. A connection carries no data: its arrival alone brings the
 * registered window forward.
 */
#include "framework/ZySingleInstance.h"

#include "framework/ZyResourceMgr.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

namespace {

constexpr int ConnectTimeoutMs = 2000;

std::unique_ptr<ZySingleInstance> guard;

QString lockPath()
{
    return ZyResourceMgr::instance()->productDataDir() + "/instance.lock";
}

/// Socket names must be short, so the user's folder goes in as a hash.
QString socketName()
{
    return "vuridod-" + QCryptographicHash::hash(lockPath().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

ZySingleInstance* ZySingleInstance::instance()
{
    if (!guard)
        guard = std::make_unique<ZySingleInstance>();
    return guard.get();
}

void ZySingleInstance::release()
{
    guard.reset();
}

ZySingleInstance::ZySingleInstance() : m_lock(lockPath())
{
    // With 0 a lock never goes stale by age, however long the program runs; only the death of its
    // process frees it.
    m_lock.setStaleLockTime(0);
    // A lock that can't be written at all is no reason not to run.
    m_first = m_lock.tryLock() || m_lock.error() != QLockFile::LockFailedError;
    if (!m_first) {
        QLocalSocket socket;
        socket.connectToServer(socketName());
        socket.waitForConnected(ConnectTimeoutMs);
        return;
    }

    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A crash leaves the socket's file behind, and listen() would then fail because the name is
    // taken.
    QLocalServer::removeServer(socketName());
    server->listen(socketName());
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        delete server->nextPendingConnection();
        bringWindowForward();
    });
}

void ZySingleInstance::bringWindowForward()
{
    if (!m_window)
        return;
    // Clears only the minimized flag, so a maximized window comes back maximized.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
}
