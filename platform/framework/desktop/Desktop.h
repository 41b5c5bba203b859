#pragma once

#include <QList>
#include <QObject>

#include <optional>

/// Everything that the program asks of the operating system. A test puts its own in its place.
class Desktop : public QObject {
    Q_OBJECT

public:
    struct OpticalDrive {
        QString mountPoint;
        QString label;
        bool mounted = true; ///< False for a disc that was seen earlier and has been taken out.
    };

    struct Volume {
        QString mountPoint;
        qint64 bytesAvailable = 0;
    };

    static Desktop& instance();
    /// Makes SIGINT and SIGTERM end every event loop of the application, with 128 plus the signal's number, as if it
    /// had been quit without asking: the program then ends in order, and a conversion that was running stops as Stop
    /// stops it, so that neither a temporary file nor half an output stays behind. Call once the application exists.
    static void endOnTerminationSignals();
    /// Gives SIGINT and SIGTERM their default actions again and stops asking the loops to end. True when a signal
    /// had come: every event loop but the application's own then still returns at once until the application's
    /// loop has run again. For a host program that goes on after its windows have ended, and for tests.
    static bool stopEndingOnTerminationSignals();
    /// Makes instance() return `desktop`, which stays the caller's. Null brings the real one back.
    static void replace(Desktop* desktop);

    /// Powers the computer off. False when that is refused.
    virtual bool shutDown() = 0;
    /// Shows a file in the file manager, selected where possible.
    virtual void revealFile(const QString& path) = 0;

    /// How many processors the program was allowed when it started.
    virtual int processorCount() const = 0;
    /// Keeps all threads on some of those processors, counted from 0. An empty list allows all of them again.
    virtual void setProcessors(const QList<int>& processors) = 0;

    /// The volume on which a folder lies; empty when its free space can't be read.
    virtual std::optional<Volume> volumeOf(const QString& folder) const = 0;
    /// Any thread may call this.
    virtual QList<OpticalDrive> opticalDrives() const = 0;
    /// Turns volumesChanged() on or off.
    virtual void setWatchingVolumes(bool watching) = 0;

signals:
    /// A volume was mounted (`arrived`) or unmounted.
    void volumesChanged(bool arrived);
};
