// The exchange settings of a document: how it travels (paper, fax, electronic exchange), the
// class of electronic exchange with the posting deadline of the third class, the
// certification services, and the issuing agency, typed or chosen from the agency codes.
#pragma once

#include <string>

#include "docfile/QELFileData.h"
#include "exchange/LtdIDDatabase.h"
#include "platform/ui/TDialog.h"

class ComboBox;

class ElectricTransManager : public platform::TDialog {
 public:
  enum {
    IDD_ELECTRIC_TRANS = 272,
    IDC_AGENCY = 530,
    IDC_AGENCY_LIST = 531,
    IDC_METHOD_GROUP = 529,
    IDC_PAPER = 521,
    IDC_FAX = 508,
    IDC_ELECTRONIC = 509,
    IDC_CLASS_GROUP = 510,
    IDC_CLASS_FIRST = 512,
    IDC_CLASS_SECOND = 513,
    IDC_CLASS_THIRD = 514,
    IDC_DEADLINE = 520,
    IDC_EXAMPLE = 532,
    IDC_SERVICE_GROUP = 511,
    IDC_SERVICE_RECORDS = 515,
    IDC_SERVICE_ENVELOPE = 516,
    IDC_SERVICE_GROUPS = 517,
    IDC_SERVICE_NEGLIGENCE = 518,
    IDC_SERVICE_DEPOSIT = 519
  };

  /// Works on the caller's settings and agency only when OK succeeds; `accepted` tells.
  ElectricTransManager(platform::TWindow* parent, QELFileData::ExchangeSettings& settings,
                       const char* databaseDirectory, std::string& agency, bool& accepted);

  void SetupWindow() override;
  void CmOk() override;

 private:
  void FillAgencies();
  void ShowSettings();
  void MethodChanged();
  void ClassChanged();
  void TakeAgencyChoice();

  QELFileData::ExchangeSettings& settings_;
  std::string& agency_;
  bool& accepted_;
  LtdIDDatabase codes_;
  ComboBox* agencies_;
  bool choosing_ = false;
};

/// Runs the dialog over a document's exchange settings and its issuing agency (at most 79
/// bytes are kept), with the agency codes of `databaseDirectory`. The always-on services are
/// set first. True, with both replaced, on OK; on Cancel both stay as they were.
[[nodiscard]] bool RunElectricTransManager(platform::TWindow* parent,
                                           QELFileData::ExchangeSettings& settings,
                                           const char* databaseDirectory, std::string& agency);
