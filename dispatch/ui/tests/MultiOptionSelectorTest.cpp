// The multi-address distribution dialog driven by control id: the address book's groups as
// the peer gives them (and none, without a wait beyond the first connection's, when it is
// absent), a group entry taken back, the target field's fall-back, the two pages, the units
// refused, loaded, updated and deleted, and the caller's lists and setting changed only by OK.
#include "dispatch/ui/CS_QELMultiOptionSelector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "dispatch/tests/PeerTestSupport.h"
#include "docfile/LinkTextStream.h"
#include "docfile/TextStreamList.h"
#include "input/DictionFile.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "platform/ui/TTab.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace multi_option_selector_test {

using dialogstest::Checked;
using dialogstest::Lines;
using dialogstest::List;
using dialogstest::PickInList;
using dialogstest::Texts;
using dialogtest::Click;
using dialogtest::Notify;
using platform::TDialog;
using Selector = CS_QELMultiOptionSelector;

// Drives the two-page distribution dialog by control ids, with a scripted peer in the place of the
// address book. SetUp fills the fields, dictionary, sources and units that Run hands to the
// dialog; a test sets its steps with Drive, queues answers for the questions it expects, and then
// calls Run. Sources are single lines of a kind and a name, while units lie flat in their list,
// three strings to a unit: name, postal code and address. The lists are compared after Run,
// because the dialog writes them back only when it is accepted.
class MultiOptionSelectorTest : public peertest::PeerTest {
 protected:
  void SetUp() override {
    PeerTest::SetUp();
    // PeerTest is the base here, not DialogTest, so the window application is started and the
    // dialog registered by hand.
    ASSERT_TRUE(platform::EnsureWindowApplication());
    dialogtest::RegisterDialog(Selector::IDD_CS_QEL_MULTI_OPTION);
    // Questions take the next answer given; warnings are recorded.
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      // With no answer queued a box gets OK, which suits plain warnings. A question that needs Yes
      // must have its answer queued before the command.
      if (answers.empty()) return int{platform::IDOK};
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
    // Offered as sources: 受文者 and 副本; as targets also 空欄, which holds no words.
    for (const char* name : {"受文者", "副本", "自由欄"})
      ASSERT_TRUE(fields.SetFieldText(name, "文字"));
    // 空欄 gets a source name but no words, and 自由欄 words but no source name. The first is therefore
    // a target only, and the second appears in neither list.
    for (const char* name : {"受文者", "副本", "空欄"}) fields.Get(name)->SetSourceName("來源");
    ASSERT_TRUE(dictionaries.FindOrAddField("機關"));
    ASSERT_TRUE(sources.Add("文字檔：/old.txt"));
    // One unit in its three strings. A list of units must keep a length divisible by three.
    for (const char* text : {"甲機關", "100", "臺北市中正路1號"}) ASSERT_TRUE(units.Add(text));
  }

  static void Drive(TDialog::ExecuteHook drive) { TDialog::SetExecuteHook(std::move(drive)); }

  // The dialog reads and writes the target in a fixed buffer of kTargetSize bytes. snprintf cuts a
  // longer name to fit and ends it with a zero. The buffer is copied back after a cancel too, so a
  // test can see whether it was touched.
  bool Run(std::string& target) {
    char buffer[Selector::kTargetSize];
    std::snprintf(buffer, sizeof buffer, "%s", target.c_str());
    const bool accepted =
        RunCS_QELMultiOptionSelector(nullptr, buffer, fields, &dictionaries, sources, units);
    target = buffer;
    return accepted;
  }

  static void TypeUnit(TDialog& dialog, const char* name, const char* postcode,
                       const char* address) {
    dialog.SetDlgItemText(Selector::IDC_UNIT_NAME, name);
    dialog.SetDlgItemText(Selector::IDC_POSTCODE, postcode);
    dialog.SetDlgItemText(Selector::IDC_ADDRESS, address);
  }

  // Both conditions are needed for a control to count as shown; a control that is hidden or
  // disabled is out of the clerk's reach.
  static bool Shown(TDialog& dialog, int id) {
    platform::TWindow* control = dialog.GetDlgItem(id);
    return control->IsWindowVisible() && control->IsWindowEnabled();
  }

  // A Windows tab control sends no TCN_SELCHANGE when the program sets the tab, so it is sent
  // here. Without it the page would not change.
  static void ShowTab(TDialog& dialog, int tab) {
    dynamic_cast<platform::TTab*>(dialog.GetDlgItem(Selector::IDC_TABS))->SetSel(tab);
    Notify(dialog, Selector::IDC_TABS, platform::TCN_SELCHANGE);
  }

  TextStreamList fields{nullptr};
  DictionFile dictionaries;
  StringList sources;
  StringList units;
  // Taken from the front, one for each box in the order the boxes appear.
  std::deque<int> answers;
};

// The peer replies with a count and then the names, which are listed in the order received, not
// sorted. The steps add a group by double click, pick the two entries in turn to see their kinds
// come back, then replace the group entry by a typed one.
TEST_F(MultiOptionSelectorTest, GroupsAsTheAddressBookGivesThemAndAnEntryTakenBack) {
  Script("AddressBook", "GetUnitGroupList", "3\r\n乙組\r\n甲組\r\n丙組\r\n");
  Drive([](TDialog& dialog) {
    EXPECT_TRUE(Checked(dialog, Selector::IDC_TEXT_FIELD));
    // 空欄 is absent because it has no words to offer as a source.
    EXPECT_EQ(Lines(List(dialog, Selector::IDC_OFFERED)),
              (std::vector<std::string>{"受文者", "副本"}));
    Click(dialog, Selector::IDC_GROUP);
    EXPECT_EQ(Lines(List(dialog, Selector::IDC_OFFERED)),
              (std::vector<std::string>{"乙組", "甲組", "丙組"}));
    EXPECT_FALSE(dialog.GetDlgItem(Selector::IDC_BROWSE)->IsWindowEnabled());
    PickInList(dialog, Selector::IDC_OFFERED, 1);
    Notify(dialog, Selector::IDC_OFFERED, platform::LBN_DBLCLK);
    // The text file's entry takes its kind back, the group's entry its own.
    PickInList(dialog, Selector::IDC_SOURCES, 0);
    EXPECT_TRUE(Checked(dialog, Selector::IDC_TEXT_FILE));
    EXPECT_FALSE(Checked(dialog, Selector::IDC_GROUP));
    EXPECT_EQ(List(dialog, Selector::IDC_OFFERED).GetCount(), 0);
    // Coming back from the text file's entry switches to the group kind again and fills the list
    // anew, which is the second request counted below.
    PickInList(dialog, Selector::IDC_SOURCES, 1);
    EXPECT_TRUE(Checked(dialog, Selector::IDC_GROUP));
    EXPECT_FALSE(Checked(dialog, Selector::IDC_TEXT_FILE));
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_NAME), "甲組");
    EXPECT_EQ(Lines(List(dialog, Selector::IDC_OFFERED)),
              (std::vector<std::string>{"乙組", "甲組", "丙組"}));
    // Deletion goes by the name in the edit, which the pick above has filled with 甲組.
    Click(dialog, Selector::IDC_DELETE);  // the group of that name
    // The name is none of the offered groups; a typed one is accepted all the same.
    dialog.SetDlgItemText(Selector::IDC_NAME, "丁組");
    Click(dialog, Selector::IDC_ADD);
    Click(dialog, platform::IDOK);
  });
  std::string target = "受文者";
  ASSERT_TRUE(Run(target));
  EXPECT_EQ(Texts(sources), (std::vector<std::string>{"文字檔：/old.txt", "群組欄：丁組"}));
  EXPECT_EQ(target, "受文者");
  const std::vector<std::string> requests = Requests("AddressBook");
  // One request for the click on the group kind and one for picking the group's entry. Adding,
  // deleting and OK ask the peer nothing.
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "GetUnitGroupList\r\n"), 2);
  // Starts as x, so the empty string found afterwards must have been written by GetSetting.
  char setting[256] = "x";
  EXPECT_FALSE(GetSetting("ZVQEL", "PrintOptionTextFilePath", setting, sizeof setting));
  EXPECT_STREQ(setting, "");  // created empty
}

// Without the program the first connection waits its 5 seconds on the clock and the group
// kind lists nothing; the second switch does not wait.
TEST_F(MultiOptionSelectorTest, NoGroupsWithoutTheAddressBook) {
  const platform::test::TempDir empty;
  LeaveOutTheAddressBook(empty);
  // Set before the first tick is read, so that the start and both later readings come from the
  // same test clock.
  platform::SetTestClock({2026, 12, 15, 10, 0, 0, 0, 0});
  const std::uint32_t start = platform::TickCount();
  std::uint32_t second = 0;
  Drive([&second](TDialog& dialog) {
    Click(dialog, Selector::IDC_GROUP);
    EXPECT_EQ(List(dialog, Selector::IDC_OFFERED).GetCount(), 0);
    second = platform::TickCount();
    Click(dialog, Selector::IDC_TEXT_FIELD);
    Click(dialog, Selector::IDC_GROUP);
    EXPECT_EQ(List(dialog, Selector::IDC_OFFERED).GetCount(), 0);
    // The same tick before and after the second switch: the failed connection is remembered and
    // not tried again with a wait.
    EXPECT_EQ(second, platform::TickCount()) << "the second attempt does not wait";
    Click(dialog, platform::IDCANCEL);
  });
  std::string target;
  EXPECT_FALSE(Run(target));
  // 5000 ms for the first connection and 200 ms to spare.
  EXPECT_LE(second - start, 5200u);
  ClearError();
}

// The given target stands if it is among the offered fields. Otherwise 行文單位正本 is taken if offered,
// then the first field in the list, and with no field at all the target becomes empty. In the
// third case 不在表中 is not offered but the principal field is, so the box shows 3 + 1 = 4 fields and
// the target is 行文單位正本.
TEST_F(MultiOptionSelectorTest, TheTargetFieldFallsBackAsInTheSourceDialog) {
  const struct {
    const char* given;
    bool principal;  // a field 行文單位正本 is offered
    bool anyField;   // the document has offered fields at all
    const char* target;
  } cases[] = {
      {"空欄", true, true, "空欄"},  // holding no words, still a target
      {"受文者", true, true, "受文者"},    {"不在表中", true, true, "行文單位正本"},
      {"不在表中", false, true, "受文者"},  // the first in byte order
      {"受文者", false, false, ""},
  };
  for (const auto& c : cases) {
    // A new list for each case, so that the fields of one case are not offered in the next.
    TextStreamList own{nullptr};
    if (c.anyField) {
      for (const char* name : {"受文者", "副本", "空欄"}) own.Get(name)->SetSourceName("來源");
    }
    if (c.principal) {
      ASSERT_TRUE(own.SetFieldText("行文單位正本", "甲"));
      own.Get("行文單位正本")->SetSourceName("來源");
    }
    // A field neither bound nor named from another qualifies nowhere.
    ASSERT_TRUE(own.SetFieldText("自由欄", "文字"));
    // Starts at -1, which no count can be, so steps that did not run cannot pass for an empty box.
    int shown = -1;
    Drive([&shown](TDialog& dialog) {
      shown = dialogstest::Combo(dialog, Selector::IDC_TARGET).GetCount();
      Click(dialog, platform::IDOK);
    });
    char target[Selector::kTargetSize];
    std::snprintf(target, sizeof target, "%s", c.given);
    // No dictionary is given here; the pointer may be null, unlike the references beside it.
    ASSERT_TRUE(RunCS_QELMultiOptionSelector(nullptr, target, own, nullptr, sources, units));
    EXPECT_STREQ(target, c.target) << c.given;
    EXPECT_EQ(shown, (c.anyField ? 3 : 0) + (c.principal ? 1 : 0)) << c.given;
  }
}

// Takes some controls of each page and checks both groups on both tabs, so a control left standing
// on the wrong page is found. The return to the first tab shows that hiding is undone.
TEST_F(MultiOptionSelectorTest, EachTabShowsItsOwnControls) {
  Drive([](TDialog& dialog) {
    const int sourcePage[] = {Selector::IDC_SOURCES, Selector::IDC_TARGET, Selector::IDC_GROUP,
                              Selector::IDC_OFFERED};
    const int unitPage[] = {Selector::IDC_UNITS, Selector::IDC_UNIT_NAME, Selector::IDC_POSTCODE,
                            Selector::IDC_ADD_UNIT, Selector::IDC_DELETE_ALL_UNITS};
    for (const int id : sourcePage) EXPECT_TRUE(Shown(dialog, id)) << id;
    for (const int id : unitPage) EXPECT_FALSE(Shown(dialog, id)) << id;
    ShowTab(dialog, 1);
    for (const int id : sourcePage) EXPECT_FALSE(Shown(dialog, id)) << id;
    for (const int id : unitPage) EXPECT_TRUE(Shown(dialog, id)) << id;
    ShowTab(dialog, 0);
    EXPECT_TRUE(Shown(dialog, Selector::IDC_SOURCES));
    Click(dialog, platform::IDCANCEL);
  });
  std::string target;
  EXPECT_FALSE(Run(target));
}

TEST_F(MultiOptionSelectorTest, UnitsRefusedAddedLoadedUpdatedAndDeleted) {
  Drive([this](TDialog& dialog) {
    ShowTab(dialog, 1);
    // A line joins the name and the address with four blanks and leaves the postal code out.
    EXPECT_EQ(Lines(List(dialog, Selector::IDC_UNITS)),
              std::vector<std::string>{"甲機關    臺北市中正路1號"});
    // Refused for the missing address.
    TypeUnit(dialog, "乙機關", "400", "");
    Click(dialog, Selector::IDC_ADD_UNIT);
    // Postal code and address differ from the existing unit, yet it is refused: the name alone
    // decides what is a duplicate.
    TypeUnit(dialog, "甲機關", "200", "基隆市");
    Click(dialog, Selector::IDC_ADD_UNIT);
    EXPECT_EQ(boxes, (std::vector<std::string>{"資料不完整", "資料不可重覆"}));
    TypeUnit(dialog, "乙 機關", "", "臺中市");  // no postal code is fine
    Click(dialog, Selector::IDC_ADD_UNIT);
    // Empty after a successful add, which also shows that the unit with a blank in its name was
    // taken.
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_UNIT_NAME), "");
    // A name with a blank cannot be loaded back; another can.
    PickInList(dialog, Selector::IDC_UNITS, 1);
    Notify(dialog, Selector::IDC_UNITS, platform::LBN_DBLCLK);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_UNIT_NAME), "");
    PickInList(dialog, Selector::IDC_UNITS, 0);
    Notify(dialog, Selector::IDC_UNITS, platform::LBN_DBLCLK);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_POSTCODE), "100");
    // The update command changes the unit of the name, or offers to add a new one.
    dialog.SetDlgItemText(Selector::IDC_ADDRESS, "臺北市大同區");
    // The name is known, so the unit is changed in its place without a question, and the name
    // stays in the edit.
    Notify(dialog, Selector::IDC_UPDATE_UNIT, 0);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_UNIT_NAME), "甲機關");
    TypeUnit(dialog, "丙機關", "800", "高雄市");
    // The command is given twice for an unknown name. No adds nothing and keeps the edits, so the
    // second time the same unit is offered again and Yes adds it.
    answers = {platform::IDNO, platform::IDYES};
    Notify(dialog, Selector::IDC_UPDATE_UNIT, 0);
    Notify(dialog, Selector::IDC_UPDATE_UNIT, 0);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_UNIT_NAME), "");
    // Adding clears the name but leaves the postal code, which is 800 from the unit just added.
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_POSTCODE), "800");
    EXPECT_EQ(Lines(List(dialog, Selector::IDC_UNITS)),
              (std::vector<std::string>{"甲機關    臺北市大同區", "乙 機關    臺中市",
                                        "丙機關    高雄市"}));
    // Deleting asks with the unit's texts; only Yes deletes.
    boxes.clear();
    // Only the name is put back; the unit to delete is found by it. The question shows the stored
    // texts of that unit.
    dialog.SetDlgItemText(Selector::IDC_UNIT_NAME, "丙機關");
    // The first question is cancelled and the unit stays, so the second click finds it and asks
    // the same again. That is why the text is expected twice.
    answers = {platform::IDCANCEL, platform::IDYES};
    Click(dialog, Selector::IDC_DELETE_UNIT);
    Click(dialog, Selector::IDC_DELETE_UNIT);
    EXPECT_EQ(boxes, std::vector<std::string>(
                         2, "確定刪除？\n單位=[丙機關]\n郵遞區號=[800]\n地址=[高雄市]"));
    EXPECT_EQ(List(dialog, Selector::IDC_UNITS).GetCount(), 2);
    Click(dialog, platform::IDOK);
  });
  std::string target;
  ASSERT_TRUE(Run(target));
  // Two units remain, six strings in all. The missing postal code is kept as an empty string,
  // which holds the groups of three together.
  EXPECT_EQ(Texts(units),
            (std::vector<std::string>{"甲機關", "100", "臺北市大同區", "乙 機關", "", "臺中市"}));
}

// Changes both pages as far as clearing the units, then cancels. The box inside the dialog is
// empty at that point while the caller's list must still hold its unit, so the dialog has to work
// on lists of its own.
TEST_F(MultiOptionSelectorTest, CancelLeavesTheCallersListsAndSettingAlone) {
  Drive([this](TDialog& dialog) {
    dialog.SetDlgItemText(Selector::IDC_NAME, "甲");
    Click(dialog, Selector::IDC_ADD);
    ShowTab(dialog, 1);
    TypeUnit(dialog, "乙機關", "400", "臺中市");
    Click(dialog, Selector::IDC_ADD_UNIT);
    // Clearing asks first; the default OK is not the Yes it waits for, so the answer is queued.
    answers = {platform::IDYES};
    Click(dialog, Selector::IDC_DELETE_ALL_UNITS);
    EXPECT_EQ(List(dialog, Selector::IDC_UNITS).GetCount(), 0);
    Click(dialog, platform::IDCANCEL);
  });
  std::string target = "受文者";
  EXPECT_FALSE(Run(target));
  EXPECT_EQ(Texts(sources), std::vector<std::string>{"文字檔：/old.txt"});
  EXPECT_EQ(Texts(units), (std::vector<std::string>{"甲機關", "100", "臺北市中正路1號"}));
  char setting[256] = "";
  EXPECT_FALSE(GetSetting("ZVQEL", "PrintOptionTextFilePath", setting, sizeof setting));
  // The question about clearing is the only box: cancelling with changes pending asks nothing.
  EXPECT_EQ(boxes, std::vector<std::string>{"確定清除所有設定單位資料"});
}

// Both pages: the sources with a text field, a dictionary and a group, the target field; the
// units with one loaded into the edits.
TEST_F(MultiOptionSelectorTest, GoldenPicturesOfBothPages) {
  // Together with the text file from SetUp the sources now show three kinds of entry. The name
  // after the mark need not exist as a group, since no peer is scripted here.
  ASSERT_TRUE(sources.Add("詞庫欄：機關"));
  ASSERT_TRUE(sources.Add("群組欄：各縣市政府"));
  for (const char* text : {"乙機關", "", "臺中市西區"}) ASSERT_TRUE(units.Add(text));
  // Writes the window to the path it is given and compares it with the stored picture of that
  // name. The steps below hold it by reference, so it must live until Run returns.
  const auto expect = [](TDialog& dialog, const char* name) {
    platform::test::ExpectGoldenPng(
        [&dialog](const std::string& path) {
          return platform::SaveWindowSnapshot(dialog, path.c_str());
        },
        std::string(ZV_SOURCE_DIR) + "/dispatch/ui/tests/data", name);
  };
  Drive([&expect](TDialog& dialog) {
    expect(dialog, "multi_option_sources.png");
    ShowTab(dialog, 1);
    // The pick alone selects the line; the double click is what loads the unit into the edits for
    // the second picture.
    PickInList(dialog, Selector::IDC_UNITS, 0);
    Notify(dialog, Selector::IDC_UNITS, platform::LBN_DBLCLK);
    expect(dialog, "multi_option_units.png");
    Click(dialog, platform::IDCANCEL);
  });
  std::string target = "受文者";
  EXPECT_FALSE(Run(target));
}

}  // namespace multi_option_selector_test
