// The fixture of the file manager's dialog tests: documents made in a document directory,
// the dialogs' resources registered, each dialog run driven by a script kept per resource
// id (nested dialogs included), message boxes answered and recorded, passwords typed per
// prompt, and the windows the manager opens recorded.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/PasswordPrompt.h"
#include "base/StringUtil.h"
#include "editor/ui/EditorHost.h"
#include "platform/MessageBox.h"
#include "platform/ui/TListBox.h"
#include "shell/RunContext.h"
#include "shell/tests/ManagerDocuments.h"
#include "shell/ui/QELManager.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace managerui {

using dialogtest::Click;
using dialogtest::Notify;
using platform::TDialog;
using Texts = std::vector<std::string>;

/// The typed password of each prompt note ("文卷：<title>"); a note not listed is cancelled.
inline std::map<std::string, std::string> gPasswords;

inline bool TypePassword(platform::TWindow*, char* buffer, int size, const char* note) {
  const auto found = gPasswords.find(note);
  if (found == gPasswords.end()) return false;
  StrCopyBounded(found->second.c_str(), buffer, size);
  return true;
}

/// Opens nothing; remembers each window asked for with the editors' mode at that moment.
class OpeningHost : public EditorHost {
 public:
  struct Opened {
    int type;
    std::string path;
    std::string title;
    int rights;
  };
  void OpenDocumentWindow(int type, const char* path, const char* title, int,
                          const char*) override {
    opened.push_back({type, path, title, CurrentRun().UserRights});
  }
  std::vector<Opened> opened;
};

inline platform::TListBox& List(TDialog& dialog) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(QELManager::IDC_LIST));
}

inline Texts Items(TDialog& dialog, int id = QELManager::IDC_LIST) {
  auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
  Texts items;
  for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetString(i));
  return items;
}

inline void Select(TDialog& dialog, const std::string& text, int id = QELManager::IDC_LIST) {
  auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
  const int index = list.FindExactString(text.c_str());
  ASSERT_GE(index, 0) << text;
  list.SetSel(index, true);
}

class ManagerDialogTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_TRUE(platform::EnsureWindowApplication());
    for (const int id : {400, 105, 108, 109, 223, 225, 232, 248}) dialogtest::RegisterDialog(id);
    ClearError();
    gPasswords.clear();
    previousPrompt = SetPasswordPromptHook(&TypePassword);
    previousHost = EditorHost::Install(&host);
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return boxAnswer;
    });
    script.Install();
  }
  void TearDown() override {
    SetPasswordPromptHook(previousPrompt);
    EditorHost::Install(previousHost);
    script.ExpectDone();
  }

  /// What the next run of dialog `id` does.
  void On(int id, std::function<void(TDialog&)> step) { script.On(id, std::move(step)); }

  /// Runs the manager over the document directory with the script given.
  void RunManager(const char* extension = "qel") {
    RunQELManager(nullptr, Docs().c_str(), (dir / "backup").c_str(), typingRoom.c_str(),
                  systemPath.c_str(), "A001", "", extension);
  }

  dialogtest::DialogScript script;
  /// The typing room and the system directory the manager is given.
  std::string typingRoom;
  std::string systemPath;
  std::vector<std::string> boxes;
  int boxAnswer = platform::IDOK;
  OpeningHost host;
  PasswordPromptHook previousPrompt = nullptr;
  EditorHost* previousHost = nullptr;
};

}  // namespace managerui
