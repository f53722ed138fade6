#include "exchange/SgmlElementText.h"

#include <cstdint>
#include <vector>

#include "base/Big5View.h"
#include "docfile/LinkTextStream.h"
#include "text/BaseWord.h"

namespace {

/// A line goes on until more than this many bytes were written since the last wrap.
constexpr int kElementWrapBytes = 70;
constexpr const char* kElementLineEnd = "\r\n";
/// A line end counts as the two bytes of CR LF, as the writer writes it.
constexpr int kElementLineEndBytes = 2;

/// One piece of a read text: a character of one or two bytes, or a line end.
struct Piece {
  std::string_view bytes;
  bool lineEnd = false;
};

std::vector<Piece> Pieces(std::string_view raw) {
  std::vector<Piece> pieces;
  std::size_t at = 0;
  while (at < raw.size()) {
    const char c = raw[at];
    std::size_t n = 1;
    if (c == '\r' && at + 1 < raw.size() && raw[at + 1] == '\n') n = 2;
    const bool lineEnd = c == '\r' || c == '\n';
    if (!lineEnd && Big5View::IsLeadByte(static_cast<unsigned char>(c)) && at + 1 < raw.size() &&
        raw[at + 1] != '\r' && raw[at + 1] != '\n')
      n = 2;
    pieces.push_back({raw.substr(at, n), lineEnd});
    at += n;
  }
  return pieces;
}

/// Marks the line ends the writer's wrapping put in; false (nothing marked) when a place
/// where the writer wraps has no line end, so the text was not wrapped by this rule.
bool MarkWraps(const std::vector<Piece>& pieces, std::vector<bool>& wrap) {
  wrap.assign(pieces.size(), false);
  int written = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    written += pieces[i].lineEnd ? kElementLineEndBytes : static_cast<int>(pieces[i].bytes.size());
    if (written <= kElementWrapBytes) continue;
    if (i + 1 >= pieces.size() || !pieces[i + 1].lineEnd) return false;
    wrap[++i] = true;
    written = 0;
  }
  return true;
}

}  // namespace

std::string SgmlElementText(LinkTextStream& field) {
  std::string text;
  int written = 0;
  for (std::int32_t i = 0; i < field.GetCount(); ++i) {
    const int code = field.GetWord(i)->GetCode();
    if (code == BaseWord::kLineEnd) {
      text += kElementLineEnd;
      written += kElementLineEndBytes;
    } else if (code >= BaseWord::kFirstDoubleByte) {
      text += static_cast<char>(code >> 8);
      text += static_cast<char>(code & 0xFF);
      written += 2;
    } else if (code >= ' ' && code < 0x80) {
      text += static_cast<char>(code);
      ++written;
    } else {
      // Block ends, controls, embedded objects and lone lead bytes are no characters.
      continue;
    }
    if (written > kElementWrapBytes) {
      text += kElementLineEnd;
      written = 0;
    }
  }
  return text;
}

std::string UnwrapSgmlText(std::string_view raw) {
  std::vector<Piece> pieces = Pieces(raw);
  // The line end before the next tag belongs to the file, not to the text.
  if (!pieces.empty() && pieces.back().lineEnd) pieces.pop_back();
  std::vector<bool> wrap;
  if (!MarkWraps(pieces, wrap)) wrap.assign(pieces.size(), false);
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (wrap[i]) continue;
    if (pieces[i].lineEnd)
      text += kElementLineEnd;
    else
      text += pieces[i].bytes;
  }
  return text;
}
