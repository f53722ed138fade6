// What the save tests of the document and form views share: the program's own save dialog
// answered, and a save run in a child process that dies half-way (killed with SIGKILL at some
// moment, or stopped by a file size limit) or is left alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ui/FileDescriptionSelector.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/MessageBox.h"
#include "platform/ui/TComboBox.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {

/// The program's own file dialog answered with a name and a type row.
inline std::function<void(platform::TDialog&)> SaveDialog(const std::string& name, int row) {
  return [name, row](platform::TDialog& dialog) {
    auto* types = dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(FileSelector::IDC_TYPES));
    ASSERT_NE(types, nullptr);
    types->SetSelIndex(row);
    dialogtest::Notify(dialog, FileSelector::IDC_TYPES, platform::CBN_SELCHANGE);
    dialog.SetDlgItemText(FileSelector::IDC_NAME, name.c_str());
    dialogtest::Click(dialog, platform::IDOK);
  };
}

/// What the file may hold after the death.
enum class SaveOutcome { kOld, kNew, kEither };

struct SaveDeath {
  const char* name;
  int killAfterMicroseconds;  ///< -1: not killed
  long sizeLimit;             ///< 0: none
  SaveOutcome outcome;
};

/// The deaths every crash test of a save runs; each size limit stops a write of a file
/// longer than 2000 bytes.
inline std::vector<SaveDeath> SaveDeaths() {
  return {
      {"size limit 100", -1, 100, SaveOutcome::kOld},
      {"size limit 2000", -1, 2000, SaveOutcome::kOld},
      {"killed at once", 0, 0, SaveOutcome::kEither},
      {"killed after 0.3 ms", 300, 0, SaveOutcome::kEither},
      {"killed after 1 ms", 1000, 0, SaveOutcome::kEither},
      {"killed after 3 ms", 3000, 0, SaveOutcome::kEither},
      {"left alone", -1, 0, SaveOutcome::kNew},
  };
}

/// `save` run in a child that dies as `death` says, its message boxes answered OK. The
/// child's status: 0 saved, 1 not saved, 2 the size limit could not be set, -1 killed.
inline int RunDyingSave(const SaveDeath& death, const std::function<bool()>& save) {
  const auto body = [&] {
    if (death.sizeLimit != 0 && !platform::test::LimitFileSize(death.sizeLimit)) return 2;
    platform::SetMessageBoxHook([](std::string_view, std::string_view, unsigned) { return 1; });
    return save() ? 0 : 1;
  };
  return death.killAfterMicroseconds < 0
             ? platform::test::RunInChild(body)
             : platform::test::RunInChildKilledAfter(
                   body, static_cast<unsigned>(death.killAfterMicroseconds));
}

/// The status a death not killed must end with.
inline int ExpectedDeathStatus(const SaveDeath& death) {
  return death.outcome == SaveOutcome::kNew ? 0 : 1;
}

}  // namespace editor_test
