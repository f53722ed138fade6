// How each recipient unit of an electronic dispatch receives the document, one line a unit,
// with the unit's record open for correction before the package is built.
#pragma once

#include "dispatch/UnitLine.h"
#include "platform/ui/TDialog.h"

class CostomObjList;
class ListBox;

class SendQELTypeSelector : public platform::TDialog {
 public:
  enum { IDD_SEND_TYPE = 265, IDC_UNITS = 500, IDC_MODIFY = 501 };

  SendQELTypeSelector(platform::TWindow* parent, CostomObjList& units, bool& accepted);

  void SetupWindow() override;
  void CmOk() override;

 private:
  void Fill(UnitLineForm form);
  void ModifySelected();

  CostomObjList& units_;
  bool& accepted_;
  ListBox* lines_;
};

/// True for OK. The records are corrected in place by "修改" however the dialog closes.
[[nodiscard]] bool RunSendQELTypeSelector(platform::TWindow* parent, CostomObjList& units);

/// The list box filled with one line a unit, in list order.
void FillUnitLines(ListBox& lines, CostomObjList& units, UnitLineForm form);
