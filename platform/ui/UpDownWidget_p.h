// Internal to platform/ui (includes Qt): the up-down control, two arrow buttons beside its
// buddy edit; the Up and Down keys in the buddy act as the arrows.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform {

class UpDownWidget final : public QWidget {
 public:
  explicit UpDownWidget(QWidget* parent);

  /// The edit whose Up and Down keys step too.
  void SetBuddy(QWidget* buddy);
  QWidget* Buddy() const { return buddy_; }
  /// Called with +1 for the up arrow and -1 for the down arrow.
  void SetOnStep(std::function<void(int)> onStep) { onStep_ = std::move(onStep); }
  void Step(int direction);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> buddy_;
  std::function<void(int)> onStep_;
};

}  // namespace platform
