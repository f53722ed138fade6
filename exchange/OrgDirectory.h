// The directory of organisations that the exchange writers ask for a name the
// organisation-code database does not know: the outside address book in the document
// program, nothing in the programs without it. The program installs its directory for the
// run; until it does, every lookup answers "unknown".
#pragma once

#include <string>

/// What the directory knows of one organisation, unit or person.
struct OrgRecord {
  // Kinds.
  static constexpr int kPerson = 1;  ///< 個人
  static constexpr int kAgency = 2;  ///< 機關
  static constexpr int kUnit = 3;    ///< 單位
  // Transfer methods.
  static constexpr int kEmail = 1;     ///< 電子郵件
  static constexpr int kFax = 2;       ///< 傳真
  static constexpr int kPaper = 3;     ///< 紙本傳遞
  static constexpr int kExchange = 4;  ///< 電子交換

  int kind = 0;
  /// The full name (全銜), at most 127 bytes.
  std::string name;
  /// 機關代碼 and 單位代碼, at most 20 bytes each.
  std::string agencyCode;
  std::string unitCode;
  int transferMethod = 0;
};

class OrgDirectory {
 public:
  virtual ~OrgDirectory() = default;
  /// The record of the organisation of that name into `record`; false, with `record` as it
  /// was, when the directory does not know the name.
  virtual bool FindOrgData(const char* name, OrgRecord& record) = 0;
};

/// The directory of the run: the one installed, else one that knows no name.
OrgDirectory& GetOrgDirectory();
/// Installs a directory for the run (not owned; it must outlive its use); null puts back the
/// one that knows no name. The previous one is returned (null for that one).
OrgDirectory* SetOrgDirectory(OrgDirectory* directory);
