// Every field of one recipient unit's record: kind, names, codes, address, contact data and
// the way the unit receives documents. The name is editable only for a unit being added.
#pragma once

#include "platform/ui/TDialog.h"

class CostomObj;

class ModifyCostomData : public platform::TDialog {
 public:
  enum {
    IDD_MODIFY_COSTOM_DATA = 266,
    IDC_NAME = 501,
    IDC_ADDRESS = 502,
    IDC_POSTAL_CODE = 503,
    IDC_CONTACT = 504,
    IDC_PHONE = 505,
    IDC_FAX = 506,
    IDC_EMAIL = 507,
    IDC_WEB = 508,
    IDC_BY_EMAIL = 510,
    IDC_BY_FAX = 511,
    IDC_BY_PAPER = 512,
    IDC_KIND = 513,
    IDC_BY_EXCHANGE = 514,
    IDC_AGENCY_CODE = 515,
    IDC_UNIT_CODE = 516
  };

  ModifyCostomData(platform::TWindow* parent, CostomObj& unit, bool nameEditable, bool& accepted);

  void SetupWindow() override;
  void CmOk() override;

 private:
  CostomObj& unit_;
  bool nameEditable_;
  bool& accepted_;
};

/// True, with the record changed in place, on OK; Cancel leaves it as it was.
[[nodiscard]] bool RunModifyCostomData(platform::TWindow* parent, CostomObj& unit,
                                       bool nameEditable);
