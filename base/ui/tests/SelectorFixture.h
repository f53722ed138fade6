// The fixture of the selector tests: a private directory that is also the Windows directory
// (settings and drive mappings), the selectors' resources, warning boxes captured, and
// helpers that act on a dialog's controls by id as the user would.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/ui/UnconvertibleEntry.h"
#include "platform/MessageBox.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowMessages.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace selectortest {

using dialogtest::Click;
using dialogtest::Notify;
using dialogtest::RegisterDialog;

inline platform::TListBox& List(platform::TDialog& dialog, int id) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
}

inline std::vector<std::string> Items(const platform::TListBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetString(i));
  return items;
}

/// Selects the item with the text as the user clicks it (and double-clicks it).
inline void Choose(platform::TDialog& dialog, int id, const std::string& text, bool twice) {
  platform::TListBox& list = List(dialog, id);
  const int index = list.FindExactString(text.c_str());
  ASSERT_GE(index, 0) << text;
  list.SetSelIndex(index);
  Notify(dialog, id, platform::LBN_SELCHANGE);
  if (twice) Notify(dialog, id, platform::LBN_DBLCLK);
}

/// Selects the combo-box item with the text as the user picks it.
inline void Pick(platform::TDialog& dialog, int id, const std::string& text) {
  auto* combo = dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(id));
  ASSERT_NE(combo, nullptr);
  const int index = combo->FindExactString(text.c_str());
  ASSERT_GE(index, 0) << text;
  combo->SetSelIndex(index);
  Notify(dialog, id, platform::CBN_SELCHANGE);
}

class SelectorTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    DialogTest::SetUp();
    RegisterDialogs({100, 107, 108, 116});
    ClearError();
    InstallUnconvertibleEntryRefusal();
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
  }

  /// A file of the private directory (Big5 name), holding `bytes`.
  void Write(const std::string& name, const std::string& bytes = "x") const {
    File file((dir / name).c_str());
    ASSERT_TRUE(file.Open("C"));
    ASSERT_TRUE(file.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
    ASSERT_TRUE(file.Close());
  }

  /// The bytes of a document file bearing a (Big5) title in its header.
  static std::string DocumentBytes(const std::string& title) {
    std::string header("ZAVON\0", 6);
    header += std::string(6, '\x01');
    header += title + std::string(80 - title.size(), '\0');
    return header + "body";
  }

  /// A document file bearing a title in its header.
  void WriteDocument(const std::string& name, const std::string& title) const {
    Write(name, DocumentBytes(title));
  }

  void MakeDir(const std::string& name) const { ASSERT_TRUE(MakeDirectory((dir / name).c_str())); }

  platform::test::TempDir dir;
  std::vector<std::string> boxes;
};

inline constexpr const char* kBadDirectory = "不合法的目錄";

}  // namespace selectortest
