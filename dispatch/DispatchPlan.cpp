/*
 * Works out a DispatchPlan from the unit records and the run's recipient lists. PlanDispatch
 * counts the electronic units first, and only when there is at least one does it plan the exchange
 * files and the list lines. The paper lists begin as copies of the recipient lines;
 * PlanPrintedList then matches units to those lines, records their delivery and removes the lines
 * of electronic units. Units are walked by index until GetAt returns null.
 */
#include "dispatch/DispatchPlan.h"

#include <algorithm>

#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "shell/SplitBracketSuffix.h"

namespace {

// A recipient line's name (with its note) stands after its number and blank.
constexpr std::size_t kLinePrefix = 6;

// A line of six bytes or fewer gives an empty name. The size check also keeps substr from throwing
// when the line is shorter than its prefix.
std::string LineName(const std::string& line) {
  return line.size() > kLinePrefix ? line.substr(kLinePrefix) : std::string();
}

std::string WithoutNote(std::string name) {
  std::string note;
  SplitBracketSuffix(name, note);
  return name;
}

// An empty name matches nothing, so a unit without a second name is not taken for an empty entry
// in the list.
bool Contains(const std::vector<std::string>& names, const char* name) {
  return name[0] != '\0' && std::find(names.begin(), names.end(), name) != names.end();
}

bool IsElectronic(const CostomObj& unit) {
  return unit.transferMethod == CostomObj::kEmail || unit.transferMethod == CostomObj::kExchange;
}

bool ReceivesAttachments(const CostomObj& unit, const DispatchLists& lists) {
  return Contains(lists.withAttachments, unit.name) ||
         Contains(lists.withAttachments, unit.secondName);
}

// A match on the first name wins over a match on another unit's second name, which is only looked
// up when the first search finds nothing.
CostomObj* FindUnit(CostomObjList& units, const std::string& name) {
  CostomObj* unit = units.FindByName(name.c_str());
  return unit != nullptr ? unit : units.FindBySecondName(name.c_str());
}

// The exchange units the names lead to, each once, in the order of the names.
std::vector<RosterEntry> RosterOfNames(CostomObjList& units,
                                       const std::vector<std::string>& names) {
  std::vector<RosterEntry> roster;
  std::vector<const CostomObj*> written;
  for (const std::string& name : names) {
    const CostomObj* unit = FindUnit(units, WithoutNote(name));
    // Names that lead to no unit are passed over, and so are e-mail, fax and paper units. E-mail
    // units get files of their own in PlanListLines.
    if (unit == nullptr || unit->transferMethod != CostomObj::kExchange) continue;
    // Records are compared by address, so a list that holds both the name and the second name of
    // one unit still yields one roster entry.
    if (std::find(written.begin(), written.end(), unit) != written.end()) continue;
    written.push_back(unit);
    roster.push_back(RosterEntryOfUnit(*unit));
  }
  return roster;
}

void PlanExports(CostomObjList& units, const DispatchLists& lists, const std::string& base,
                 DispatchPlan& plan) {
  // Without any names to group by, or for a timeliness statistic, a single "-b.di" file goes out
  // with an empty roster name.
  if ((lists.withAttachments.empty() && lists.withoutAttachments.empty()) || lists.timeliness) {
    plan.exports.push_back({base + "-b.di", "", false, {}});
    return;
  }
  for (const bool attachments : {true, false}) {
    std::vector<RosterEntry> roster =
        RosterOfNames(units, attachments ? lists.withAttachments : lists.withoutAttachments);
    // A group whose names reach no exchange unit gets no file, so exports can stay empty although
    // electronicUnits is above zero, for example when the names lead to e-mail units only.
    if (roster.empty()) continue;
    const std::string group = attachments ? "-a" : "-b";
    // For a base of "doc" the group with attachments becomes "doc-a.di" with the roster
    // "doc-a.sw", the other "doc-b.di" with "doc-b.sw".
    plan.exports.push_back(
        {base + group + ".di", base + group + ".sw", attachments, std::move(roster)});
  }
}

// Any method other than e-mail, fax and paper gets the exchange prefix; Delivery falls back in the
// same way.
const char* MethodPrefix(const CostomObj& unit) {
  switch (unit.transferMethod) {
    case CostomObj::kEmail:
      return "信箱：";
    case CostomObj::kFax:
      return "傳真：";
    case CostomObj::kPaper:
      return "紙本：";
    default:
      return "交換：";
  }
}

std::string Delivery(const CostomObj& unit) {
  switch (unit.transferMethod) {
    case CostomObj::kEmail:
      return std::string("電子信箱：") + unit.email;
    case CostomObj::kFax:
      return std::string("傳真號碼：") + unit.fax;
    case CostomObj::kPaper:
      return std::string("地址：") + unit.address;
    default:
      return "電子交換";
  }
}

// The list's recipient lines, principal units first, and the e-mail units' own files
// numbered on from the principal to the secondary units.
void PlanListLines(CostomObjList& units, const DispatchLists& lists, const std::string& base,
                   DispatchPlan& plan) {
  // Two passes over the same units keep each list in record order and let the file numbers run on
  // from one pass to the next.
  for (const int copyKind : {CostomObj::kOriginal, CostomObj::kCopy}) {
    std::vector<std::string>& lines =
        copyKind == CostomObj::kOriginal ? plan.principalLines : plan.secondaryLines;
    for (std::int32_t i = 0; CostomObj* unit = units.GetAt(i); ++i) {
      if (unit->copyKind != copyKind) continue;
      const bool attachments = ReceivesAttachments(*unit, lists);
      lines.push_back(MethodPrefix(*unit) + std::string(unit->name) +
                      (attachments ? "-附" : "-無"));
      if (unit->transferMethod != CostomObj::kEmail) continue;
      // The number is the count of mail files planned so far, so the name must be built before the
      // push. Two principal e-mail units and one secondary give "-0.di", "-1.di" and "-2.di".
      const std::string name = base + "-" + std::to_string(plan.mailFiles.size()) + ".di";
      plan.mailFiles.push_back({name, unit->name, attachments});
    }
  }
}

// Each unit's line in its list: listed with its delivery, and taken off the paper when the
// unit receives the document electronically.
void PlanPrintedList(CostomObjList& units, DispatchPlan& plan) {
  for (std::int32_t i = 0; CostomObj* unit = units.GetAt(i); ++i) {
    const bool principal = unit->copyKind == CostomObj::kOriginal;
    std::vector<std::string>& lines = principal ? plan.paperPrincipal : plan.paperSecondary;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
      const std::string name = LineName(*line);
      const std::string plain = WithoutNote(name);
      // The test for an empty name comes first: a line too short to hold a name would otherwise
      // match a unit whose second name is empty.
      if (plain.empty() || (plain != unit->name && plain != unit->secondName)) continue;
      plan.printedList.insert(plan.printedList.end(),
                              {name, principal ? "正本" : "副本", Delivery(*unit)});
      // The erase invalidates the iterator, so the loop has to end right after it. The break also
      // ties a unit to the first line that matches; name is a copy and does not depend on the
      // erased line.
      if (IsElectronic(*unit)) lines.erase(line);
      break;
    }
  }
}

}  // namespace

DispatchPlan PlanDispatch(CostomObjList& units, const DispatchLists& lists,
                          const std::string& base) {
  DispatchPlan plan;
  for (std::int32_t i = 0; CostomObj* unit = units.GetAt(i); ++i)
    if (IsElectronic(*unit)) ++plan.electronicUnits;
  if (plan.electronicUnits > 0) {
    PlanExports(units, lists, base, plan);
    PlanListLines(units, lists, base, plan);
  }
  // The copies are made even when no unit is electronic, and must be in place before
  // PlanPrintedList, which searches them and erases from them.
  plan.paperPrincipal = lists.principal;
  plan.paperSecondary = lists.secondary;
  PlanPrintedList(units, plan);
  return plan;
}
