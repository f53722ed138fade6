/*
 * Runs PlanDispatch over tables of units and dispatch lists and compares everything the plan holds
 * as plain text. Fill turns the short table rows into full units, Exports flattens the planned
 * exports to one string each, and B turns both expected and actual strings into Big5 so that both
 * sides have one type. The first test walks the mix of transfer methods and lists; the second sets
 * the flag that forces a single file.
 */
#include "dispatch/DispatchPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "testsupport/Big5Print.h"

namespace dispatch_plan_test {
namespace {

using Texts = std::vector<std::string>;

// secondName goes into both secondName and thirdName of the real unit, while name stays as it is.
// A case can thus tell which one a result was built from: with 甲機關 and 甲機關（含附件） the roster shows
// the note and the line 交換：甲機關-附 does not.
struct Unit {
  const char* name;
  const char* secondName;
  int copyKind;
  int method;
  int kind = CostomObj::kAgency;
};

// All units share the same mail address, fax number and street address, which is why the printed
// lists repeat them. A failing ASSERT_TRUE leaves only this function, so the caller would go on
// with a shorter list.
void Fill(CostomObjList& list, const std::vector<Unit>& units) {
  for (const Unit& u : units) {
    CostomObj unit;
    SetField(unit.name, u.name);
    SetField(unit.secondName, u.secondName);
    SetField(unit.thirdName, u.secondName);
    SetField(unit.email, "a@b.tw");
    SetField(unit.fax, "02-1234");
    SetField(unit.address, "甲路1號");
    SetField(unit.agencyCode, "1234567890");
    unit.copyKind = u.copyKind;
    unit.transferMethod = u.method;
    unit.kind = u.kind;
    ASSERT_TRUE(list.AddCopy(&unit));
  }
}

std::vector<Big5> B(const Texts& texts) { return {texts.begin(), texts.end()}; }

// Each export as "xml roster attachments: roster names".
std::vector<Big5> Exports(const DispatchPlan& plan) {
  std::vector<Big5> out;
  for (const PlannedExport& e : plan.exports) {
    // An export without a roster file shows "-" in its place, and with no entries the text ends at
    // the colon, as in "p-b.di - 無:".
    std::string text = e.xmlName + " " + (e.rosterName.empty() ? "-" : e.rosterName) +
                       (e.attachments ? " 附:" : " 無:");
    for (const RosterEntry& entry : e.roster) text += " " + entry.name;
    out.emplace_back(text);
  }
  return out;
}

constexpr int kO = CostomObj::kOriginal;
constexpr int kC = CostomObj::kCopy;
constexpr int kMail = CostomObj::kEmail;
constexpr int kFax = CostomObj::kFax;
constexpr int kPaper = CostomObj::kPaper;
constexpr int kX = CostomObj::kExchange;

TEST(DispatchPlanTest, WhatEachUnitReceives) {
  struct Case {
    const char* name;
    std::vector<Unit> units;
    // The braces in the table fill this in order: principal lines, secondary lines, names that get
    // the attachments, names that go without.
    DispatchLists lists;
    Texts exports, mailFiles, principalLines, secondaryLines, printed, paperPrincipal,
        paperSecondary;
  };
  // The transfer method decides where a unit turns up. In the first case the exchange unit 甲機關
  // enters the roster of p-a, the mail units 乙機關 and 戊機關 get the files p-0 and p-1 of their own,
  // and the fax and paper units 丙機關 and 丁機關 appear in the paper lists.
  const Case cases[] = {
      {"one unit of each method, the attachments to the principal ones",
       {{"甲機關", "甲機關（含附件）", kO, kX},
        {"乙機關", "乙機關", kO, kMail},
        {"丙機關", "丙機關", kC, kFax},
        {"丁機關", "丁機關", kC, kPaper},
        {"戊機關", "戊機關", kC, kMail}},
       {{"    0 甲機關（含附件）", "    0 乙機關"},
        {"    1 丙機關", "    1 丁機關", "    1 戊機關"},
        {"甲機關（含附件）", "乙機關"},
        {"丙機關", "丁機關", "戊機關"}},
       {"p-a.di p-a.sw 附: 甲機關（含附件）"},
       {"p-0.di 乙機關 附", "p-1.di 戊機關 無"},
       {"交換：甲機關-附", "信箱：乙機關-附"},
       {"傳真：丙機關-無", "紙本：丁機關-無", "信箱：戊機關-無"},
       {"甲機關（含附件）", "正本", "電子交換", "乙機關", "正本", "電子信箱：a@b.tw", "丙機關",
        "副本", "傳真號碼：02-1234", "丁機關", "副本", "地址：甲路1號", "戊機關", "副本",
        "電子信箱：a@b.tw"},
       {},
       {"    1 丙機關", "    1 丁機關"}},
      {"paper and fax only: no package, every line on paper",
       {{"甲機關", "甲機關", kO, kPaper}, {"乙機關", "乙機關", kC, kFax}},
       {{"    0 甲機關"}, {"    1 乙機關"}, {}, {"甲機關", "乙機關"}},
       {},
       {},
       {},
       {},
       {"甲機關", "正本", "地址：甲路1號", "乙機關", "副本", "傳真號碼：02-1234"},
       {"    0 甲機關"},
       {"    1 乙機關"}},
      {"no attachment lists: one file without roster; an exchange unit named twice is once",
       {{"甲機關", "甲機關", kO, kX}, {"乙機關", "乙機關", kC, kX}},
       {{"    0 甲機關"}, {"    1 乙機關"}, {}, {}},
       {"p-b.di - 無:"},
       {},
       {"交換：甲機關-無"},
       {"交換：乙機關-無"},
       {"甲機關", "正本", "電子交換", "乙機關", "副本", "電子交換"},
       {},
       {}},
      {"a group without exchange units gets no file; names are matched without their notes",
       {{"甲機關", "甲機關", kO, kX}, {"乙機關", "乙機關", kC, kPaper}},
       {{"    0 甲機關"}, {"    1 乙機關"}, {"甲機關（急）", "甲機關"}, {"乙機關"}},
       {"p-a.di p-a.sw 附: 甲機關"},
       {},
       {"交換：甲機關-附"},
       {"紙本：乙機關-無"},
       {"甲機關", "正本", "電子交換", "乙機關", "副本", "地址：甲路1號"},
       {},
       {"    1 乙機關"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CostomObjList units;
    Fill(units, c.units);
    // The prefix "p" begins each planned file name: a letter follows it for an exchange export, a
    // running number from 0 for a mail file.
    const DispatchPlan plan = PlanDispatch(units, c.lists, "p");
    EXPECT_EQ(Exports(plan), B(c.exports));
    std::vector<Big5> mail;
    for (const PlannedMailFile& m : plan.mailFiles)
      mail.emplace_back(m.xmlName + " " + m.recipient + (m.attachments ? " 附" : " 無"));
    EXPECT_EQ(mail, B(c.mailFiles));
    EXPECT_EQ(B(plan.principalLines), B(c.principalLines));
    EXPECT_EQ(B(plan.secondaryLines), B(c.secondaryLines));
    EXPECT_EQ(B(plan.printedList), B(c.printed));
    EXPECT_EQ(B(plan.paperPrincipal), B(c.paperPrincipal));
    EXPECT_EQ(B(plan.paperSecondary), B(c.paperSecondary));
  }
}

TEST(DispatchPlanTest, ATimelinessStatisticGoesOutAsOneFile) {
  CostomObjList units;
  Fill(units, {{"甲機關", "甲機關", kO, kX}});
  // The last case above also names 甲機關 in the third list and gets p-a with a roster; here the
  // fifth member is true, and the same unit yields p-b without one.
  DispatchLists lists{{"    0 甲機關"}, {}, {"甲機關"}, {}, true};
  EXPECT_EQ(Exports(PlanDispatch(units, lists, "p")), std::vector<Big5>{Big5("p-b.di - 無:")});
}

}  // namespace
}  // namespace dispatch_plan_test
