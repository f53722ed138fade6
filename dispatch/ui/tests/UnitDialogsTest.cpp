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
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace unit_dialogs_test {

using platform::TDialog;
using Record = ModifyCostomData;
using Types = SendQELTypeSelector;

class UnitDialogsTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({Record::IDD_MODIFY_COSTOM_DATA, Types::IDD_SEND_TYPE});
    Add("甲機關", CostomObj::kEmail, "a@b.tw", "");
    Add("乙機關", CostomObj::kFax, "", "02-1234");
    Add("丙機關", CostomObj::kExchange, "", "");
  }

  void Add(const char* name, std::int32_t method, const char* email, const char* fax) {
    CostomObj unit;
    unit.kind = CostomObj::kAgency;
    unit.transferMethod = method;
    SetField(unit.name, name);
    SetField(unit.email, email);
    SetField(unit.fax, fax);
    ASSERT_TRUE(units.AddCopy(&unit));
  }

  static std::vector<std::string> Shown(TDialog& dialog) {
    auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Types::IDC_UNITS));
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetString(i));
    return lines;
  }

  CostomObjList units;
};

TEST_F(UnitDialogsTest, AnEditedUnitRewritesEveryLineWithTheEqualsSign) {
  Drive([](TDialog& dialog) {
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
    EXPECT_EQ(Shown(dialog),
              (std::vector<std::string>{"甲機關，電子郵件＝new@b.tw", "乙機關，傳真＝02-1234",
                                        "丙機關，電子交換"}));
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  // Cancel closes the list, and the correction stays.
  EXPECT_FALSE(RunSendQELTypeSelector(nullptr, units));
  EXPECT_STREQ(units.GetAt(0)->email, "new@b.tw");
}

TEST_F(UnitDialogsTest, TheRecordDialogStoresItsFieldsOrNothing) {
  CostomObj unit;
  unit.kind = CostomObj::kUnit;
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
  EXPECT_LT(std::string(unit.postalCode).size(), std::size_t{CostomObj::kPostalCodeSize});

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(Record::IDC_NAME, "改名");
    dialogtest::Click(dialog, Record::IDC_BY_FAX);
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunModifyCostomData(nullptr, unit, true));
  EXPECT_STREQ(unit.name, "丁單位二");
  EXPECT_EQ(unit.transferMethod, 7);
}

TEST_F(UnitDialogsTest, ScreenshotOfTheDialogs) {
  Drive([](TDialog& dialog) {
    const bool record = dialog.GetResourceId() == Record::IDD_MODIFY_COSTOM_DATA;
    const std::string path =
        testsupport::ScreenshotPath(record ? "unit-record-266.png" : "send-type-265.png");
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    }
    if (!record) dialogtest::Click(dialog, Types::IDC_MODIFY);
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunSendQELTypeSelector(nullptr, units));
}

}  // namespace unit_dialogs_test
