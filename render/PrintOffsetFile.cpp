// Reading and merging the print offsets file.
#include "render/PrintOffsetFile.h"

#include <algorithm>
#include <cstring>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/ReplaceFileContents.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"

namespace {

// Keeps user print offsets on disk between runs. Loading parses the whole file into entries and
// copies the offsets of one printer into its paper list, matching by paper code. Saving parses the
// file again, merges the program's printers over the stored entries and writes the result as a
// replacement, so printers the caller doesn't list keep their offsets.
constexpr int kNameBytes = 80;
// One paper takes five int16 values: its code and four offsets.
constexpr int kPaperBytes = 10;
constexpr std::int16_t kVersion = 256;

bool ReadEntry(BaseFileIO& stream, StoredPrintOffsets& entry) {
  if (stream.GetRemaining() < kNameBytes + 2) return false;
  char name[kNameBytes];
  if (stream.Read(name, kNameBytes) != kNameBytes) return false;
  // The search stops at 79 bytes, so a name field without a terminating zero still gives a bounded
  // string.
  entry.name.assign(name, strnlen(name, kNameBytes - 1));
  const int count = stream.ReadShort();
  // Checked before the resize, so a damaged count can't claim more papers than the stream holds:
  // with 25 bytes left, at most 2 pass.
  if (count < 0 || count > stream.GetRemaining() / kPaperBytes) return false;
  entry.papers.resize(static_cast<std::size_t>(count));
  for (auto& paper : entry.papers) {
    paper.code = stream.ReadShort();
    for (auto& offset : paper.offsets) offset = stream.ReadShort();
  }
  return true;
}

bool WriteEntry(BaseFileIO& stream, const StoredPrintOffsets& entry) {
  char name[kNameBytes] = {};
  // At most 79 bytes are copied into the zeroed buffer, which leaves a terminating zero for
  // ReadEntry to find.
  const std::size_t length = platform::Big5CutLength(entry.name, kNameBytes - 1);
  std::memcpy(name, entry.name.data(), length);
  if (!stream.Write(name, kNameBytes)) return false;
  if (!stream.WriteShort(static_cast<std::int16_t>(entry.papers.size()))) return false;
  for (const auto& paper : entry.papers) {
    if (!stream.WriteShort(static_cast<std::int16_t>(paper.code))) return false;
    for (const auto offset : paper.offsets)
      if (!stream.WriteShort(offset)) return false;
  }
  return true;
}

std::vector<StoredPrintOffsets> ReadStoredFile() {
  const std::string path = PrintOffsetFilePath();
  if (!platform::PathExists(path)) return {};
  File file(path.c_str());
  if (!file.Open("r")) return {};
  auto entries = ReadPrintOffsets(file);
  static_cast<void>(file.Close());
  return entries;
}

StoredPrintOffsets FromTable(const PrinterEntry& printer) {
  StoredPrintOffsets entry{printer.FullName(), {}};
  for (const auto& paper : printer.papers) entry.papers.push_back({paper.code, paper.offsets});
  return entry;
}

// Decides which side wins in SavePrintOffsets: the papers in memory when true, the stored entry
// when false.
bool IsAtHand(const PrinterEntry& printer) {
  return printer.station ? printer.loaded : printer.hasSettings;
}

}  // namespace

std::string PrintOffsetFilePath() { return platform::WindowsDirectory() + "/zvprint.inf"; }

std::vector<StoredPrintOffsets> ReadPrintOffsets(BaseFileIO& stream) {
  std::vector<StoredPrintOffsets> entries;
  if (stream.GetRemaining() < 4) return entries;
  // Read only to move past it; the value isn't checked.
  static_cast<void>(stream.ReadShort());  // the version
  const int count = stream.ReadShort();
  for (int i = 0; i < count; ++i) {
    StoredPrintOffsets entry;
    // Entries vary in length, so after a bad one the start of the next is unknown. Those already
    // read are kept.
    if (!ReadEntry(stream, entry)) break;
    entries.push_back(std::move(entry));
  }
  return entries;
}

void LoadPrintOffsets(const std::string& fullName, std::vector<PrinterPaperInfo>& papers) {
  for (const auto& entry : ReadStoredFile()) {
    if (entry.name != fullName) continue;
    for (const auto& stored : entry.papers) {
      const auto paper = std::find_if(papers.begin(), papers.end(),
                                      [&](const auto& p) { return p.code == stored.code; });
      // Papers without a stored code keep the offsets they came with.
      if (paper != papers.end()) paper->offsets = stored.offsets;
    }
    return;
  }
}

bool SavePrintOffsets(const std::vector<const PrinterEntry*>& printers) {
  std::vector<StoredPrintOffsets> stored = ReadStoredFile();
  const auto findStored = [&](const std::string& name) {
    return std::find_if(stored.begin(), stored.end(),
                        [&](const auto& entry) { return entry.name == name; });
  };
  std::vector<StoredPrintOffsets> merged;
  for (const PrinterEntry* printer : printers) {
    const auto old = findStored(printer->FullName());
    if (IsAtHand(*printer)) {
      merged.push_back(FromTable(*printer));
    } else if (old != stored.end()) {
      merged.push_back(*old);
    } else {
      merged.push_back({printer->FullName(), {}});
    }
    // Erased only after its last use above, since erasing invalidates the iterator. What remains
    // in the list belongs to printers not handled here.
    if (old != stored.end()) stored.erase(old);
  }
  for (auto& rest : stored) merged.push_back(std::move(rest));

  const std::string path = PrintOffsetFilePath();
  return ReplaceFileContents(path.c_str(), [&](BaseFileIO& stream) {
    if (!stream.WriteShort(kVersion)) return false;
    if (!stream.WriteShort(static_cast<std::int16_t>(std::min<std::size_t>(merged.size(), 32767))))
      return false;
    // Has the same limit as the count written above, so the two agree: 40000 entries would give a
    // count of 32767 and as many entries.
    for (std::size_t i = 0; i < merged.size() && i < 32767; ++i)
      if (!WriteEntry(stream, merged[i])) return false;
    return true;
  });
}
