// What every dialog test needs: the window application offscreen, a system dialog resource
// registered from its text in resources/dialogs/, dialogs driven inside their modal loops, and
// controls acted on by their ids as the user would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TButton.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"

namespace dialogtest {

inline void RegisterDialog(int id) {
  std::ifstream file(std::string(ZV_SOURCE_DIR) + "/resources/dialogs/" + std::to_string(id) +
                     ".dlg");
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  ASSERT_TRUE(platform::DialogResourceTable::Register(text.str(), error)) << id << ": " << error;
}

inline void Click(platform::TWindow& dialog, int id) {
  auto* button = dynamic_cast<platform::TButton*>(dialog.GetDlgItem(id));
  ASSERT_NE(button, nullptr) << id;
  button->Click();
}

/// What each run of a dialog does, kept per resource id in the order the runs come (nested
/// dialogs included); a dialog without a step left fails the test.
class DialogScript {
 public:
  using Step = std::function<void(platform::TDialog&)>;

  /// What the next run of dialog `id` does.
  void On(int id, Step step) { steps_[id].push_back(std::move(step)); }
  /// Runs each dialog from now on by its next step.
  void Install() {
    platform::TDialog::SetExecuteHook([this](platform::TDialog& dialog) {
      std::deque<Step>& steps = steps_[dialog.GetResourceId()];
      ASSERT_FALSE(steps.empty()) << "unexpected dialog " << dialog.GetResourceId();
      const Step step = steps.front();
      steps.pop_front();
      step(dialog);
    });
  }
  /// Every step was taken.
  void ExpectDone() const {
    for (const auto& [id, steps] : steps_) EXPECT_TRUE(steps.empty()) << "dialog " << id;
  }

 private:
  std::map<int, std::deque<Step>> steps_;
};

/// The id of the control that has the keyboard focus once the events waiting have run (the
/// window's activation among them); -1 when none of ours has it.
inline int FocusId() {
  platform::PumpMessages();
  const platform::TWindow* focus = platform::TWindow::GetFocus();
  return focus != nullptr ? focus->GetId() : -1;
}

/// A notification of the control `id` as the platform sends it for the user's action.
inline void Notify(platform::TWindow& dialog, int id, unsigned code) {
  dialog.SendMessage(platform::WM_COMMAND, static_cast<std::uintptr_t>(id) | code << 16);
}

/// The application made and the dialogs' resources registered before each test. The state
/// reset before every test removes the hooks that a test installs (Drive, message boxes)
/// and the resources it registered.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::EnsureWindowApplication()); }

  static void RegisterDialogs(std::initializer_list<int> ids) {
    for (const int id : ids) RegisterDialog(id);
  }

  /// Runs `drive` inside the modal loop of each dialog run from now on.
  static void Drive(platform::TDialog::ExecuteHook drive) {
    platform::TDialog::SetExecuteHook(std::move(drive));
  }
};

}  // namespace dialogtest
