// Internal to platform/ui (includes Qt): a look into the input that waits, without taking it.
//
// Qt hands window-system input straight to the windows, so the only way to see whether a key
// waits is to let Qt process what has arrived and keep the input back from the windows. The
// kept input stands in front of everything that arrives later and is handed to the windows,
// in the order it came, as soon as the program processes events again.
#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <memory>

namespace platform {

class InputHold final : public QObject {
 public:
  /// The one hold of the application; made, and put in front of every event, on first use.
  static InputHold& Instance();

  /// Whether a key press or release, or text from the input method, waits to be handled. Lets
  /// Qt process the input that has arrived and keeps it (and any painting asked for meanwhile)
  /// back; timers and socket notifiers do not run.
  bool KeyWaiting();

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  struct Held {
    QPointer<QObject> target;
    std::unique_ptr<QEvent> event;
  };

  InputHold();

  bool HasKey() const;
  void Keep(std::deque<Held>& into, QObject* target, QEvent* event);
  void PostHandOver();
  void HandOver();
  void RepostPainting();

  std::deque<Held> input_;     // in arrival order; handed over before anything newer
  std::deque<Held> painting_;  // asked for while looking; posted again afterwards
  bool looking_ = false;
  bool handOverPosted_ = false;
  const QEvent* handingOver_ = nullptr;  // the kept event now given back: let it pass
};

}  // namespace platform
