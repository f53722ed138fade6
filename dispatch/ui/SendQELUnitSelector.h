// A list of recipient units divided into the recipients of the original (正本) and of copies
// (副本); units can be added and edited on the way. The records move between the caller's
// three lists; only reselect copies them back.
#pragma once

#include "platform/ui/TDialog.h"

class CostomObjList;
class ListBox;

class SendQELUnitSelector : public platform::TDialog {
 public:
  enum {
    IDD_SEND_UNIT = 270,
    IDC_ALL = 101,
    IDC_ORIGINALS = 102,
    IDC_COPIES = 103,
    IDC_TO_ORIGINALS = 104,
    IDC_FROM_ORIGINALS = 105,
    IDC_TO_COPIES = 106,
    IDC_FROM_COPIES = 107,
    IDC_RESELECT = 108,
    IDC_ADD = 109,
    IDC_MODIFY = 110
  };

  SendQELUnitSelector(platform::TWindow* parent, CostomObjList& all, CostomObjList& originals,
                      CostomObjList& copies, bool& accepted);

  void SetupWindow() override;
  void CmOk() override;
  void CmCancel() override;

 private:
  /// The selected lines of `from`, last first, with their records, to the end of `to`.
  void Move(ListBox& from, CostomObjList& fromUnits, ListBox& to, CostomObjList& toUnits,
            std::int32_t copyKind);
  void ModifySelected();
  void AddUnit();
  void Reselect();
  void EmptyBoxes();

  CostomObjList& all_;
  CostomObjList& originals_;
  CostomObjList& copies_;
  bool& accepted_;
  ListBox* allLines_;
  ListBox* originalLines_;
  ListBox* copyLines_;
};

/// True for OK. The lists are changed in place however the dialog closes.
[[nodiscard]] bool RunSendQELUnitSelector(platform::TWindow* parent, CostomObjList& all,
                                          CostomObjList& originals, CostomObjList& copies);
