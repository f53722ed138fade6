// What an electronic dispatch run produces, worked out before anything is written: the XML
// exchange files of the package with their rosters, the XML file of each e-mail unit, the
// recipient lines of the transfer-information list, the entries of the printed list, and the
// recipient lines left to print on paper.
#pragma once

#include <string>
#include <vector>

#include "dispatch/ExchangeRoster.h"

class CostomObjList;

/// The recipients of the run as the view gathered them.
struct DispatchLists {
  /// Recipient lines: a number in five characters, a blank, the name and its note.
  std::vector<std::string> principal;
  std::vector<std::string> secondary;
  /// Names (with their notes) that receive the attachments, and those that do not.
  std::vector<std::string> withAttachments;
  std::vector<std::string> withoutAttachments;
  /// A timeliness statistic goes out as one file without attachments or roster.
  bool timeliness = false;
};

/// One XML exchange file of the package, with the roster it names (none: no roster).
struct PlannedExport {
  std::string xmlName;
  std::string rosterName;
  bool attachments = false;
  std::vector<RosterEntry> roster;
};

/// The XML file of one e-mail unit, addressed to it alone.
struct PlannedMailFile {
  std::string xmlName;
  std::string recipient;
  bool attachments = false;
};

struct DispatchPlan {
  /// The units that receive the document electronically (e-mail or exchange); none: the
  /// run writes no package.
  int electronicUnits = 0;
  std::vector<PlannedExport> exports;
  std::vector<PlannedMailFile> mailFiles;
  /// The list's lines under "正本：" and "副本：".
  std::vector<std::string> principalLines;
  std::vector<std::string> secondaryLines;
  /// Three texts per listed unit: its name as its line writes it, "正本" or "副本", and
  /// where it is delivered.
  std::vector<std::string> printedList;
  /// The recipient lines that still receive paper.
  std::vector<std::string> paperPrincipal;
  std::vector<std::string> paperSecondary;
};

/// The plan for the unit records `units` (each with its copy kind and transfer method) and
/// the run's lists; the files are named after `base`.
DispatchPlan PlanDispatch(CostomObjList& units, const DispatchLists& lists,
                          const std::string& base);
