// The appointment, transfer and removal records of a document (dialog 267): name and ID, the
// kind of change and its date, the current post, the new post with its pay, the
// qualifications (in proposal letters only) and other matters.
#pragma once

#include "users/ui/PersonnelOrderDialog.h"

class MachineryDataList;

class MachineryDataManager : public PersonnelOrderDialog {
 public:
  enum {
    IDD_MACHINERY_DATA_MANAGER = 267,
    IDC_KIND = 503,
    IDC_EFFECTIVE_DATE = 504,
    IDC_AGENCY = 507,
    IDC_RANK = 509,
    IDC_TITLE = 511,
    IDC_QUALIFICATIONS = 518,
    IDC_OTHER_MATTERS = 519,
    IDC_UNIT = 529,
    IDC_POST_NUMBER = 530,
    IDC_NEW_AGENCY = 533,
    IDC_SERIES = 534,
    IDC_SALARY_POINTS = 535,
    IDC_SALARY_STEP = 536,
    IDC_NEW_POST_NUMBER = 537,
    IDC_GRADE = 538,
    IDC_NEW_TITLE = 539,
    IDC_NEW_UNIT = 540,
  };

  /// Gives an empty list one blank record, so that there is always one to show.
  MachineryDataManager(platform::TWindow* parent, const char* caption, const char* codeDirectory,
                       MachineryDataList& list);

 private:
  std::int32_t RecordCount() override;
  void ShowFields() override;
  void StoreFields() override;
  bool AppendCopyOfCurrent() override;
  void RemoveCurrent() override;
  /// The qualifications box is for proposal letters, not for the order itself.
  void UpdateMoreButtons() override;

  MachineryDataList& list;
};

/// Dialog 267 captioned "派令"; true when closed with "確定".
bool EditAppointmentOrderData(platform::TWindow* parent, const char* codeDirectory,
                              MachineryDataList& list);
/// Dialog 267 captioned "派免建議函".
bool EditAppointmentProposalData(platform::TWindow* parent, const char* codeDirectory,
                                 MachineryDataList& list);
