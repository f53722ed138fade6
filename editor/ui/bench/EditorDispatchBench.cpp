// A letter of 100 pages dispatched electronically to twenty exchange units. Two rows:
// - The view's package step (the package's document file, XML files, rosters and list)
//   against the converter's package for the same letter and recipients, with the document
//   file the package holds, the two taking turns: the view's road exports nothing twice.
// - The whole road from the command, every dialog answered at once, against a budget the
//   clerk does not notice. Besides the package it builds and shows its four dialogs (276,
//   277, 260, 265) and three progress windows, which make most of its time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/Settings.h"
#include "base/bench/InTurns.h"
#include "base/ui/PercentageWindow.h"
#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/DispatchPlan.h"
#include "dispatch/ExchangePackage.h"
#include "dispatch/ui/SendQELTypeSelector.h"
#include "docfile/QELFileData.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/bench/ViewBenchDirectories.h"
#include "platform/MessageBox.h"
#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/TButton.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowMessages.h"
#include "shell/RunContext.h"

namespace {

constexpr int kPages = 100;
constexpr int kUnits = 20;
constexpr double kTarget = 1.2;
/// The whole road, dialogs answered at once, within a tenth of a second.
constexpr double kRoadBudgetSeconds = 0.1;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "editor_dispatch_bench: %s %s\n", what, GetErrorText());
  std::abort();
}

std::string UnitName(int i) { return "Unit" + std::to_string(i); }

struct DispatchWork {
  ViewBenchDirectories dirs;
  std::string send = dirs.temp / "send";
  std::string converted = dirs.temp / "converted";
  std::string recipients = dirs.temp / "recipients.txt";
  QelEditView* view = nullptr;
  DispatchPlan plan;  ///< what the road plans for the twenty units
};

void RegisterDialogs() {
  for (const int id : {276, 277, 260, 265, int(PercentageWindow::IDD_PERCENTAGE_WINDOW)}) {
    std::ifstream file(ZV_SOURCE_DIR "/resources/dialogs/" + std::to_string(id) + ".dlg");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!platform::DialogResourceTable::Register(text.str(), error)) Fail(error.c_str());
  }
}

DispatchWork& Work() {
  static DispatchWork* work = [] {
    auto* made = new DispatchWork;
    ViewBenchDirectories& dirs = made->dirs;
    if (!dirs.Make(ZV_SOURCE_DIR "/data/samples/letter.qrn") || !dirs.MakeLongLetter(kPages))
      Fail("the directories or the letter");
    for (const char* name :
         {"dtddi.nam", "91_1.dtd", "91_2.dtd", "91_3.dtd", "91_4.dtd", "91_5.dtd", "91_6.dtd",
          "91_7.dtd", "91_8.dtd", "91_9.dtd", "91_A.dtd", "91_B.dtd", "91_Roster.dtd"}) {
      const std::string from = std::string(ZV_SOURCE_DIR "/data/") + name;
      if (!CopyFileTo(from.c_str(), (dirs.system + "/" + name).c_str())) Fail(name);
    }
    if (!MakeDirectory(made->send.c_str()) || !MakeDirectory(made->converted.c_str()))
      Fail("the send directory");
    std::ofstream(dirs.temp / "zvodmail.ini") << "[SETUP]\nAddressBookProgram=none.exe\n";
    std::ofstream(dirs.temp / "dax.ini") << "[dax]\nFilePath=" << made->send << "\n";
    LoadMailSettings();
    CurrentRun().AddressBookLinked = false;
    RegisterDialogs();
    // A message is a refusal the benchmark must not time: it is said.
    platform::SetMessageBoxHook([](std::string_view text, std::string_view, unsigned) {
      std::fprintf(stderr, "editor_dispatch_bench: message %.*s\n", static_cast<int>(text.size()),
                   text.data());
      return 1;
    });
    auto* frame = new platform::TWindow(nullptr, "frame");
    frame->Attr.Style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_VISIBLE;
    frame->Attr.W = 800;
    frame->Attr.H = 600;
    if (!frame->Create()) Fail("the frame");
    made->view = new QelEditView(frame, dirs.Request());
    made->view->Attr.W = 780;
    made->view->Attr.H = 580;
    if (!made->view->Create()) Fail("the view");
    made->view->SetupNewDocument();
    QELFileData& document = made->view->GetDocument();
    std::string names;
    std::string list = "\xA6\xE6\xA4\xE5\xB3\xE6\xA6\xEC\xA5\xBF\xA5\xBB\r\n";  // 行文單位正本
    for (int i = 0; i < kUnits; ++i) {
      names += (i == 0 ? "" : ",") + UnitName(i);
      list += "3760000" + std::to_string(100 + i) + " " + UnitName(i) + "\r\n";
    }
    std::ofstream(made->recipients, std::ios::binary) << list;
    // 公文文別 函, 發文日期, 正本 and 發文字號 by their Big5 names.
    if (!document.SetFieldText(
            "\xB5\x6F\xA4\xE5\xA4\xE9\xB4\xC1",
            "\xA4\xA4\xB5\xD8\xA5\xC1\xB0\xEA\x31\x31\x35\xA6\x7E\x33\xA4\xEB\x35\xA4\xE9"))
      Fail("the date");
    if (!document.SetFieldText("\xA4\xBD\xA4\xE5\xA4\xE5\xA7\x4F", "\xA8\xE7")) Fail("the kind");
    if (!document.SetFieldText("\xA5\xBF\xA5\xBB", names.c_str()) ||
        !document.SetFieldText("\xB5\x6F\xA4\xE5\xA6\x72\xB8\xB9",
                               "\xA9\xB2\xB1\xD0\xBE\xC7\xA6\x72\xB2\xC4\x31\x31\x35\x30\xB8\xB9"))
      Fail("the fields");
    document.GetMultiSources().DeleteAll();
    if (!document.GetMultiSources().Add("\xA4\xE5\xA6\x72\xC4\xE6\xA1\x47\xA5\xBF\xA5\xBB"))
      Fail("the source");  // 文字欄：正本
    QELFileData::ExchangeSettings settings = document.GetExchangeSettings();
    settings.category = 3;
    document.SetExchangeSettings(settings);
    made->view->RecheckExchangeAsk();
    made->view->GetPrintRun().distributionKind = 1;  // one print per recipient
    static_cast<void>(SetSetting("ZVQEL", "OP_MULTI_NAME", "0"));
    static_cast<void>(SetSetting("ZVQEL", "OP_NO_PRINT", "0"));
    // No transcript copy on paper (on when the setting is missing): all twenty units receive
    // the letter electronically, and nothing is printed.
    static_cast<void>(SetSetting("ZVQEL", "OP_PRINT_COPY", "0"));
    return made;
  }();
  return *work;
}

// Every dialog accepted; in 265 every unit becomes an exchange unit.
void AnswerDialogs(DispatchWork& work) {
  platform::TDialog::SetExecuteHook([&work](platform::TDialog& dialog) {
    if (dialog.GetResourceId() == SendQELTypeSelector::IDD_SEND_TYPE) {
      CostomObjList* units = work.view->GetDispatchUnits();
      for (std::int32_t i = 0; CostomObj* unit = units->GetAt(i); ++i) {
        unit->transferMethod = CostomObj::kExchange;
        unit->kind = CostomObj::kAgency;
        SetField(unit->agencyCode, "3760000000");
      }
    }
    auto* ok = dynamic_cast<platform::TButton*>(dialog.GetDlgItem(platform::IDOK));
    if (ok == nullptr) Fail("a dialog without OK");
    ok->Click();
  });
}

// The plan the road makes when every unit takes the exchange: twenty principal lines, as the
// road lists recipients (a number in five characters and a blank before each name).
DispatchPlan PlanForTwentyUnits() {
  CostomObjList units;
  DispatchLists lists;
  for (int i = 0; i < kUnits; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%5d %s", i + 1, UnitName(i).c_str());
    lists.principal.emplace_back(line);
    CostomObj unit;
    unit.filled = 1;
    unit.copyKind = CostomObj::kOriginal;
    unit.transferMethod = CostomObj::kExchange;
    unit.kind = CostomObj::kAgency;
    SetField(unit.name, UnitName(i).c_str());
    SetField(unit.secondName, UnitName(i).c_str());
    SetField(unit.agencyCode, ("3760000" + std::to_string(100 + i)).c_str());
    if (!units.AddCopy(&unit)) Fail("the units");
  }
  return PlanDispatch(units, lists, "");
}

// The view's package and the converter's take turns: a few milliseconds each, timed one after
// the other, they meet the same load of the machine.
void PackageInTurns(benchmark::State& state, bench::Side side) {
  DispatchWork& work = Work();
  if (work.plan.exports.empty()) work.plan = PlanForTwentyUnits();
  QELFileData& document = work.view->GetDocument();
  const std::string out = work.converted + "/1150.di";
  const std::string kept = work.converted + "/1150.qel";
  const auto view = [&work](std::size_t) { return work.view->WriteDispatchPackage(work.plan); };
  const auto converter = [&](std::size_t) {
    return BuildExchangePackage(document, out.c_str(), work.recipients.c_str()) &&
           document.Save(kept.c_str(), true, false, true, true);
  };
  bench::TimeInTurns(state, side, 1, view, converter, "a package was not written");
  if (side == bench::Side::kOurs) state.counters["target"] = kTarget;
}

void DispatchFromTheView(benchmark::State& state) {
  DispatchWork& work = Work();
  AnswerDialogs(work);
  for (auto _ : state) work.view->CmElectronicDispatch();
  platform::TDialog::SetExecuteHook({});
  if (!FileExists((work.send + "/1150.lst").c_str())) state.SkipWithError("no package");
  state.counters["target"] = 1.0;  // within the budget
}

void RoadBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kRoadBudgetSeconds);
}

}  // namespace

BENCHMARK_CAPTURE(PackageInTurns, ours, bench::Side::kOurs)
    ->Name("a 100-page letter's package for 20 exchange units: the view vs the converter|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PackageInTurns, peer, bench::Side::kPeer)
    ->Name("a 100-page letter's package for 20 exchange units: the view vs the converter|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DispatchFromTheView)
    ->Name("a 100-page letter dispatched to 20 exchange units, dialogs answered, vs 0.1 s|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RoadBudget)
    ->Name("a 100-page letter dispatched to 20 exchange units, dialogs answered, vs 0.1 s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
