// The application's tests that open files from the File menu as the clerk does: 開啟舊檔's
// kind list, the desktop's open dialog and the paper dialog answered, the view that opens,
// and the fields of the document files written; and a DOS-version document to open.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/ui/PickFromList.h"
#include "dialogs/ui/QELPaperSelector.h"
#include "docfile/QELFileData.h"
#include "editor/ui/QelEditView.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TListBox.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/FrameCommands.h"

namespace apptest {

/// A DOS-version document of the signature form whose one field `name` holds `text`, both of
/// two-byte characters: the signature, the 15-byte header marked at its byte 4, the title
/// block, a skipped block and three empty paper names; then the field's 33-byte head (the
/// name's length in characters, its codes from byte 2), the 18-byte text head (the character
/// count first) and one 8-byte record a character (its code from byte 1). A code is 16 bits
/// little-endian, the character's first byte the high one.
inline std::string DosDocument(const std::string& name, const std::string& text) {
  const auto code = [](std::string& to, std::size_t at, const std::string& from, std::size_t i) {
    to[at] = from[i + 1];
    to[at + 1] = from[i];
  };
  std::string file("QEL \0", 5);
  std::string header(15, '\0');
  header[4] = '\xFF';
  file += header + std::string(80 + 80 + 3 * 80, '\0');
  std::string head(33, '\0');
  head[0] = static_cast<char>(name.size() / 2);
  for (std::size_t i = 0; i < name.size(); i += 2) code(head, 2 + i, name, i);
  std::string textHead(18, '\0');
  textHead[0] = static_cast<char>(text.size() / 2);
  file += head + textHead;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::string record(8, '\0');
    code(record, 1, text, i);
    file += record;
  }
  return file;
}

class FileMenuFixture : public AppFixture {
 protected:
  /// The rows of 文件種類 that these tests open.
  static constexpr int kTextRow = 3;       ///< 公文文字檔
  static constexpr int kPlainTextRow = 4;  ///< 一般文字檔
  static constexpr int kWordRow = 5;       ///< Microsoft Word 95/97
  static constexpr int kDosRow = 11;       ///< ZavonDOS版公文文案卷

  void SetUp() override {
    AppFixture::SetUp();
    // The desktop's file dialogs: the open dialog answers from `files`.
    ASSERT_TRUE(SetSetting("ZVOpenSave", "OpenSaveFlag", "1"));
  }

  QelEditView* ActiveView() const {
    QelMDIChild* child = app->GetActiveChild();
    return child != nullptr ? dynamic_cast<QelEditView*>(&child->GetView()) : nullptr;
  }
  /// The paper dialog answered with the sample paper.
  void ChoosePaper() {
    steps.push_back([](platform::TDialog& dialog) {
      ASSERT_EQ(QELPaperSelector::IDD_QEL_PAPER, dialog.GetResourceId());
      dialog.SetDlgItemText(QELPaperSelector::IDC_FIRST, "示範函用紙");
      dialogtest::Click(dialog, platform::IDOK);
    });
  }
  /// 開啟舊檔: the kind of row `kind` in 文件種類, then the file, then the paper.
  void OpenFromFileMenu(int kind, const std::string& path) {
    steps.push_back([kind](platform::TDialog& dialog) {
      ASSERT_EQ(IDD_PICK_LIST, dialog.GetResourceId());
      auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
      ASSERT_NE(nullptr, list);
      list->SetSelIndex(kind);
      dialogtest::Click(dialog, platform::IDOK);
    });
    files.push_back(path);
    ChoosePaper();
    EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(kFileOpen));
  }
  /// The text of the field of the document file at `path`; "<unreadable>" when it does not
  /// load.
  static std::string Field(const std::string& path, const char* field) {
    QELFileData saved;
    if (!saved.Load(path.c_str(), false)) return "<unreadable>";
    return FieldText(saved, field);
  }
  /// The text of the field of the document.
  static std::string FieldText(QELFileData& document, const char* field) {
    char text[256] = {};
    document.GetFixedText(field, text, sizeof text);
    return text;
  }
};

}  // namespace apptest
