// The transfer-method dialog and the unit-record dialog: the unit lines in their two forms,
// a record edited in place with every other line rewritten, an unknown transfer method kept,
// and Cancel leaving the record as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/ui/ModifyCostomData.h"
#include "dispatch/ui/SendQELTypeSelector.h"
#include "dispatch/ui/SendQELUnitSelector.h"
#include "platform/MessageBox.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace unit_dialogs_test {

using platform::TDialog;
using Record = ModifyCostomData;
using Types = SendQELTypeSelector;
using Units = SendQELUnitSelector;

// Starts each test with three units, one each for e-mail, fax and exchange, so the different line
// forms show in one list. Dialogs can nest here: the script given to Drive also runs for a record
// dialog opened by a click in a list dialog, so scripts that open one branch on the resource id.
class UnitDialogsTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({Record::IDD_MODIFY_COSTOM_DATA, Types::IDD_SEND_TYPE, Units::IDD_SEND_UNIT});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
    Add("甲機關", CostomObj::kEmail, "a@b.tw", "");
    Add("乙機關", CostomObj::kFax, "", "02-1234");
    Add("丙機關", CostomObj::kExchange, "", "");
  }

  // The unit is a local, so the list has to take its own copy. A failed ASSERT_TRUE leaves only
  // this function, not SetUp, but it still marks the test as failed.
  void Add(const char* name, std::int32_t method, const char* email, const char* fax) {
    CostomObj unit;
    unit.kind = CostomObj::kAgency;
    unit.transferMethod = method;
    SetField(unit.name, name);
    SetField(unit.email, email);
    SetField(unit.fax, fax);
    ASSERT_TRUE(units.AddCopy(&unit));
  }

  // The id must name a list box of the given dialog, as the cast result is dereferenced without a
  // test.
  static platform::TListBox& Box(TDialog& dialog, int id) {
    return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
  }
  // Defaults to the list of the transfer-method dialog; tests of the three-list dialog name the
  // box they mean.
  static std::vector<std::string> Shown(TDialog& dialog, int id = Types::IDC_UNITS) {
    auto& list = Box(dialog, id);
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetString(i));
    return lines;
  }

  // Reads the unit lists themselves, so a test can check that the data moved and not just the
  // lines on screen.
  static std::vector<std::string> Names(CostomObjList& list) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < list.GetCount(); ++i) names.emplace_back(list.GetAt(i)->name);
    return names;
  }
  static void SelectAll(TDialog& dialog, int id) {
    for (int i = 0; i < Box(dialog, id).GetCount(); ++i) Box(dialog, id).SetSel(i, true);
  }

  // The dialogs work directly on these lists, so changes are visible in them while the dialog is
  // still open and stay after Cancel.
  CostomObjList units;
  CostomObjList originals;
  CostomObjList copies;
  std::vector<std::string> boxes;
};

TEST_F(UnitDialogsTest, AnEditedUnitRewritesEveryLineWithTheEqualsSign) {
  Drive([](TDialog& dialog) {
    // This branch runs inside the click on the modify button below. Its OK closes the record
    // dialog, and the outer script then goes on with the rewritten lines.
    if (dialog.GetResourceId() == Record::IDD_MODIFY_COSTOM_DATA) {
      EXPECT_FALSE(dialog.GetDlgItem(Record::IDC_NAME)->IsWindowEnabled());
      EXPECT_TRUE(dialog.IsDlgButtonChecked(Record::IDC_BY_EMAIL) != 0);
      dialog.SetDlgItemText(Record::IDC_EMAIL, "new@b.tw");
      dialogtest::Click(dialog, platform::IDOK);
      return;
    }
    EXPECT_EQ(Shown(dialog),
              (std::vector<std::string>{"甲機關，電子郵件：a@b.tw", "乙機關，傳真：02-1234",
                                        "丙機關，電子交換"}));
    dialogtest::Click(dialog, Types::IDC_MODIFY);  // the first line is selected
    // One edit changes the separator from ： to ＝ in the other address lines too, here the fax line
    // of 乙機關. The exchange line carries no address, so it looks the same in both forms.
    EXPECT_EQ(Shown(dialog),
              (std::vector<std::string>{"甲機關，電子郵件＝new@b.tw", "乙機關，傳真＝02-1234",
                                        "丙機關，電子交換"}));
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  // Cancel closes the list, and the correction stays.
  EXPECT_FALSE(RunSendQELTypeSelector(nullptr, units));
  // The address was stored by the record dialog's own OK, so cancelling the list afterwards does
  // not take it back.
  EXPECT_STREQ(units.GetAt(0)->email, "new@b.tw");
}

TEST_F(UnitDialogsTest, TheRecordDialogStoresItsFieldsOrNothing) {
  CostomObj unit;
  unit.kind = CostomObj::kUnit;
  // A value that matches none of the four method buttons. The dialog must neither check one for it
  // nor replace it on OK.
  unit.transferMethod = 7;
  SetField(unit.name, "丁單位");
  // An unknown method shows no button and is kept; the kind follows the box.
  Drive([](TDialog& dialog) {
    for (const int id :
         {Record::IDC_BY_EMAIL, Record::IDC_BY_FAX, Record::IDC_BY_PAPER, Record::IDC_BY_EXCHANGE})
      EXPECT_EQ(dialog.IsDlgButtonChecked(id), 0) << id;
    EXPECT_TRUE(dialog.GetDlgItem(Record::IDC_NAME)->IsWindowEnabled());
    dialog.SetDlgItemText(Record::IDC_NAME, "丁單位二");
    dialog.SetDlgItemText(Record::IDC_POSTAL_CODE, "1234567890123");  // wider than the field
    dialogtest::Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunModifyCostomData(nullptr, unit, true));
  EXPECT_EQ(unit.transferMethod, 7);
  EXPECT_EQ(unit.kind, CostomObj::kUnit);
  EXPECT_STREQ(unit.name, "丁單位二");
  // Thirteen characters were typed; the stored text must be shorter than the field size, which
  // leaves room for the terminating null.
  EXPECT_LT(std::string(unit.postalCode).size(), std::size_t{CostomObj::kPostalCodeSize});

  // The second run starts from the record the first one stored. Both a new name and a new method
  // are chosen, so Cancel has to discard the text as well as the button.
  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(Record::IDC_NAME, "改名");
    dialogtest::Click(dialog, Record::IDC_BY_FAX);
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunModifyCostomData(nullptr, unit, true));
  EXPECT_STREQ(unit.name, "丁單位二");
  EXPECT_EQ(unit.transferMethod, 7);
}

TEST_F(UnitDialogsTest, UnitsMoveLastFirstBetweenTheListsAndReselectGathersThem) {
  Drive([this](TDialog& dialog) {
    if (dialog.GetResourceId() == Record::IDD_MODIFY_COSTOM_DATA) {
      dialogtest::Click(dialog, platform::IDCANCEL);  // 新增 cancelled
      return;
    }
    SelectAll(dialog, Units::IDC_ALL);
    // With three units selected the modify button shows a box instead of opening a record. The
    // next such click finds the list empty and gives the other message.
    dialogtest::Click(dialog, Units::IDC_MODIFY);
    dialogtest::Click(dialog, Units::IDC_TO_ORIGINALS);
    // The selected units move from the last to the first, so 甲, 乙, 丙 arrive as 丙, 乙, 甲.
    EXPECT_EQ(Shown(dialog, Units::IDC_ORIGINALS),
              (std::vector<std::string>{"丙機關，電子交換", "乙機關，傳真：02-1234",
                                        "甲機關，電子郵件：a@b.tw"}));
    EXPECT_TRUE(Shown(dialog, Units::IDC_ALL).empty());
    dialogtest::Click(dialog, Units::IDC_MODIFY);
    Box(dialog, Units::IDC_ORIGINALS).SetSel(0, true);
    Box(dialog, Units::IDC_ORIGINALS).SetSel(2, true);
    dialogtest::Click(dialog, Units::IDC_FROM_ORIGINALS);
    EXPECT_EQ(Shown(dialog, Units::IDC_ALL),
              (std::vector<std::string>{"甲機關，電子郵件：a@b.tw", "丙機關，電子交換"}));
    Box(dialog, Units::IDC_ALL).SetSel(1, true);
    dialogtest::Click(dialog, Units::IDC_TO_COPIES);
    // The record dialog opened here is cancelled by the branch above, so no unit is added and the
    // three lists still hold one name each.
    dialogtest::Click(dialog, Units::IDC_ADD);
    EXPECT_EQ(Names(units), std::vector<std::string>{"甲機關"});
    EXPECT_EQ(Names(originals), std::vector<std::string>{"乙機關"});
    // Stops here if the list differs, because the next check reads its first unit. Moving a unit
    // to the copies also marks it as a copy.
    ASSERT_EQ(Names(copies), std::vector<std::string>{"丙機關"});
    EXPECT_EQ(copies.GetAt(0)->copyKind, CostomObj::kCopy);
    EXPECT_EQ(boxes, (std::vector<std::string>{"一次只有修改一個單位內容", "未指定單位"}));

    dialogtest::Click(dialog, Units::IDC_RESELECT);
    // Reselecting appends the originals and then the copies to what is left: 甲, then 乙, then 丙.
    // Both other lists end empty.
    EXPECT_EQ(Names(units), (std::vector<std::string>{"甲機關", "乙機關", "丙機關"}));
    EXPECT_EQ(originals.GetCount() + copies.GetCount(), 0);
    EXPECT_EQ(Shown(dialog, Units::IDC_ALL).size(), 3u);
    EXPECT_TRUE(Shown(dialog, Units::IDC_COPIES).empty());
    dialogtest::Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(RunSendQELUnitSelector(nullptr, units, originals, copies));
}

TEST_F(UnitDialogsTest, AnAddedUnitTakesItsLineAfterTheEdit) {
  Drive([this](TDialog& dialog) {
    if (dialog.GetResourceId() == Record::IDD_MODIFY_COSTOM_DATA) {
      EXPECT_TRUE(dialog.IsDlgButtonChecked(Record::IDC_BY_PAPER) != 0);  // a new unit: paper
      // Changes the name and the method from what the new record opened with, so the line added to
      // the list must be built after the edit.
      dialog.SetDlgItemText(Record::IDC_NAME, "戊機關");
      dialogtest::Click(dialog, Record::IDC_BY_EXCHANGE);
      dialogtest::Click(dialog, platform::IDOK);
      return;
    }
    dialogtest::Click(dialog, Units::IDC_ADD);
    // Adding a unit switches the existing address lines to the ＝ form, as an edit does, and the
    // new unit comes last.
    EXPECT_EQ(Shown(dialog, Units::IDC_ALL),
              (std::vector<std::string>{"甲機關，電子郵件＝a@b.tw", "乙機關，傳真＝02-1234",
                                        "丙機關，電子交換", "戊機關，電子交換"}));
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunSendQELUnitSelector(nullptr, units, originals, copies));
  // The fourth unit stays although the list dialog was cancelled, since it was added when the
  // record dialog closed with OK. The index below relies on this count.
  ASSERT_EQ(units.GetCount(), 4);
  EXPECT_EQ(units.GetAt(3)->transferMethod, CostomObj::kExchange);
  // The script never set a kind, so this is the one a new unit starts with.
  EXPECT_EQ(units.GetAt(3)->kind, CostomObj::kPerson);
}

TEST_F(UnitDialogsTest, ScreenshotOfTheDialogs) {
  Drive([](TDialog& dialog) {
    // The same script serves both dialogs and picks the picture's name by the one it is called
    // for.
    const bool record = dialog.GetResourceId() == Record::IDD_MODIFY_COSTOM_DATA;
    const std::string path =
        testsupport::ScreenshotPath(record ? "unit-record-266.png" : "send-type-265.png");
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    }
    // Only the list dialog opens a record. The nested call takes its picture and cancels, and then
    // the list is cancelled too.
    if (!record) dialogtest::Click(dialog, Types::IDC_MODIFY);
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunSendQELTypeSelector(nullptr, units));
  // The unit dialog gets a script of its own, since the previous one clicks a control of the
  // transfer-method dialog.
  Drive([](TDialog& dialog) {
    const std::string path = testsupport::ScreenshotPath("send-unit-270.png");
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    }
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunSendQELUnitSelector(nullptr, units, originals, copies));
}

}  // namespace unit_dialogs_test
