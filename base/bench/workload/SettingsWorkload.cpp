// The settings cache at work on a settings file of many keys in one section, as a whole program
// for the settings pairs of scripts/bench (base/bench/pairs-settings.sh), beside Python's
// configparser doing the same (base/bench/settings_configparser.py):
//
//   settings_workload load N NAME   reads every key of the file NAME in $ZAVON_WINDIR
//   settings_workload set N NAME    flips the first letter of every value, then flushes
//
// Keys are key00000 .. key<N-1> in section [Bench]. Exits with 1 when a key is missing or
// empty, or the flush fails.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Settings.h"
#include "base/bench/SettingsWork.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: settings_workload load|set N NAME\n", stderr);
    return 2;
  }
  const int n = std::atoi(argv[2]);
  SetSettingsFileName(argv[3]);
  if (std::strcmp(argv[1], "load") == 0) return settings_bench::ReadEveryKey(n) ? 0 : 1;
  if (std::strcmp(argv[1], "set") == 0) return settings_bench::SetEveryKey(n) ? 0 : 1;
  return 2;
}
