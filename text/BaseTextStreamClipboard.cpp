// Copy and paste of a text through the clipboard: the private block that keeps every
// attribute and embedded object, and plain Big5 text for other programs beside it.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/Big5View.h"
#include "base/Clipboard.h"
#include "base/Error.h"
#include "base/Memory.h"
#include "render/FontTables.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/TextReadContext.h"

namespace {

constexpr const char* kPlainFormat = "Text";
// The plain text is copied through a buffer of this size, terminator included.
constexpr std::int32_t kCopyBuffer = 80;
// A pasted piece of plain text ends as soon as it holds more than this many bytes.
constexpr std::size_t kPastePiece = 70;

/// True when n more bytes are there to read; error 4 otherwise.
bool HasBytes(BaseFileIO& stream, std::int32_t n) {
  if (stream.GetRemaining() >= n) return true;
  PostError(ERR_READ);
  return false;
}

/// The versions ahead of the word list. Blocks before 261 store the text version alone.
bool ReadVersions(BaseFileIO& stream, TextReadContext& context) {
  if (!HasBytes(stream, 2)) return false;
  context.textVersion = stream.ReadShort();
  // A newer block may lay out what follows otherwise: refuse it before reading on.
  if (context.textVersion > TextReadContext::kTextVersion) {
    PostError(ERR_NEWER_VERSION);
    return false;
  }
  if (context.textVersion < 261) return true;
  if (!HasBytes(stream, 6)) return false;
  context.imageVersion = stream.ReadShort();
  context.graphVersion = stream.ReadShort();
  context.oleVersion = stream.ReadShort();
  return true;
}

/// Reads the word list with words of the target's class (a frame text's words carry more
/// than a plain text's) and compares the sum with the stored one, so that a damaged block is
/// refused before the target changes.
template <typename NewWord>
bool ChecksumHolds(BaseFileIO& stream, const TextReadContext& context, NewWord newWord) {
  if (!HasBytes(stream, 4)) return false;
  const std::int32_t n = stream.ReadLong();
  std::int32_t checksum = n;
  if (n < 0 || n > stream.GetRemaining() / BaseWord::kShortRecord) {
    PostError(ERR_READ);
    return false;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    std::unique_ptr<BaseWord> word(newWord());
    if (word == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (!word->Read(stream, checksum, context)) return false;
  }
  if (!HasBytes(stream, 4)) return false;
  if (stream.ReadLong() == checksum) return true;
  PostError(ERR_BAD_DATA);
  return false;
}

/// Font indexes come from the clipboard as another program stored them: one outside this
/// program's tables becomes the default font, so that nothing indexes past a table.
void ClampFonts(BaseTextStream& text, std::int32_t first, std::int32_t n) {
  for (std::int32_t i = first; i < first + n; ++i) {
    BaseWord* word = text.GetWord(i);
    const int font = word->GetFont();
    word->SetFont(word->GetCode() < 256 ? ClampFontIndex(font) : ClampChineseFontIndex(font));
  }
}

/// The range as Big5 text with CR LF line ends, taken a buffer at a time, then one NUL.
bool WritePlainBlock(BaseTextStream& text, BaseFileIO& stream, std::int32_t first,
                     std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, text.GetCount() - 1);
  char buffer[kCopyBuffer];
  for (std::int32_t i = first; i <= last;) {
    const std::int32_t next = text.GetText(buffer, kCopyBuffer, true, i, last, false);
    const auto n = static_cast<std::int32_t>(std::strlen(buffer));
    if (n > 0 && !stream.Write(buffer, n)) return false;
    if (next <= i) break;  // every word fits an empty buffer; never loop on one
    i = next;
  }
  return stream.Write("", 1);
}

/// Hands a finished block to the clipboard's queue under the format.
bool Queue(Clipboard& clipboard, const char* format, Memory& block) {
  clipboard.SetFormat(format);
  return clipboard.Open("w") && block.CopyTo(clipboard, block.GetSize()) && clipboard.Close();
}

bool IsLetter(std::string_view text, std::size_t at, char lower) {
  return at < text.size() && (text[at] | 0x20) == lower;
}

/// A piece that would end at `end` ends after the rest of a CR LF pair or an "&LN" it cuts,
/// so that the pair stays one line end, as in the text taken whole.
std::size_t KeepLineEndTogether(std::string_view text, std::size_t end) {
  if (text[end - 1] == '\r' && end < text.size() && text[end] == '\n') return end + 1;
  if (text[end - 1] == '&' && IsLetter(text, end, 'l') && IsLetter(text, end + 1, 'n'))
    return end + 2;
  if (end >= 2 && text[end - 2] == '&' && IsLetter(text, end - 1, 'l') && IsLetter(text, end, 'n'))
    return end + 1;
  return end;
}

/// Where each piece of a pasted text ends: once it holds more than kPastePiece bytes, on a
/// character boundary and never inside a line end.
std::vector<std::size_t> PieceEnds(const Big5View& view) {
  std::vector<std::size_t> ends;
  std::size_t start = 0;
  for (std::size_t at = 0; at < view.Size();) {
    at = view.Next(at);
    if (at - start > kPastePiece || at == view.Size()) {
      at = KeepLineEndTogether(view.Text(), at);
      ends.push_back(at);
      start = at;
    }
  }
  return ends;
}

}  // namespace

bool BaseTextStream::WriteClipboardBlock(BaseFileIO& stream, std::int32_t first,
                                         std::int32_t last) {
  const TextReadContext current;
  std::int32_t checksum = 0;
  return stream.WriteShort(static_cast<std::int16_t>(current.textVersion)) &&
         stream.WriteShort(static_cast<std::int16_t>(current.imageVersion)) &&
         stream.WriteShort(static_cast<std::int16_t>(current.graphVersion)) &&
         stream.WriteShort(static_cast<std::int16_t>(current.oleVersion)) &&
         WriteWords(stream, checksum, first, last) && stream.WriteLong(checksum);
}

bool BaseTextStream::ReadClipboardBlock(BaseFileIO& stream, std::int32_t index) {
  TextReadContext context;  // no font maps: indexes as stored, clamped below
  context.paste = true;
  if (!ReadVersions(stream, context)) return false;
  const std::int32_t wordsAt = stream.Tell();
  if (!ChecksumHolds(stream, context, [this] { return NewWordToRead(); })) return false;
  // The list read again, now into this text, so that the words are of this text's class.
  if (stream.Seek(wordsAt, 0) != wordsAt) {
    PostError(ERR_READ);
    return false;
  }
  index = std::clamp(index, 0, count);
  const std::int32_t before = count;
  std::int32_t checksum = 0;
  if (!ReadWords(stream, checksum, context, index)) return false;
  ClampFonts(*this, index, count - before);
  return true;
}

bool BaseTextStream::PastePlainText(const char* bytes, std::int32_t size, std::int32_t index) {
  std::string_view text;
  if (bytes != nullptr && size > 0) text = std::string_view(bytes, static_cast<std::size_t>(size));
  text = text.substr(0, text.find('\0'));
  const Big5View view(text);
  if (!view.Empty() && view.CharAt(view.Previous(view.Size())).broken) {
    PostError(ERR_BAD_DATA);  // a lead byte cut off by the end of the text
    return false;
  }
  index = std::clamp(index, 0, count);
  const std::int32_t start = index;
  std::size_t from = 0;
  for (const std::size_t end : PieceEnds(view)) {
    const std::string piece(text.substr(from, end - from));
    const std::int32_t before = count;
    if (!InsertText(piece.c_str(), index, false, 0, 0, 0, BaseWord::kNoShadeColor)) {
      static_cast<void>(DeleteRange(start, index - 1));
      return false;
    }
    index += count - before;
    from = end;
  }
  return true;
}

bool BaseTextStream::CopyToClipboard(const char* formatName, std::int32_t first,
                                     std::int32_t last) {
  // Both blocks are made before the clipboard is touched: a failed write places nothing.
  Memory block;
  Memory plain;
  if (!block.Open("c") || !WriteClipboardBlock(block, first, last)) return false;
  if (!plain.Open("c") || !WritePlainBlock(*this, plain, first, last)) return false;
  Clipboard clipboard;
  return Queue(clipboard, formatName, block) && Queue(clipboard, kPlainFormat, plain) &&
         clipboard.Flush();
}

bool BaseTextStream::PasteFromClipboard(const char* formatName, std::int32_t index) {
  Clipboard clipboard;
  const bool ownFormat =
      formatName != nullptr && *formatName != '\0' && ClipboardHasFormat(formatName);
  if (!ownFormat && !ClipboardHasFormat(kPlainFormat)) {
    PostError(ERR_CLIP_FORMAT);
    return false;
  }
  clipboard.SetFormat(ownFormat ? formatName : kPlainFormat);
  if (!clipboard.Open("r")) return false;
  bool pasted = false;
  if (ownFormat) {
    pasted = ReadClipboardBlock(clipboard, index);
  } else {
    const std::int32_t size = clipboard.GetSize();
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[static_cast<std::size_t>(size) + 1]);
    if (bytes == nullptr)
      PostError(ERR_NO_MEMORY);
    else if (clipboard.Read(bytes.get(), size) == size)
      pasted = PastePlainText(bytes.get(), size, index);
  }
  static_cast<void>(clipboard.Close());
  return pasted;
}
