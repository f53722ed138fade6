// The usage-log viewer: the lines of each mode, marking and restoring with their change
// count added at the end, the warning without a selection, compaction from the viewer, and
// a viewer without a log.
#include "users/ui/ElectricDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TListBox.h"
#include "users/SealUsageLog.h"
#include "users/SealUsageLogFile.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;
using Viewer = ElectricDataManager;

// Works the usage-log viewer through its buttons on a log of five records and compares the list,
// the enabled buttons and the change count in the file. Lines, Numbers, Select and Enabled read or
// set the controls of the open dialog. A test queues its step first, then RunElectricDataManager
// opens the viewer that the step closes with OK; the stored count is looked at after that.
std::vector<std::string> Lines(TDialog& dialog) {
  auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Viewer::IDC_LIST));
  std::vector<std::string> lines;
  for (int i = 0; list && i < list->GetCount(); ++i) lines.push_back(list->GetString(i));
  return lines;
}

/// The record numbers at the start of the lines.
std::string Numbers(TDialog& dialog) {
  std::string numbers;
  // stoi skips leading blanks and stops at the first character that is no digit, so " 1     電子印章"
  // gives 1.
  for (const std::string& line : Lines(dialog)) numbers += std::to_string(std::stoi(line)) + " ";
  return numbers;
}

void Select(TDialog& dialog, int item) {
  auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Viewer::IDC_LIST));
  // ASSERT_NE returns from the function on failure, which works only in one returning void.
  ASSERT_NE(nullptr, list);
  list->SetSelIndex(item);
}

/// Which of delete, compact, show deleted, show normal and undo are enabled, as 0s and 1s.
std::string Enabled(TDialog& dialog) {
  std::string flags;
  for (const int id : {Viewer::IDC_DELETE, Viewer::IDC_COMPACT, Viewer::IDC_SHOW_DELETED,
                       Viewer::IDC_SHOW_NORMAL, Viewer::IDC_UNDO})
    flags += dialog.GetDlgItem(id)->IsWindowEnabled() ? '1' : '0';
  return flags;
}

class ElectricDataManagerTest : public UserDialogFixture {
 protected:
  void SetUp() override {
    UserDialogFixture::SetUp();
    dialogtest::RegisterDialog(Viewer::IDD_ELECTRIC_DATA_MANAGER);
    // A fixed clock gives the records a known date and time, which the expected line spells out.
    platform::SetTestClock({2026, 5, 6, 7, 8, 9, 0, 0});
    CreateSealUsageLog(system.c_str());
    for (int i = 0; i < 5; ++i) {
      // The first argument alternates 0, 1, 0, 1, 0, so record 1 is of the kind the test expects
      // as 電子印章.
      ASSERT_TRUE(AppendSealUsageLog(static_cast<std::int16_t>(i % 2),
                                     ("公文" + std::to_string(i)).c_str(), "王小明"));
    }
  }

  static std::int32_t StoredChanges() {
    SealUsageLogFile log;
    // Opens the file afresh, so the count is what the viewer stored and not what it held in
    // memory.
    EXPECT_TRUE(log.Open(GetSealUsageLogPath(), SealUsageLogFile::Locking::None));
    return log.GetChanges();
  }
};

TEST_F(ElectricDataManagerTest, MarkingAndRestoringAreCountedAtTheEnd) {
  steps.push_back([](TDialog& dialog) {
    ASSERT_EQ(5u, Lines(dialog).size());
    EXPECT_EQ(" 1     電子印章 [公文1               ] [王小明    ] 2026/05/06 07/08/09",
              Lines(dialog)[1]);
    EXPECT_EQ("11100", Enabled(dialog));
    // Nothing selected: a warning, nothing marked.
    dialogtest::Click(dialog, Viewer::IDC_DELETE);
    // Item 3 goes first: the items before it keep their places, so item 1 is still record 1
    // afterwards.
    Select(dialog, 3);
    dialogtest::Click(dialog, Viewer::IDC_DELETE);
    Select(dialog, 1);
    dialogtest::Click(dialog, Viewer::IDC_DELETE);
    EXPECT_EQ("0 2 4 ", Numbers(dialog));
    dialogtest::Click(dialog, Viewer::IDC_SHOW_DELETED);
    EXPECT_EQ("01011", Enabled(dialog));
    EXPECT_EQ("1 3 ", Numbers(dialog));
    // Items count within the shown list: among the deleted records 1 and 3, item 0 is record 1.
    Select(dialog, 0);
    dialogtest::Click(dialog, Viewer::IDC_UNDO);
    EXPECT_EQ("3 ", Numbers(dialog));
    dialogtest::Click(dialog, Viewer::IDC_SHOW_NORMAL);
    EXPECT_EQ("0 1 2 4 ", Numbers(dialog));
    dialogtest::Click(dialog, platform::IDOK);
  });
  RunElectricDataManager(nullptr);
  EXPECT_EQ(std::vector<std::string>{"未指定資料"}, boxes);
  // Two markings and one restoring make 3; the click without a selection adds nothing.
  EXPECT_EQ(3, StoredChanges());
}

TEST_F(ElectricDataManagerTest, CompactingRenumbersAndStartsTheCountAgain) {
  steps.push_back([](TDialog& dialog) {
    for (const int item : {3, 1}) {
      Select(dialog, item);
      dialogtest::Click(dialog, Viewer::IDC_DELETE);
    }
    dialogtest::Click(dialog, Viewer::IDC_COMPACT);
    // Records 0, 2 and 4 remain and are numbered anew, so the old record 4 is now 2.
    EXPECT_EQ("0 1 2 ", Numbers(dialog));
    EXPECT_NE(std::string::npos, Lines(dialog)[2].find("公文4"));
    // The viewer works on the new log.
    Select(dialog, 2);
    dialogtest::Click(dialog, Viewer::IDC_DELETE);
    dialogtest::Click(dialog, platform::IDOK);
  });
  RunElectricDataManager(nullptr);
  // The two markings before compaction no longer count; only the one made after it does.
  EXPECT_EQ(1, StoredChanges());
  SealUsageLogFile log;
  ASSERT_TRUE(log.Open(GetSealUsageLogPath(), SealUsageLogFile::Locking::None));
  // Marking does not remove a record: the one marked last is still among the three.
  EXPECT_EQ(3, log.GetCount());
}

TEST_F(ElectricDataManagerTest, WithoutALogNothingIsListedOrMarked) {
  // The file must have existed for remove to give 0, so this also proves that SetUp made the log.
  ASSERT_EQ(0, std::remove(GetSealUsageLogPath().c_str()));
  steps.push_back([](TDialog& dialog) {
    EXPECT_TRUE(Lines(dialog).empty());
    EXPECT_EQ("00100", Enabled(dialog));
    dialogtest::Click(dialog, platform::IDOK);
  });
  RunElectricDataManager(nullptr);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace logintest
