#include "framework/desktop/Desktop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

/// The handler may do next to nothing, so it writes the signal's number into a pipe that the event loop watches.
int signalPipe[2] = {-1, -1};
/// Watches the pipe's end; it belongs to the application.
QPointer<QSocketNotifier> watcher;
/// Whether a signal has come and the loops were told to end.
bool ending = false;

void onSignal(int number)
{
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void Desktop::endOnTerminationSignals()
{
    if (signalPipe[0] >= 0 || !QCoreApplication::instance() || pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    watcher = notifier;
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char byte = 0;
        int code = 0;
        while (read(signalPipe[0], &byte, 1) == 1)
            code = 128 + byte;
        if (!code || notifier->findChild<QTimer*>())
            return;
        ending = true;
        QCoreApplication::exit(code);
        // That ends only the loops that run now. While the program starts up none may run yet, and its main loop
        // would then run on; so the request is made again until the program ends.
        auto* again = new QTimer(notifier);
        QObject::connect(again, &QTimer::timeout, again, [code] { QCoreApplication::exit(code); });
        again->start(50);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Desktop::stopEndingOnTerminationSignals()
{
    if (signalPipe[0] < 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    delete watcher; // and with it the repeated request to end
    for (int& end : signalPipe) {
        close(end);
        end = -1;
    }
    return std::exchange(ending, false);
}
