// The roster (交換表單) of an exchange package: the XML list of the recipients that receive a
// document by electronic exchange, each with its agency code and, for a unit or a person of
// a unit, its unit code. The converter and the view's dispatch both write it; only the DTD
// they name differs.
#pragma once

#include <string>
#include <vector>

class CostomObj;

struct RosterEntry {
  static constexpr int kPerson = 1;  ///< <姓名>, the unit code only when there is one
  static constexpr int kAgency = 2;  ///< <全銜>
  static constexpr int kUnit = 3;    ///< <單位名> with its unit code

  int kind = kAgency;
  std::string name;
  std::string agencyCode;
  std::string unitCode;
};

/// A recipient known by one code: up to 10 bytes an agency code, a longer code the agency's
/// first 10 bytes and the unit's code after them.
RosterEntry RosterEntryOfCode(const std::string& name, const std::string& code);
/// A unit record by its kind, under its third name. A kind outside 1-3 is written as an
/// agency, so that the roster still passes its DTD.
RosterEntry RosterEntryOfUnit(const CostomObj& unit);

/// The entry's line of the roster, its texts escaped, without the line end.
std::string RosterLine(const RosterEntry& entry);
/// The entry as the printed roster shows it: the name, the agency code in "〔〕" and for a
/// unit code "（）", the codes in full-width characters.
std::string RosterPrintLine(const RosterEntry& entry);

/// The roster's text: the declaration, the dated comment with `fileName`, the DOCTYPE naming
/// `dtdName`, the entries; CR LF line ends.
std::string RosterText(const std::string& fileName, const std::vector<RosterEntry>& entries,
                       const char* dtdName);

/// Writes the roster to `path` whole, or not at all (false, the reason pending).
[[nodiscard]] bool WriteRosterXml(const char* path, const std::vector<RosterEntry>& entries,
                                  const char* dtdName);
