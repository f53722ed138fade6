// The peer of the exchange settings dialog's row: a bare Qt combo box given the same agency
// names, which it sorts, shown and painted. Qt's headers need the UTF-8 execution charset.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QString>
#include <QStringList>
#include <string>

#include "dispatch/ui/bench/AgencyBenchNames.h"
#include "platform/Big5.h"

namespace {

/// The names in UTF-16, converted once.
const QStringList& Names() {
  static const QStringList names = [] {
    QStringList converted;
    for (const std::string& name : AgencyBenchNames())
      converted.append(QString::fromStdString(platform::Big5ToUtf8(name)));
    return converted;
  }();
  return names;
}

void BareComboBox(benchmark::State& state) {
  const QStringList& names = Names();
  for (auto _ : state) {
    QComboBox box;
    QStringList sorted = names;
    sorted.sort();
    box.addItems(sorted);
    box.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(box.count());
  }
}

}  // namespace

BENCHMARK(BareComboBox)
    ->Name(
        "exchange settings dialog over 32767 agencies up to its first paint vs a Qt combo box|peer")
    ->Unit(benchmark::kMillisecond);
