// The field sections of a tagged text ("＠name" lines, Big5, CR LF) as a test reads them back
// from what a program wrote. For tests compiled with the Big5 execution character set.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/Big5.h"

/// One section of a tagged text: "＠name", then the text's lines joined by "\n".
struct TaggedField {
  std::string name;
  std::string text;
  bool operator==(const TaggedField&) const = default;
};

inline void PrintTo(const TaggedField& field, std::ostream* os) {
  *os << platform::Big5ToUtf8(field.name) << ": " << platform::Big5ToUtf8(field.text);
}

/// The named sections of a tagged text in order: the paper header (the lines after a bare
/// "＠") and the attachment list ("＠附件檔案" and its lines) are left out.
inline std::vector<TaggedField> TaggedFields(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  std::vector<TaggedField> fields;
  bool inField = false;
  bool firstLine = false;
  for (const std::string& line : lines) {
    if (line.starts_with("＠")) {
      const std::string name = line.substr(std::string("＠").size());
      inField = !name.empty() && name != "附件檔案";
      if (inField) fields.push_back({name, ""});
      firstLine = true;
      continue;
    }
    if (!inField) continue;
    fields.back().text += (firstLine ? "" : "\n") + line;
    firstLine = false;
  }
  return fields;
}
