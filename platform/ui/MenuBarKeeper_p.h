// Internal to platform/ui (includes Qt): the menu bars a frame has taken down while one of
// its commands was running.
//
// A command chosen from a menu may replace the very bar it came from (opening a document
// gives the frame another menu) while the bar's own code is still below it on the stack, and
// often while a dialog's nested loop runs, which would serve Qt's deferred deletion of the
// old bar at once. The keeper holds such a bar, hidden and without a parent, with the menu
// model its items were made from, until no command of the frame runs any more; only then is
// the bar handed to Qt's deferred deletion, which comes when control is back in the loop
// that started the outermost command.
#pragma once

#include <QMenuBar>
#include <QPointer>
#include <memory>
#include <vector>

namespace platform {

class TMenu;

class MenuBarKeeper {
 public:
  /// Counts a command of the frame as running for its own lifetime; it holds the keeper, so
  /// a command that takes the frame down still finds it when it ends.
  class Running {
   public:
    explicit Running(std::shared_ptr<MenuBarKeeper> keeper);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    std::shared_ptr<MenuBarKeeper> keeper_;
  };

  MenuBarKeeper() = default;
  /// Bars still kept go to the deferred deletion.
  ~MenuBarKeeper();
  MenuBarKeeper(const MenuBarKeeper&) = delete;
  MenuBarKeeper& operator=(const MenuBarKeeper&) = delete;

  /// Takes `bar` off its frame (hidden, no parent); `menu`, when given, lives as long as the
  /// bar. Deleted later at once when no command runs.
  void Retire(QMenuBar* bar, std::unique_ptr<TMenu> menu);

 private:
  void Release();

  int running_ = 0;
  std::vector<QPointer<QMenuBar>> retired_;
};

}  // namespace platform
