#include "platform/desktop/quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <sys/eventfd.h>

#include <csignal>

namespace kivo {
namespace {

// A signal handler may do next to nothing, so it only wakes the event loop through this.
int quitRequests = -1;

void requestQuit(int /*signal*/) {
    eventfd_write(quitRequests, 1);
}

} // namespace

void quitOnSignal() {
    quitRequests = eventfd(0, EFD_CLOEXEC);
    if (quitRequests < 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(quitRequests, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });

    struct sigaction action {};
    action.sa_handler = requestQuit;
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // What the game was started to ignore, as by nohup, stays ignored.
        if (std::signal(signal, SIG_IGN) != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}

} // namespace kivo
