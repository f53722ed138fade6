// The fixture of the format dialog tests: the dialogs' resources registered from their texts,
// warning boxes recorded, and helpers that act on the controls by id as the user would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "platform/MessageBox.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TUpDown.h"
#include "render/FontTables.h"
#include "testsupport/TempDir.h"
#include "testsupport/render/FontTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace dialogstest {

using dialogtest::Click;
using dialogtest::Notify;
using platform::TDialog;

inline constexpr const char* kBadInput = "輸入值不合法，請重新輸入";

/// +1 the upper arrow, -1 the lower; the up-down is back at 50 afterwards.
inline void Spin(TDialog& dialog, int id, int direction) {
  auto* upDown = dynamic_cast<platform::TUpDown*>(dialog.GetDlgItem(id));
  ASSERT_NE(upDown, nullptr) << id;
  upDown->Step(direction);
  EXPECT_EQ(upDown->GetPos(), 50);
}

inline platform::TComboBox& Combo(TDialog& dialog, int id) {
  return *dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(id));
}

inline platform::TListBox& List(TDialog& dialog, int id) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
}

/// The user picks item `index` of a combo box.
inline void Pick(TDialog& dialog, int id, int index) {
  Combo(dialog, id).SetSelIndex(index);
  Notify(dialog, id, platform::CBN_SELCHANGE);
}

/// The user picks item `index` of a list box.
inline void PickInList(TDialog& dialog, int id, int index) {
  List(dialog, id).SetSelIndex(index);
  Notify(dialog, id, platform::LBN_SELCHANGE);
}

inline bool Checked(const TDialog& dialog, int id) {
  return dialog.IsDlgButtonChecked(id) == platform::BF_CHECKED;
}

/// The lines of a list box, in order.
inline std::vector<std::string> Lines(platform::TListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetString(i));
  return lines;
}

/// The texts of a string list, in order.
inline std::vector<std::string> Texts(StringList& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 0; const char* text = list.GetAt(i); ++i) texts.emplace_back(text);
  return texts;
}

class DialogsTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs(
        {200, 201, 202, 203, 213, 215, 216, 224, 226, 229, 230, 231, 233, 234, 237, 244, 249});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }

  std::vector<std::string> boxes;
};

/// The dialogs with font lists and samples: font tables of two Chinese and two Western faces
/// that the installed fonts stand for, so the lists are the same on every machine.
class FontTablesDialogsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("標楷體"),
                                  WesternFace("Arial"), WesternFace("Times New Roman")}));
  }

  platform::test::TempDir dir;
};

}  // namespace dialogstest
