// Registry keys in a profile file.
#include "content/RegistryFile.h"

#include <string_view>

#include "base/ProfileFile.h"
#include "base/ProfileLine.h"
#include "base/ProfileLineReader.h"
#include "base/ReplaceFileContents.h"
#include "platform/FileSystem.h"

namespace {

constexpr const char* kDefaultValueName = "@";

// Null parts count as empty, but the backslash is put in regardless, so the same arguments lead to
// the same section when setting, querying and deleting.
std::string SectionOf(const char* root, const char* subkey) {
  return std::string(root != nullptr ? root : "") + "\\" + (subkey != nullptr ? subkey : "");
}

}  // namespace

std::string RegistryFilePath() { return platform::WindowsDirectory() + "/registry.ini"; }

bool RegistrySetValue(const char* root, const char* subkey, const char* name, const char* value) {
  return WriteProfileString(SectionOf(root, subkey).c_str(),
                            name != nullptr ? name : kDefaultValueName,
                            value != nullptr ? value : "", RegistryFilePath().c_str());
}

bool RegistryQueryValue(const char* root, const char* subkey, const char* name,
                        std::string& value) {
  ProfileLineReader reader;
  if (!reader.ReadFile(RegistryFilePath().c_str())) return false;
  const std::string section = ProfileLine::MatchForm(SectionOf(root, subkey));
  const std::string key = ProfileLine::MatchForm(name != nullptr ? name : kDefaultValueName);
  // Lines ahead of the first section belong to no key.
  bool inKey = false;
  std::string_view text;
  std::string_view end;
  while (reader.Next(text, end)) {
    const ProfileLine line = ProfileLine::Parse(text);
    if (line.kind == ProfileLine::Kind::kSection) {
      // Decided anew at each section line, so a section that occurs twice is searched in both
      // places; the first matching name wins.
      inKey = ProfileLine::MatchForm(line.name) == section;
    } else if (inKey && line.kind == ProfileLine::Kind::kKey &&
               ProfileLine::MatchForm(line.name) == key) {
      value.assign(line.value);
      return true;
    }
  }
  return false;
}

bool RegistryDeleteKey(const char* root, const char* subkey) {
  ProfileLineReader reader;
  if (!reader.ReadFile(RegistryFilePath().c_str())) return false;
  const std::string key = ProfileLine::MatchForm(SectionOf(root, subkey));
  // The trailing backslash limits the match to real subkeys: deleting "txtfile" also drops
  // "txtfile\shell" but keeps "txtfile2".
  const std::string below = key + "\\";
  std::string kept;
  bool dropping = false;
  bool dropped = false;
  std::string_view text;
  std::string_view end;
  while (reader.Next(text, end)) {
    const ProfileLine line = ProfileLine::Parse(text);
    if (line.kind == ProfileLine::Kind::kSection) {
      const std::string name = ProfileLine::MatchForm(line.name);
      // Holds until the next section line, so everything in a dropped section goes with it.
      dropping = name == key || name.compare(0, below.size(), below) == 0;
    }
    if (dropping) {
      dropped = true;
      continue;
    }
    // Kept lines are copied with their own line ends, so they stay byte for byte.
    kept.append(text);
    kept.append(end);
  }
  // The file is rewritten only if something was dropped; a key that is not there counts as
  // success.
  return !dropped || ReplaceFileContents(RegistryFilePath().c_str(), kept);
}
