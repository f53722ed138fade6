// Stepping through Big5 text; see Big5View.h for how characters are formed.
#include "base/Big5View.h"

std::size_t Big5View::CharLengthAt(std::size_t offset) const {
  if (offset + 1 < text_.size() && IsLeadByte(static_cast<unsigned char>(text_[offset])) &&
      IsTrailByte(static_cast<unsigned char>(text_[offset + 1]))) {
    return 2;
  }
  return 1;
}

Big5Char Big5View::CharAt(std::size_t offset) const {
  Big5Char c;
  c.offset = offset;
  c.length = CharLengthAt(offset);
  const auto lead = static_cast<unsigned char>(text_[offset]);
  if (c.length == 2) {
    c.code = static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(text_[offset + 1]));
  } else {
    c.code = lead;
    c.broken = IsLeadByte(lead);
  }
  return c;
}

// A byte that is no lead byte ends the character it belongs to, so the position after it is
// a boundary. Going back over the run of lead bytes before `offset` to such a boundary and
// walking forward from there finds the character holding `offset`; runs are short in real
// text, since most trail bytes are no lead bytes.
std::size_t Big5View::CharStart(std::size_t offset) const {
  if (offset >= text_.size()) return text_.size();
  std::size_t start = offset;
  while (start > 0 && IsLeadByte(static_cast<unsigned char>(text_[start - 1]))) --start;
  for (;;) {
    const std::size_t next = Next(start);
    if (next > offset) return start;
    start = next;
  }
}

std::size_t Big5View::Previous(std::size_t offset) const {
  if (offset == 0) return 0;
  if (offset > text_.size()) offset = text_.size();
  return CharStart(offset - 1);
}

bool Big5View::IsBoundary(std::size_t offset) const {
  if (offset >= text_.size()) return offset == text_.size();
  return CharStart(offset) == offset;
}

std::size_t Big5View::CutLength(std::size_t maxBytes) const {
  if (maxBytes >= text_.size()) return text_.size();
  return CharStart(maxBytes);
}

std::size_t Big5View::CharCount() const {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text_.size(); i = Next(i)) ++count;
  return count;
}

std::size_t Big5View::FindFirstOf(std::string_view bytes, std::size_t from) const {
  for (std::size_t i = from; i < text_.size(); i = Next(i)) {
    if (CharLengthAt(i) == 1 && bytes.find(text_[i]) != std::string_view::npos) return i;
  }
  return npos;
}

std::size_t Big5View::FindLastOf(std::string_view bytes) const {
  std::size_t found = npos;
  for (std::size_t i = 0; i < text_.size(); i = Next(i)) {
    if (CharLengthAt(i) == 1 && bytes.find(text_[i]) != std::string_view::npos) found = i;
  }
  return found;
}

std::string Big5Cut(const char* text, std::size_t maxBytes) {
  const Big5View view(text);
  return std::string(view.Text().substr(0, view.CutLength(maxBytes)));
}
