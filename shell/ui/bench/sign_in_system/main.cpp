// sign_in_system: the system directory that the whole-process sign-in row of scripts/bench
// (shell/ui/bench/pairs-zvqel32.sh) signs in to: the user database with one clerk whose
// password is hashed at the shipped costs, the settings (under $ZAVON_WINDIR) pointing there.
//
//   sign_in_system SYSTEM_DIR UNIT CODE NAME PASSWORD   (texts in Big5)
#include <array>
#include <cstdio>
#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "users/UserDatabase.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: sign_in_system SYSTEM_DIR UNIT CODE NAME PASSWORD\n");
    return 2;
  }
  const std::string system = argv[1];
  const std::array<std::string, 5> words = {"a", "b", "c", "d", "e"};
  SetSettingsFileName("ZAVON.INI");
  const std::string key = std::string("SystemPath ") + ProgramVersion;
  File stream;
  const bool made =
      (IsDirectory((system + "/data").c_str()) || MakeDirectory((system + "/data").c_str())) &&
      CreateUserDatabase(system.c_str(), system.c_str(), nullptr, words, "bench") &&
      OpenUserDatabase(system.c_str(), stream) &&
      AppendUserRecord(stream, argv[2], argv[3], argv[4], 0, argv[5], words, "555") &&
      stream.Close() && SetSetting("ZVQEL", key.c_str(), system.c_str()) && FlushSettings();
  if (!made) {
    std::fprintf(stderr, "sign_in_system: %s\n", GetErrorText());
    return 1;
  }
  return 0;
}
