// The new text of a profile file after setting keys, as WriteProfileStrings (ProfileFile.h)
// describes it: the file's lines kept in order, its sections and keys indexed by name, so
// that each key set costs the same however many lines the file has.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ProfileFile.h"
#include "base/ProfileLineReader.h"

class ProfileFileEdit {
 public:
  /// Takes the lines of a reader that has read the file, and indexes them; the lines point
  /// into the reader's bytes, so the reader must outlive the edit.
  explicit ProfileFileEdit(ProfileLineReader& reader);

  /// Sets one key (section and key must be writable: ProfileLine::IsWritable).
  void Set(const ProfileEntry& entry);

  /// The file with every key set: the lines not changed byte for byte as they were.
  std::string Text() const;

 private:
  // Small and trivially copied: a file's lines are many, the changed ones kept apart.
  struct Line {
    std::string_view text;
    std::string_view end;              // "\r\n", "\n", "\r", or empty on a last line without one
    std::size_t changed = kUnchanged;  // the index of its new text in changed_
  };
  static constexpr std::size_t kUnchanged = static_cast<std::size_t>(-1);
  // Where a key line is: a line of the file, or one of its section's new lines.
  struct KeyPlace {
    bool added = false;
    std::size_t index = 0;
  };
  struct Section {
    std::size_t header = 0;          // its line in the file; lines_.size() for a new section
    std::size_t insertAt = 0;        // the line of the file before which its new keys go
    std::string newHeader;           // the header line of a new section
    std::vector<std::string> added;  // new key lines, in order
    std::unordered_map<std::string, KeyPlace> keys;  // by ProfileLine::MatchForm
  };

  void Index();
  void CloseSection(std::size_t section, std::size_t end);
  std::string& KeyLine(Section& section, KeyPlace place);

  std::vector<Line> lines_;
  std::deque<std::string> changed_;  // the new texts of changed lines (never moved)
  std::vector<Section> sections_;    // the first of each name in the file, then the new ones
  std::size_t fileSections_ = 0;     // how many of sections_ are the file's
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // by ProfileLine::MatchForm
};
