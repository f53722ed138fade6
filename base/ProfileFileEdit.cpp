// Setting keys in a profile file's lines through an index of its sections and keys.
#include "base/ProfileFileEdit.h"

#include <algorithm>

#include "base/ProfileLine.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

}  // namespace

ProfileFileEdit::ProfileFileEdit(ProfileLineReader& reader) {
  // At most one line per line-end byte, and a last one without: no moves while splitting.
  const std::string& bytes = reader.Bytes();
  lines_.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                          std::count(bytes.begin(), bytes.end(), '\r')) +
                 1);
  std::string_view text, end;
  while (reader.Next(text, end))
    lines_.push_back({.text = text, .end = end, .changed = kUnchanged});
  Index();
}

// The first section of each name and the first key of each name in it; a later section of
// the same name is never changed.
void ProfileFileEdit::Index() {
  std::size_t open = kNone;     // the indexed section whose end is not reached yet
  std::size_t current = kNone;  // where key lines go: open, or none in a later namesake
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const ProfileLine line = ProfileLine::Parse(lines_[i].text);
    if (line.kind == ProfileLine::Kind::kSection) {
      if (open != kNone) CloseSection(open, i);
      const auto [at, added] =
          sectionIndex_.try_emplace(ProfileLine::MatchForm(line.name), sections_.size());
      open = current = added ? sections_.size() : kNone;
      if (added) sections_.emplace_back().header = i;
    } else if (line.kind == ProfileLine::Kind::kKey && current != kNone) {
      sections_[current].keys.try_emplace(ProfileLine::MatchForm(line.name),
                                          KeyPlace{.added = false, .index = i});
    }
  }
  if (open != kNone) CloseSection(open, lines_.size());
  fileSections_ = sections_.size();
}

// New keys go after the last line of the section that is not blank (or right after the
// header): the lines written stay next to the section's keys, not after a blank gap.
void ProfileFileEdit::CloseSection(std::size_t section, std::size_t end) {
  const std::size_t header = sections_[section].header;
  std::size_t after = end;
  while (after > header + 1 && ProfileLine::Trim(lines_[after - 1].text).empty()) --after;
  sections_[section].insertAt = after;
}

std::string& ProfileFileEdit::KeyLine(Section& section, KeyPlace place) {
  if (place.added) return section.added[place.index];
  Line& line = lines_[place.index];
  if (line.changed == kUnchanged) {
    line.changed = changed_.size();
    changed_.emplace_back(line.text);
  }
  return changed_[line.changed];
}

void ProfileFileEdit::Set(const ProfileEntry& entry) {
  const auto [at, newSection] =
      sectionIndex_.try_emplace(ProfileLine::MatchForm(entry.section), sections_.size());
  if (newSection) {
    Section& added = sections_.emplace_back();
    added.header = added.insertAt = lines_.size();
    added.newHeader = ProfileLine::SectionText(entry.section);
  }
  Section& section = sections_[at->second];
  const auto [key, newKey] = section.keys.try_emplace(
      ProfileLine::MatchForm(entry.key), KeyPlace{.added = true, .index = section.added.size()});
  if (newKey) {
    section.added.push_back(ProfileLine::KeyText(entry.key, entry.value));
    return;
  }
  std::string& text = KeyLine(section, key->second);
  const std::size_t valueStart = ProfileLine::Parse(text).valueStart;
  text.replace(valueStart, std::string::npos, entry.value);
}

std::string ProfileFileEdit::Text() const {
  std::vector<const Section*> before(lines_.size() + 1, nullptr);
  std::size_t size = 0;
  for (std::size_t i = 0; i < fileSections_; ++i) before[sections_[i].insertAt] = &sections_[i];
  for (const Line& line : lines_) size += line.text.size() + line.end.size() + 2;
  std::string text;
  text.reserve(size);
  // A last line without an end gets one when a line is written after it.
  bool needsEnd = false;
  const auto append = [&](std::string_view line, std::string_view end) {
    if (needsEnd) text += kLineEnd;
    text += line;
    text += end;
    needsEnd = end.empty();
  };
  const auto appendAdded = [&](const Section& section) {
    for (const std::string& line : section.added) append(line, kLineEnd);
  };
  for (std::size_t i = 0; i <= lines_.size(); ++i) {
    if (before[i] != nullptr) appendAdded(*before[i]);
    if (i == lines_.size()) break;
    const Line& line = lines_[i];
    append(line.changed == kUnchanged ? line.text : std::string_view(changed_[line.changed]),
           line.end);
  }
  for (std::size_t i = fileSections_; i < sections_.size(); ++i) {
    append(sections_[i].newHeader, kLineEnd);
    appendAdded(sections_[i]);
  }
  return text;
}
