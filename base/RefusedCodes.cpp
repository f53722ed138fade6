// The global list of refused Big5 codes and its reader.
#include "base/RefusedCodes.h"

#include <algorithm>

#include "base/CodeList.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "platform/StateReset.h"

namespace {

CodeList& InvalidCodes() {
  static CodeList list;
  return list;
}

[[maybe_unused]] const bool kRefusedCodesResetRegistered =
    platform::RegisterStateReset("refused codes", [] { InvalidCodes().DeleteAll(); });

// Joins the codes read into ranges of consecutive codes.
class RangeBuilder {
 public:
  explicit RangeBuilder(CodeList& target) : list(target) {}

  void Add(std::uint32_t code) {
    // 0 is no Big5 code (padding): it neither starts nor continues a range.
    if (code == 0) return;
    if (open && code >= last && code <= last + 1) {
      last = code;
      return;
    }
    Close();
    first = last = code;
    open = true;
  }

  void Close() {
    // Out of memory AddRange posts the error; the ranges read before stay.
    if (open)
      static_cast<void>(
          list.AddRange(static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)));
    open = false;
  }

 private:
  CodeList& list;
  bool open = false;
  std::uint32_t first = 0;
  std::uint32_t last = 0;
};

void ReadCodes(File& file, RangeBuilder& ranges) {
  // Only whole codes that the file holds are read, so the end of the data is never passed.
  std::int32_t remaining = file.GetSize() / 2 * 2;
  unsigned char buffer[512];
  while (remaining > 0) {
    const std::int32_t want = std::min<std::int32_t>(remaining, sizeof buffer);
    const std::int32_t got = file.Read(buffer, want);
    for (std::int32_t i = 0; i + 1 < got; i += 2) ranges.Add(buffer[i] << 8 | buffer[i + 1]);
    if (got != want) break;
    remaining -= got;
  }
}

}  // namespace

void LoadInvalidCodes(const char* directory) {
  CodeList& list = InvalidCodes();
  list.DeleteAll();
  char path[PathSize];
  if (!JoinPath(directory != nullptr ? directory : "", "INVALID.DAT", path)) return;
  if (!FileExists(path)) return;
  File file(path);
  if (!file.Open("r")) return;
  RangeBuilder ranges(list);
  ReadCodes(file, ranges);
  ranges.Close();
  static_cast<void>(file.Close());
}

bool IsInvalidCode(std::uint32_t code) { return InvalidCodes().Contains(code); }
