// The fixture of the bar settings and the two managers' dialog tests: the settings in a
// Windows directory of the test's own, documents in a document directory, each dialog run
// driven by a script kept per resource id (nested dialogs included), and message boxes
// answered from a queue (OK when it is empty) and recorded.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/Settings.h"
#include "platform/MessageBox.h"
#include "platform/ui/TListBox.h"
#include "shell/tests/ManagerDocuments.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace shelldialogs {

using dialogtest::Click;
using dialogtest::Notify;
using platform::TDialog;
using Texts = std::vector<std::string>;

inline platform::TListBox& List(TDialog& dialog, int id) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
}

inline Texts Items(TDialog& dialog, int id) {
  platform::TListBox& list = List(dialog, id);
  Texts items;
  for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetString(i));
  return items;
}

inline void Select(TDialog& dialog, int id, const std::string& text) {
  platform::TListBox& list = List(dialog, id);
  const int index = list.FindExactString(text.c_str());
  ASSERT_GE(index, 0) << text;
  list.SetSel(index, true);
  list.SetCaretIndex(index);
}

inline std::string Setting(const char* key) {
  char value[256] = "";
  static_cast<void>(GetSetting("ZVQEL", key, value, sizeof value));
  return value;
}

class ShellDialogTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_TRUE(platform::MakeDirectory(dir / "windows"));
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", dir / "windows"));
    ASSERT_TRUE(platform::EnsureWindowApplication());
    ClearError();
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      if (answers.empty()) return static_cast<int>(platform::IDOK);
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
    TDialog::SetExecuteHook([this](TDialog& dialog) {
      std::deque<std::function<void(TDialog&)>>& steps = script[dialog.GetResourceId()];
      ASSERT_FALSE(steps.empty()) << "unexpected dialog " << dialog.GetResourceId();
      const std::function<void(TDialog&)> step = steps.front();
      steps.pop_front();
      step(dialog);
    });
  }
  void TearDown() override {
    for (const auto& [id, steps] : script) EXPECT_TRUE(steps.empty()) << "dialog " << id;
  }

  /// What the next run of dialog `id` does.
  void On(int id, std::function<void(TDialog&)> step) { script[id].push_back(std::move(step)); }

  std::map<int, std::deque<std::function<void(TDialog&)>>> script;
  std::vector<std::string> boxes;
  std::deque<int> answers;
};

}  // namespace shelldialogs
