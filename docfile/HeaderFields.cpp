// Field helpers of the form and document file headers.
#include "docfile/HeaderFields.h"

#include <algorithm>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/StringList.h"

bool WriteField(BaseFileIO& stream, const std::string& text, int width) {
  std::string field(static_cast<std::size_t>(width), '\0');
  text.copy(field.data(), std::min(text.size(), field.size()));
  return stream.Write(field.data(), width);
}

bool ReadField(BaseFileIO& stream, int width, int keep, std::string& out) {
  std::string field(static_cast<std::size_t>(width), '\0');
  if (stream.Read(field.data(), width) != width) return false;
  out = Big5Cut(field.substr(0, field.find('\0')).c_str(), static_cast<std::size_t>(keep));
  return true;
}

bool SkipBytes(BaseFileIO& stream, std::int32_t n) {
  return n >= 0 && n <= stream.GetRemaining() && stream.Seek(n, 1) >= 0;
}

std::string TitleOfName(const std::string& name) {
  std::size_t start = name.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  std::size_t after = start;
  for (std::size_t i = start; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte >= 0x80 && i + 1 < name.size()) {
      ++i;
    } else if (byte == '\\') {
      after = i + 1;
    }
  }
  return name.substr(after);
}

bool FitsIn(std::int32_t count, std::int32_t size, std::int64_t budget) {
  return count >= 0 && static_cast<std::int64_t>(count) * size <= budget;
}

bool ReadFieldList(BaseFileIO& stream, std::int32_t count, int width, StringList& list) {
  const std::int32_t before = list.GetCount();
  for (std::int32_t i = 0; i < count; ++i) {
    std::string text;
    if (!ReadField(stream, width, width - 1, text) || !list.Add(text.c_str())) return false;
  }
  return list.GetCount() - before == count;
}
