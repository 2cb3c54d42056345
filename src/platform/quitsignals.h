#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>

namespace velu {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) into a call on the
// GUI thread, so the program closes as "Exit" does and saves what the session gathered. A
// dialog waiting for an answer is cancelled first.
class QuitSignals : public QObject {
  Q_OBJECT
 public:
  explicit QuitSignals(std::function<void()> onQuit);
  ~QuitSignals() override;

 private:
  std::function<void()> onQuit_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace velu
