// The commendation and discipline records of a document (dialog 268): name and ID, the
// agency, title and rank, the kind of award or penalty, its reason and legal basis, and other
// matters.
#pragma once

#include "users/ui/PersonnelOrderDialog.h"

class EncDataList;

class EncDataManager : public PersonnelOrderDialog {
 public:
  enum {
    IDD_ENC_DATA_MANAGER = 268,
    IDC_AGENCY = 506,
    IDC_TITLE = 508,
    IDC_RANK = 510,
    IDC_OTHER_MATTERS = 519,
    IDC_KIND = 526,
    IDC_REASON = 527,
    IDC_LEGAL_BASIS = 528,
  };

  /// Gives an empty list one blank record, so that there is always one to show.
  EncDataManager(platform::TWindow* parent, const char* caption, const char* codeDirectory,
                 EncDataList& list);

 private:
  std::int32_t RecordCount() override;
  void ShowFields() override;
  void StoreFields() override;
  bool AppendCopyOfCurrent() override;
  void RemoveCurrent() override;

  EncDataList& list;
};

/// Dialog 268 captioned "獎懲令"; true when closed with "確定".
bool EditCommendationOrderData(platform::TWindow* parent, const char* codeDirectory,
                               EncDataList& list);
/// Dialog 268 captioned "獎懲建議函".
bool EditCommendationProposalData(platform::TWindow* parent, const char* codeDirectory,
                                  EncDataList& list);
