#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QWidget>

/// Lets one copy of the program run for each user. A later copy asks the first to come forward.
///
/// A lock file decides who is first; it names its process, so one left by a crash doesn't count.
class ZySingleInstance : public QObject {
    Q_OBJECT

public:
    /// The first call claims the lock, or tells its holder.
    static ZySingleInstance* instance();
    static void release();

    ZySingleInstance();

    /// False when another copy runs.
    bool isAppRunnabled() const { return m_first; }
    /// The window that a later start brings forward.
    void setTopLevelWidget(QWidget* window) { m_window = window; }

private:
    void bringWindowForward();

    QLockFile m_lock;
    bool m_first = true;
    QPointer<QWidget> m_window;
};
