// The fixture of the file dialogs' tests: their resources registered, titled files written
// into a document and a backup directory, and the list read and selected by text.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "base/ui/FileListDialog.h"
#include "base/ui/tests/PromptFixture.h"
#include "platform/ui/TListBox.h"
#include "testsupport/TempDir.h"

namespace prompttest {

using platform::TDialog;

// A document header as the title reader finds it.
inline std::string Titled(const std::string& title) {
  std::string field = title;
  field.resize(80, '\0');
  return std::string("ZAVON\0", 6) + std::string(6, '\x01') + field + "body";
}

inline platform::TListBox& Files(TDialog& dialog) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(FileListDialog::IDC_FILES));
}

inline std::vector<std::string> Items(TDialog& dialog) {
  std::vector<std::string> items;
  for (int i = 0; i < Files(dialog).GetCount(); ++i) items.push_back(Files(dialog).GetString(i));
  return items;
}

inline void Select(TDialog& dialog, const std::string& text) {
  const int index = Files(dialog).FindExactString(text.c_str());
  ASSERT_GE(index, 0) << text;
  Files(dialog).SetSel(index, true);
}

class FileDialogsTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    RegisterDialogs({223, 225, 232, 248});
  }

  void Write(const std::string& dir, const std::string& name, const std::string& title) const {
    std::ofstream(dir + "/" + name, std::ios::binary) << Titled(title);
  }

  std::string Path(const char* name) const { return docs / name; }

  platform::test::TempDir docs;
  platform::test::TempDir backup;
};

}  // namespace prompttest
