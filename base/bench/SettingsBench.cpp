// Settings files of many keys in one section: how the settings cache's loading and its merge at
// flush grow with the keys, and what one ReadProfileString costs on such a file.
//
// A growth row sets a file of N keys beside one of N/2 keys done twice: about 1 when the time
// grows linearly with the keys, 2 when it grows with their square. The two sides take turns,
// iteration by iteration. The files live on tmpfs
// (/dev/shm) when the machine has it, so that the two disk flushes of every file replacement
// (a fixed cost per flush, about 25 ms on a slow disk) do not hide how the rest grows; the
// pairs with configparser (pairs-settings.sh) run on the disk.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/ProfileFile.h"
#include "base/ReplaceFileContents.h"
#include "base/Settings.h"
#include "base/bench/InTurns.h"
#include "base/bench/SettingsWork.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/HeapThresholds.h"

namespace {

using settings_bench::Key;
using settings_bench::kSection;
using settings_bench::kValueSize;

// The file that base/bench/settings_configparser.py generates, in shape: [Bench], then
// key00000=... with values of 8 to 24 letters and digits starting with 'a', CR LF ends.
std::string MakeSettingsText(int keys) {
  static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::mt19937 random(950);  // the engine's sequence is fixed by the standard
  std::uniform_int_distribution<int> length(7, 23);
  std::uniform_int_distribution<std::size_t> letter(0, kAlphabet.size() - 1);
  std::string text = std::string("[") + kSection + "]\r\n";
  for (int i = 0; i < keys; ++i) {
    text += Key(i);
    text += "=a";
    for (int n = length(random); n > 0; --n) text += kAlphabet[letter(random)];
    text += "\r\n";
  }
  return text;
}

// A private directory for the files, named as the Windows directory so that the settings
// cache finds its file there, and removed with its files at exit.
class WorkDirectory {
 public:
  WorkDirectory() {
    const std::string base = platform::IsDirectory("/dev/shm") ? "/dev/shm" : "";
    if (!platform::CreateUniqueFile(base, "zv-settings-bench-", "", path_) ||
        !platform::DeleteFile(path_) || !platform::MakeDirectory(path_)) {
      std::fputs("no directory for the settings benchmarks\n", stderr);
      std::exit(1);
    }
    setenv("ZAVON_WINDIR", path_.c_str(), 1);
    platform::ResetFileSystemCaches();
  }
  ~WorkDirectory() {
    std::vector<platform::FileInfo> files;
    if (platform::ListDirectory(path_, "*", files)) {
      for (const platform::FileInfo& file : files) {
        static_cast<void>(platform::DeleteFile(path_ + "/" + file.name));
      }
    }
    static_cast<void>(platform::RemoveDirectory(path_));
  }
  WorkDirectory(const WorkDirectory&) = delete;
  WorkDirectory& operator=(const WorkDirectory&) = delete;

  static const std::string& Path() {
    static const WorkDirectory dir;
    return dir.path_;
  }

 private:
  std::string path_;
};

// The name of the settings file of `keys` keys, written on first use.
std::string SettingsFile(int keys) {
  static std::map<int, std::string> made;
  auto [at, added] = made.try_emplace(keys, "settings-" + std::to_string(keys) + ".ini");
  const std::string path = WorkDirectory::Path() + "/" + at->second;
  if (added && !ReplaceFileContents(path.c_str(), MakeSettingsText(keys))) {
    std::fputs("cannot write the settings benchmark file\n", stderr);
    std::exit(1);
  }
  return at->second;
}

bool ReadEveryKey(const std::string& name, int keys) {
  ResetSettingsCache();
  SetSettingsFileName(name.c_str());
  return settings_bench::ReadEveryKey(keys);
}

bool SetEveryKey(const std::string& name, int keys) {
  ResetSettingsCache();
  SetSettingsFileName(name.c_str());
  return settings_bench::SetEveryKey(keys);
}

// `times` rounds of `work` on the file of `keys` keys; false when a key was missing or the
// flush failed.
template <bool (*work)(const std::string&, int)>
bool DoRounds(const std::string& name, int keys, int times) {
  for (int round = 0; round < times; ++round)
    if (!work(name, keys)) return false;
  return true;
}

using bench::Side;

// The heap gives its free top back to the system, and maps large blocks apart, above
// thresholds that move with the largest block freed so far. Where they landed depended on the
// run: in about half the runs the 20,000-key cache, freed at every load, passed them and the
// 10,000-key one did not, so only ours gave its pages back and took every one afresh at the
// next load, and the row read 1.8 where it reads 0.95. With the thresholds fixed above both,
// the rows measure the work itself. (Fixing the trim threshold alone left the mapping one at
// its start, and the flush's large strings were mapped afresh each time.)
constexpr int kMappedFrom = 32 << 20;  // the largest mapping threshold glibc takes
constexpr int kTrimmedFrom = 256 << 20;

// A growth row's side: ours works once on the file of `keys` keys, the peer twice on the file
// of half as many; the two take turns.
template <bool (*work)(const std::string&, int)>
void Growth(benchmark::State& state, int keys, Side side, double target) {
  static_cast<void>(platform::FixHeapThresholds(kMappedFrom, kTrimmedFrom));
  const std::string whole = SettingsFile(keys);
  const std::string half = SettingsFile(keys / 2);
  const auto once = [&](std::size_t) { return DoRounds<work>(whole, keys, 1); };
  const auto twice = [&](std::size_t) { return DoRounds<work>(half, keys / 2, 2); };
  bench::TimeInTurns(state, side, 1, once, twice, "a key was missing or the flush failed");
  ResetSettingsCache();
  if (target > 0) state.counters["target"] = target;
}

constexpr double kLinear = 1.2;  // growth rows: within 20% of linear

void LoadRead20k(benchmark::State& s) { Growth<ReadEveryKey>(s, 20000, Side::kOurs, kLinear); }
void LoadRead10kTwice(benchmark::State& s) { Growth<ReadEveryKey>(s, 20000, Side::kPeer, 0); }
void LoadRead10k(benchmark::State& s) { Growth<ReadEveryKey>(s, 10000, Side::kOurs, kLinear); }
void LoadRead5kTwice(benchmark::State& s) { Growth<ReadEveryKey>(s, 10000, Side::kPeer, 0); }
void SetFlush20k(benchmark::State& s) { Growth<SetEveryKey>(s, 20000, Side::kOurs, kLinear); }
void SetFlush10kTwice(benchmark::State& s) { Growth<SetEveryKey>(s, 20000, Side::kPeer, 0); }
void SetFlush10k(benchmark::State& s) { Growth<SetEveryKey>(s, 10000, Side::kOurs, kLinear); }
void SetFlush5kTwice(benchmark::State& s) { Growth<SetEveryKey>(s, 10000, Side::kPeer, 0); }

// The file for ReadProfileString, last changed long ago, as a settings file usually is (a
// file changed in the last moments is read afresh at every call, since a change within the
// file system's time granularity could go unseen).
std::string OldSettingsFile(int keys) {
  const std::string path = WorkDirectory::Path() + "/" + SettingsFile(keys);
  if (!platform::SetModifiedTime(path, {2020, 1, 2, 12, 0, 0, 0, 0})) {
    std::fputs("cannot date the settings benchmark file\n", stderr);
    std::exit(1);
  }
  return path;
}

// One call on a file of 20,000 keys, looking up a different key each time.
void ReadProfileStringOneCall(benchmark::State& state) {
  constexpr int kKeys = 20000;
  const std::string path = OldSettingsFile(kKeys);
  char value[kValueSize];
  int i = 0;
  for (auto _ : state) {
    const std::string key = Key(i);
    if (ReadProfileString(kSection, key.c_str(), "", value, kValueSize, path.c_str()) == 0) {
      state.SkipWithError("a key was missing");
      return;
    }
    i = (i + 7919) % kKeys;
  }
  state.counters["target"] = 1.0;
}

// The time one call may take: a row against a fixed budget.
void ReadProfileStringBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(50e-6);
}

}  // namespace

BENCHMARK(LoadRead20k)
    ->Name("settings load+read 20k vs 2x10k|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadRead10kTwice)
    ->Name("settings load+read 20k vs 2x10k|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadRead10k)
    ->Name("settings load+read 10k vs 2x5k|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadRead5kTwice)
    ->Name("settings load+read 10k vs 2x5k|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SetFlush20k)
    ->Name("settings set+flush 20k vs 2x10k|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SetFlush10kTwice)
    ->Name("settings set+flush 20k vs 2x10k|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SetFlush10k)
    ->Name("settings set+flush 10k vs 2x5k|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SetFlush5kTwice)
    ->Name("settings set+flush 10k vs 2x5k|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadProfileStringOneCall)
    ->Name("settings ReadProfileString 20k keys vs 50 us a call|ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadProfileStringBudget)
    ->Name("settings ReadProfileString 20k keys vs 50 us a call|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
