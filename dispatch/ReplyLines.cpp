// Whole lines of a reply.
#include "dispatch/ReplyLines.h"

#include "base/StringExtras.h"
#include "base/StringUtil.h"

namespace {

// All or nothing: a failed open, seek or short read gives an empty text, which then reads as a
// reply without lines.
std::string ReadWhole(Memory& reply) {
  std::string text;
  if (!reply.Open("r") || reply.Seek(0, 0) != 0) return text;
  const std::int32_t size = reply.GetSize();
  if (size > 0) {
    text.resize(static_cast<std::size_t>(size));
    if (reply.Read(text.data(), size) != size) text.clear();
  }
  // Rewound so that the caller can read the same reply again from its start.
  static_cast<void>(reply.Seek(0, 0));
  return text;
}

}  // namespace

ReplyLines::ReplyLines(Memory& reply) : ReplyLines(ReadWhole(reply)) {}

ReplyLines::ReplyLines(std::string text) : text_(std::move(text)) {
  const std::size_t zero = text_.find('\0');
  if (zero != std::string::npos) text_.resize(zero);
}

bool ReplyLines::Next(std::string& line) {
  line.clear();
  if (position_ >= text_.size()) return false;
  const std::size_t end = text_.find_first_of("\r\n", position_);
  // A last line without a line end still counts; a text that ends in one gives no extra empty
  // line.
  if (end == std::string::npos) {
    line = text_.substr(position_);
    position_ = text_.size();
    return true;
  }
  line = text_.substr(position_, end - position_);
  position_ = end + 1;
  // CR LF is passed as one end, while other neighbouring ends enclose an empty line: "a", CR LF,
  // CR LF, "b" gives "a", "" and "b".
  if (text_[end] == '\r' && position_ < text_.size() && text_[position_] == '\n') ++position_;
  return true;
}

bool ReplyLines::Next(char* out, int size) {
  std::string line;
  const bool got = Next(line);
  StrCopyBounded(line.c_str(), out, size);
  return got;
}

bool ReplyLines::NextNumber(std::int32_t& value) {
  std::string line;
  // value stays untouched when no line is left.
  if (!Next(line)) return false;
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  std::int64_t number = 0;
  for (; i < line.size() && IsDigit(line[i]); ++i) {
    number = number * 10 + (line[i] - '0');
    // Held at the limit on every digit, so the 64-bit product cannot overflow and the negated
    // value still fits; "-12x" stops at the x and gives -12.
    if (number > INT32_MAX) number = INT32_MAX;  // a count beyond reason is bounded anyway
  }
  value = static_cast<std::int32_t>(negative ? -number : number);
  return true;
}
