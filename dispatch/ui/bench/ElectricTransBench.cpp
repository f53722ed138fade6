// The exchange settings dialog opens with every new document: its agency box holds every name
// of the agency codes. Over a database of 32,767 records (the most its format holds) one round
// builds the dialog, fills and sorts the box, shows it and paints it; the peer
// (BareComboBoxBench_utf8.cpp) gives a bare Qt combo box the same names. Ours may take twice
// as long.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ChineseNumber.h"
#include "base/Error.h"
#include "base/Settings.h"
#include "dispatch/ui/ElectricTransManager.h"
#include "dispatch/ui/bench/AgencyBenchNames.h"
#include "exchange/LtdIDDatabase.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowApplication.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

constexpr int kRecords = LtdIDDatabase::kMaxRecords;
constexpr double kTarget = 2.0;

/// The workload cannot be made: says why (with any pending error) and stops.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "dispatch_ui_bench: %s %s\n", what, GetErrorText());
  std::abort();
}

/// The dialog's template, registered from its text as the program registers it at start.
void RegisterTemplate() {
  std::ifstream file(ZV_SOURCE_DIR "/resources/dialogs/272.dlg");
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  if (!platform::DialogResourceTable::Register(text.str(), error)) {
    std::fprintf(stderr, "dispatch_ui_bench: %s\n", error.c_str());
    std::abort();
  }
}

/// The agency codes built once in a temporary directory from their names.
struct Workload {
  platform::test::TempDir temp;
  std::vector<std::string> names;

  Workload() {
    platform::test::SetEnv("ZAVON_WINDIR", temp.path());
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    platform::SetMessageBoxHook([](std::string_view, std::string_view, unsigned) { return 1; });
    if (!platform::EnsureWindowApplication()) Fail("no window application");
    RegisterTemplate();
    std::string source;
    // A stride coprime with the count puts the names out of order.
    for (int i = 0; i < kRecords; ++i) {
      const int number = static_cast<int>((static_cast<long long>(i) * 7919) % kRecords) + 1;
      char numeral[128];
      FormatChineseNumberLower(number, numeral);
      const std::string name = std::string("示範縣第") + numeral + "號機關";
      char code[32];
      std::snprintf(code, sizeof code, "%010d       ", number);
      source += code + name + "\r\n";
      names.push_back(name);
    }
    const std::string path = temp / "porgan.doc";
    if (!WriteWholeFile(path, source)) Fail("the source text");
    LtdIDDatabase codes(temp.path().c_str());
    if (!codes.Build(path.c_str(), {}, nullptr) || codes.GetCount() != kRecords) {
      Fail("the agency codes");
    }
  }
};

Workload& Work() {
  static Workload work;
  return work;
}

void OpenExchangeSettings(benchmark::State& state) {
  Workload& work = Work();
  int listed = 0;
  // Inside the dialog's modal loop: the paint it has asked for, then Cancel.
  platform::TDialog::SetExecuteHook([&listed](platform::TDialog& dialog) {
    platform::PumpMessages();
    listed =
        dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(ElectricTransManager::IDC_AGENCY_LIST))
            ->GetCount();
    dialog.CloseWindow(platform::IDCANCEL);
  });
  for (auto _ : state) {
    QELFileData::ExchangeSettings settings;
    std::string agency = "示範縣第一號機關";
    benchmark::DoNotOptimize(
        RunElectricTransManager(nullptr, settings, work.temp.path().c_str(), agency));
  }
  platform::TDialog::SetExecuteHook({});
  state.counters["target"] = kTarget;
  if (listed != kRecords) state.SkipWithError("the box does not hold every name");
}

}  // namespace

const std::vector<std::string>& AgencyBenchNames() { return Work().names; }

BENCHMARK(OpenExchangeSettings)
    ->Name(
        "exchange settings dialog over 32767 agencies up to its first paint vs a Qt combo box|ours")
    ->Unit(benchmark::kMillisecond);
