// A profile file read once for looking values up: the first section of each name and, in it,
// the first key of each name, matched as ProfileFile.h says (without ASCII case and without
// the blanks around names).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/ProfileLineReader.h"

class ProfileFileValues {
 public:
  /// Indexes the lines of a reader that has read its file (from its current line on).
  explicit ProfileFileValues(ProfileLineReader reader);
  // The values point into the reader's bytes.
  ProfileFileValues(const ProfileFileValues&) = delete;
  ProfileFileValues& operator=(const ProfileFileValues&) = delete;

  /// The value of `key` in the first section named `section`, without the blanks around it;
  /// nothing when the section or the key is missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

 private:
  using Keys = std::unordered_map<std::string, std::string_view>;

  ProfileLineReader reader_;
  std::unordered_map<std::string, Keys> sections_;  // by ProfileLine::MatchForm
};
