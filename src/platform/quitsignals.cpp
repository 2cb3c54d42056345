#include "platform/quitsignals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>

namespace velu {

namespace {

int gPipe[2] = {-1, -1};

// A dialog that waits for its answer ("Sprache", "Warnung") would keep the program running
// behind the closed window: each open one is answered with its cancel.
void CancelOpenDialogs() {
  QList<QPointer<QDialog>> open;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->isModal()) open << d;
  for (const QPointer<QDialog>& d : open)
    if (d) d->reject();
}

// Only async-signal-safe work here: one byte into the pipe, read on the GUI thread.
void OnSignal(int) {
  const char b = 1;
  [[maybe_unused]] ssize_t n = ::write(gPipe[1], &b, 1);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gPipe) != 0) return;
  ::fcntl(gPipe[1], F_SETFL, O_NONBLOCK);
  notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char buf[16];
    [[maybe_unused]] ssize_t n = ::read(gPipe[0], buf, sizeof buf);
    CancelOpenDialogs();
    if (onQuit_) onQuit_();
  });
  struct sigaction sa = {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

QuitSignals::~QuitSignals() {
  struct sigaction sa = {};
  sa.sa_handler = SIG_DFL;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
  if (gPipe[0] >= 0) ::close(gPipe[0]);
  if (gPipe[1] >= 0) ::close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

}  // namespace velu
