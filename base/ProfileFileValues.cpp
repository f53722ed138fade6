// Indexing a profile file's sections and keys for look-ups.
#include "base/ProfileFileValues.h"

#include <utility>

#include "base/ProfileLine.h"

ProfileFileValues::ProfileFileValues(ProfileLineReader reader) : reader_(std::move(reader)) {
  Keys* keys = nullptr;  // of the section being read; null before any and in a later namesake
  std::string_view text, end;
  while (reader_.Next(text, end)) {
    const ProfileLine line = ProfileLine::Parse(text);
    if (line.kind == ProfileLine::Kind::kSection) {
      const auto [at, added] = sections_.try_emplace(ProfileLine::MatchForm(line.name));
      keys = added ? &at->second : nullptr;
    } else if (line.kind == ProfileLine::Kind::kKey && keys != nullptr) {
      keys->try_emplace(ProfileLine::MatchForm(line.name), ProfileLine::Trim(line.value));
    }
  }
}

std::optional<std::string_view> ProfileFileValues::Find(std::string_view section,
                                                        std::string_view key) const {
  const auto keys = sections_.find(ProfileLine::MatchForm(section));
  if (keys == sections_.end()) return std::nullopt;
  const auto value = keys->second.find(ProfileLine::MatchForm(key));
  if (value == keys->second.end()) return std::nullopt;
  return value->second;
}
