// Tagged and plain text files of a frame text: the writer of the tagged and bare forms, the
// readers of the tagged form and of plain Big5/ASCII text, and whole-file save and load.
#include <cstring>
#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "base/ReplaceFileContents.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace {

// Converts between the words of a frame text and a byte stream. The writer puts indents out as
// leading spaces, a soft wrap as one line end and a real line end as two, and uses "~" with two
// letters for raised or lowered text, blocks and breaks. The reader is a state machine that undoes
// this: it holds a line end back until what follows settles its meaning, and gathers leading
// blanks into indents. Both sides keep the current raising in the text's lineOffset, so the
// NoOffset writers and the parsers start it at 0 and restore it.
constexpr int kSpace = ' ';
constexpr int kWideSpace = 0xA140;
constexpr int kTilde = '~';

bool IsPrintableSingle(int code) { return code >= 33 && code <= 255; }
bool IsAsciiLetter(int code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}
// The list ends with a 0 code, and a null list matches nothing.
bool InStops(const std::uint16_t* stops, int code) {
  for (; stops != nullptr && *stops != 0; ++stops)
    if (*stops == code) return true;
  return false;
}
int OffsetOf(const BaseWord& word) {
  const FrameTextWord* frameWord = word.AsFrameTextWord();
  return frameWord != nullptr ? frameWord->GetLineOffset() : 0;
}

/// One byte at a time from a stream, with push-back by seeking.
class ByteSource {
 public:
  explicit ByteSource(BaseFileIO& stream) : stream(stream) {}
  bool AtEnd() { return stream.Tell() >= stream.GetSize(); }
  bool Get(unsigned char& byte) {
    // Most bytes lie in the stream's block already: taken there, a letter costs no calls.
    if (const unsigned char* held = stream.TakeInPlace(1)) {
      byte = *held;
      return true;
    }
    return !AtEnd() && stream.Read(&byte, 1) == 1;
  }
  void Back(int n) { static_cast<void>(stream.Seek(-n, 1)); }
  enum Result { kChar, kEnd, kBroken };
  /// A Big5 code (lead << 8 | trail) or a single byte.
  Result Next(int& code) {
    unsigned char lead = 0;
    if (!Get(lead)) return kEnd;
    code = lead;
    // A byte below 0x80 stands alone and any other needs a second: 0xA4 and 0x40 give 0xA440. A
    // stream ending between the two is broken, not just at its end.
    if (lead < 0x80) return kChar;
    unsigned char trail = 0;
    if (!Get(trail)) return kBroken;
    code = lead << 8 | trail;
    return kChar;
  }
  // Next returns codes below 0x80 or from 0x8000 up, so this test tells how many bytes were read.
  void BackChar(int code) { Back(code > 255 ? 2 : 1); }
  /// CR LF counts once: a byte after a CR that is not LF is pushed back.
  void SkipLfAfterCr(int code) {
    unsigned char next = 0;
    if (code == '\r' && Get(next) && next != '\n') Back(1);
  }

 private:
  BaseFileIO& stream;
};

}  // namespace

// --- writing -------------------------------------------------------------------------------

class FrameText::TaggedWriter {
 public:
  TaggedWriter(FrameText& text, BaseFileIO& file, bool markup, bool indentWrap)
      : text(text), file(file), markup(markup), indentWrap(indentWrap) {}

  // An unclosed last line gets its line end; col is 0 when the output is empty or already closed.
  bool Write() {
    for (std::int32_t i = 0; i < text.GetCount(); ++i)
      if (!Word(*text.GetWord(i))) return false;
    return col == 0 || Put("\r\n");
  }

 private:
  bool Put(const std::string& bytes) {
    col += static_cast<int>(bytes.size());
    bare = false;
    return file.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  }
  bool LineEnd(const char* ends) {
    const bool ok = Put(ends);
    col = 0;
    bare = true;
    first = true;
    return ok;
  }
  // One indent unit is two spaces, which the reader halves again. A paragraph's first line takes
  // the first indent and its wrapped lines the start indent.
  bool Indent(const BaseWord& word) {
    const auto* frameWord = dynamic_cast<const FrameTextWord*>(&word);
    // Inside a block leading spaces are text to the reader, so block lines carry no indent.
    const bool inBlock = frameWord != nullptr && frameWord->HasMark(FrameTextWord::kInBlock) &&
                         !frameWord->HasMark(FrameTextWord::kBlockStart);
    const int n = frameWord == nullptr || (markup && inBlock)
                      ? 0
                      : (first ? frameWord->GetFirstIndent() : frameWord->GetStartIndent());
    first = false;
    if (n <= 0) return true;
    const bool ok = Put(std::string(static_cast<std::size_t>(n) * 2, ' '));
    // Put cleared this, but to the reader a line holding only its indent is still at its start.
    bare = true;
    return ok;
  }
  bool Character(int code) {
    // At a line's start the reader takes blanks as indent and may join a letter to the line before
    // with a space. "~LS" has no effect but to end the line's start, so the character after it is
    // read as plain text.
    if (markup && bare &&
        (code == kSpace || code == kWideSpace || (IsPrintableSingle(code) && prevAscii)) &&
        !Put("~LS")) {
      return false;
    }
    std::string bytes;
    if (code > 255) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
    return Put(bytes);
  }
  bool Marks(const BaseWord& word) {
    // WriteMarkup writes to the file directly, so col and bare must be brought up to date here.
    const int written = text.WriteMarkup(file, word);
    if (written < 0) return false;
    if (written > 0) {
      col += written;
      bare = false;
    }
    const auto* frameWord = dynamic_cast<const FrameTextWord*>(&word);
    return frameWord == nullptr || !frameWord->HasMark(FrameTextWord::kBlockStart) || Put("~MS");
  }
  bool Code(int code) {
    switch (code) {
      case BaseWord::kBlockEnd:
        return !markup || Put("~ME");
      case BaseWord::kFrameBreak:
      case BaseWord::kPageBreak:
        first = true;
        return !markup || LineEnd(code == BaseWord::kFrameBreak ? "~JF\r\n" : "~JP\r\n");
      // Two line ends, because the tagged reader takes a single one as a soft wrap.
      case BaseWord::kLineEnd:
        return LineEnd("\r\n\r\n");
      default:
        return Character(code);
    }
  }
  bool Word(const BaseWord& word) {
    const int code = word.GetCode();
    // These codes are skipped before the indent and marks, so they leave no trace in the output.
    if (code >= BaseWord::kImage && code < 300) return true;
    if (col == 0 && indentWrap && !Indent(word)) return false;
    if (markup && !Marks(word)) return false;
    if (!Code(code)) return false;
    prevAscii = IsPrintableSingle(code);
    // Wrapping after a whole word never splits a two-byte character. LineEnd sets first, which is
    // cleared again because the next line continues the paragraph.
    if (indentWrap && col > kWrapColumn) return LineEnd("\r\n") && (first = false, true);
    return true;
  }

  FrameText& text;
  BaseFileIO& file;
  const bool markup;
  const bool indentWrap;
  int col = 0;
  bool first = true;
  bool prevAscii = false;
  bool bare = true;  ///< nothing but the indent on the output line yet
};

bool FrameText::WriteTaggedText(BaseFileIO& file, bool markup, bool indentWrap) {
  return TaggedWriter(*this, file, markup, indentWrap).Write();
}

// WriteMarkup compares each word with lineOffset, so starting from 0 gives an opening raised word
// its mark whatever value the text held before.
bool FrameText::WriteTaggedTextNoOffset(BaseFileIO& file, bool markup, bool indentWrap) {
  const int saved = lineOffset;
  lineOffset = 0;
  const bool ok = WriteTaggedText(file, markup, indentWrap);
  lineOffset = static_cast<std::uint8_t>(saved);
  return ok;
}

bool FrameText::WriteBareText(BaseFileIO& file) { return WriteTaggedText(file, false, false); }

bool FrameText::WriteBareTextNoOffset(BaseFileIO& file) {
  return WriteTaggedTextNoOffset(file, false, false);
}

// A mark is written only where the offset changes and holds until the next one. Returns the bytes
// written, 0 or 3, or -1 on failure.
int FrameText::WriteMarkup(BaseFileIO& file, const BaseWord& word) {
  const int offset = OffsetOf(word);
  if (offset == lineOffset) return 0;
  lineOffset = static_cast<std::uint8_t>(offset);
  const char* mark = offset == FrameTextWord::kRaised    ? "~TR"
                     : offset == FrameTextWord::kLowered ? "~TL"
                                                         : "~TM";
  return file.Write(mark, 3) ? 3 : -1;
}

// The index into kMarks becomes the offset, so its order must agree with the marks WriteMarkup
// chooses.
bool FrameText::ParseMarkup(const char* letters) {
  static const char* const kMarks[] = {"TM", "TR", "TL"};
  for (int offset = 0; offset < 3; ++offset) {
    if (std::strncmp(letters, kMarks[offset], 2) == 0) {
      lineOffset = static_cast<std::uint8_t>(offset);
      return true;
    }
  }
  return false;
}

// --- reading -------------------------------------------------------------------------------

class FrameText::TaggedReader {
 public:
  // Reading appends after the last word. fillFrom is initialised from at, so at must stay declared
  // before it.
  TaggedReader(FrameText& text, BaseFileIO& stream, const std::uint16_t* stops)
      : text(text), in(stream), stops(stops), at(text.GetCount()), fillFrom(at) {
    // Nothing the reader meets changes the text's default format: read once, not per word.
    text.GetDefaultFormat(format.chineseFont, format.englishFont, format.size, format.scale,
                          format.style, format.direction, format.color, format.backColor);
  }

  // Fails at once when the stream ends inside a character or a mark, while a failed insertion
  // shows only in the final result. Words already inserted stay in the text.
  bool Tagged() {
    for (;;) {
      int code = 0;
      const ByteSource::Result got = in.Next(code);
      if (got == ByteSource::kEnd) return ok;
      if (got == ByteSource::kBroken) return false;
      if (code == '\r' || code == '\n') {
        in.SkipLfAfterCr(code);
        TaggedLineEnd();
        lineBlanks = false;
        continue;
      }
      if (!inBlock && (paragraphStart || lineStart)) {
        // Blanks count in halves of an indent unit, 1 for a space and 2 for a wide one, and insert
        // no word.
        if (code == kSpace || code == kWideSpace) {
          (paragraphStart ? firstHalves : startHalves) += code == kSpace ? 1 : 2;
          lineBlanks = true;
          continue;
        }
        const LineStart begun = LineBegins(code);
        if (begun == kStopped) return ok;
        if (begun == kJoined) continue;
      }
      lineStart = false;
      paragraphStart = false;
      // Dropped before pendingLineEnd is cleared, so a control code between two line ends does not
      // part them.
      if (code < 32 && code != '\t') continue;
      // A character after a single line end shows that it was a soft wrap, which leaves no word.
      // The flags are cleared ahead of Mark, because a break mark sets afterBreak and
      // paragraphStart anew.
      pendingLineEnd = false;
      afterBreak = false;
      if (code == kTilde) {
        const int mark = Mark();
        if (mark < 0) return false;
        if (mark > 0) continue;
      }
      joinable = IsPrintableSingle(code);
      Insert(code);
    }
  }

  // Each line end becomes a word, and a stop code counts only directly after one, so not at the
  // very start of the stream.
  bool Plain() {
    bool afterLineEnd = false;
    for (;;) {
      int code = 0;
      const ByteSource::Result got = in.Next(code);
      if (got == ByteSource::kEnd) break;
      if (got == ByteSource::kBroken) return false;
      if (afterLineEnd && InStops(stops, code)) {
        in.BackChar(code);
        break;
      }
      afterLineEnd = false;
      if (code == '\r' || code == '\n') {
        in.SkipLfAfterCr(code);
        code = BaseWord::kLineEnd;
        afterLineEnd = true;
      } else if (code < 32) {
        continue;
      }
      Insert(code, text.GetFirstIndent(), text.GetStartIndent(), false);
    }
    const std::int32_t last = text.GetCount() - 1;
    if (ok && last >= 0 && text.GetWord(last)->GetCode() == BaseWord::kLineEnd)
      text.DeleteWord(last);
    return ok;
  }

 private:
  enum LineStart { kGoOn, kStopped, kJoined };
  /// The first character after a line's leading spaces: a stop code is left unread, and a
  /// letter continuing a soft-wrapped English line is read again after a joining space.
  LineStart LineBegins(int code) {
    const bool paragraphFirst = paragraphStart;
    // A stop code stops at the very start of its line: blanks before it on that line make
    // it text; a line of blanks alone before it (a field holding nothing else) does not.
    if (!lineBlanks && InStops(stops, code)) {
      in.BackChar(code);
      return kStopped;
    }
    seenChar = true;
    // An odd half is dropped: 5 spaces give an indent of 2. The start indent first shows on a
    // paragraph's second line, so FillStartIndent then corrects the words already inserted.
    if (paragraphFirst) {
      firstCount = firstHalves / 2;
    } else {
      startCount = startHalves / 2;
      if (!filled) FillStartIndent();
    }
    // With lineStart cleared, the letter put back is read as ordinary text, so "the" and "end" on
    // two lines become "the end".
    if (joinable && IsAsciiLetter(code)) {
      // A soft-wrapped English line: the space the wrap took comes back.
      in.BackChar(code);
      lineStart = false;
      paragraphStart = false;
      pendingLineEnd = false;
      joinable = false;
      Insert(kSpace);
      return kJoined;
    }
    return kGoOn;
  }

  void FillStartIndent() {
    filled = true;
    paragraphStartIndent = startCount;
    for (std::int32_t i = fillFrom; i < text.GetCount(); ++i) {
      if (FrameTextWord* word = text.FrameWordAt(i))
        word->SetIndents(word->GetFirstIndent(), startCount, word->GetEndIndent());
    }
  }

  void NewParagraph() {
    paragraphStart = true;
    firstHalves = 0;
    firstCount = 0;
    startCount = 0;
    paragraphStartIndent = 0;
    filled = false;
    // Marks where the paragraph's words begin: FillStartIndent works from here, and Insert
    // recognises the opening word by it.
    fillFrom = text.GetCount();
  }

  // The first line end waits and a second one in a row inserts kLineEnd, so A, two line ends and B
  // give A, kLineEnd, B. Blanks between the two do not part them.
  void TaggedLineEnd() {
    lineStart = true;
    startHalves = 0;
    startCount = 0;
    if (afterBreak) {
      // The line end written with a break mark only closes its line.
      afterBreak = false;
      return;
    }
    if (!pendingLineEnd) {
      pendingLineEnd = true;
      return;
    }
    pendingLineEnd = false;
    joinable = false;
    // A paragraph of blanks alone met no character to settle its first indent, so it is settled
    // here.
    if (!inBlock && paragraphStart) firstCount = firstHalves / 2;
    Insert(BaseWord::kLineEnd);
    if (!inBlock) NewParagraph();
  }

  /// After a "~": 1 when a mark was taken, 0 when the "~" is a character, -1 when the stream
  /// ends inside the mark.
  int Mark() {
    // Two bytes are needed whatever they are, so a "~" with fewer after it fails the whole read.
    unsigned char pair[2] = {0, 0};
    if (!in.Get(pair[0])) return -1;
    if (!in.Get(pair[1])) return -1;
    const char letters[3] = {static_cast<char>(pair[0]), static_cast<char>(pair[1]), 0};
    const std::string mark = letters;
    if (mark == "MS") {
      if (!inBlock) BeginBlock();
    } else if (mark == "ME") {
      // Words of a block go in ahead of its end marker; moving to the text's end puts the
      // following ones outside the block.
      at = text.GetCount();
      inBlock = false;
    } else if (mark == "JF" || mark == "JP") {
      // Inside a block a break mark is consumed without effect.
      if (!inBlock) {
        Insert(mark == "JF" ? BaseWord::kFrameBreak : BaseWord::kPageBreak);
        NewParagraph();
        afterBreak = true;
        joinable = false;
      }
    } else if (mark != "LS" && !text.ParseMarkup(letters)) {
      // Not a mark: the two bytes are read again as text after the "~".
      in.Back(2);
      return 0;
    }
    return 1;
  }

  void BeginBlock() {
    // The selection is put aside for MakeBlock and restored in either case. An unchanged word
    // count is the sign that no block was made.
    const bool selected = text.hasSelection;
    text.hasSelection = false;
    const std::int32_t before = text.GetCount();
    at = text.MakeBlock(at);
    text.hasSelection = selected;
    if (text.GetCount() == before) {
      PostError(ERR_NO_MEMORY);
      ok = false;
      return;
    }
    inBlock = true;
    if (FrameTextWord* marker = text.FrameWordAt(at))
      marker->SetIndents(firstCount, paragraphStartIndent, text.GetEndIndent());
  }

  // On a paragraph's first line the start indent is still 0, and FillStartIndent corrects it
  // later.
  void Insert(int code) {
    Insert(code, firstCount, filled ? paragraphStartIndent : startCount,
           text.GetCount() == fillFrom);
  }

  void Insert(int code, int first, int start, bool opensParagraph) {
    const DefaultFormat& f = format;
    BaseWord* word =
        text.NewWord(code, f.color, code > 255 ? f.chineseFont : f.englishFont, f.size, f.scale,
                     f.style, f.direction, f.backColor, nullptr, 0, 0, BaseWord::kNoShadeColor);
    if (word == nullptr) {
      PostError(ERR_NO_MEMORY);
      ok = false;
      return;
    }
    // The reader owns the word until InsertWord succeeds, so a refused word is deleted here.
    if (!text.InsertWord(at, word, nullptr)) {
      delete word;
      ok = false;
      return;
    }
    if (FrameTextWord* frameWord = word->AsFrameTextWord()) {
      frameWord->SetIndents(first, start, text.GetEndIndent());
      if (opensParagraph) {
        frameWord->SetMark(FrameTextWord::kLineStart, true);
        frameWord->SetMark(FrameTextWord::kSegmentStart, true);
      }
    }
    ++at;
  }

  struct DefaultFormat {
    int chineseFont = 0, englishFont = 0, size = 0, scale = 0, style = 0, direction = 0;
    std::uint32_t color = 0, backColor = 0;
  };

  FrameText& text;
  ByteSource in;
  const std::uint16_t* stops;
  DefaultFormat format;
  std::int32_t at;
  std::int32_t fillFrom;
  bool ok = true;
  bool inBlock = false;
  bool paragraphStart = true;
  bool lineStart = true;
  bool pendingLineEnd = false;
  bool afterBreak = false;
  bool joinable = false;
  bool seenChar = false;
  bool filled = false;
  bool lineBlanks = false;  ///< the line read so far holds blanks
  int firstHalves = 0;
  int startHalves = 0;
  int firstCount = 0;
  int startCount = 0;
  int paragraphStartIndent = 0;
};

// Marks change lineOffset through ParseMarkup while reading, so the old value is put back even
// after a failure.
bool FrameText::ParseTaggedText(BaseFileIO& stream, const std::uint16_t* stops) {
  InvalidateFrom(GetCount());
  const std::uint8_t saved = lineOffset;
  lineOffset = 0;
  const bool ok = TaggedReader(*this, stream, stops).Tagged();
  lineOffset = saved;
  return ok;
}

bool FrameText::ReadTaggedText(BaseFileIO& stream, const std::uint16_t* stops) {
  return ParseTaggedText(stream, stops);
}

bool FrameText::ParsePlainText(BaseFileIO& stream, const std::uint16_t* stops) {
  InvalidateFrom(GetCount());
  const std::uint8_t saved = lineOffset;
  lineOffset = 0;
  const bool ok = TaggedReader(*this, stream, stops).Plain();
  lineOffset = saved;
  return ok;
}

bool FrameText::ReadPlainText(BaseFileIO& stream, const std::uint16_t* stops) {
  return ParsePlainText(stream, stops);
}

// --- files ---------------------------------------------------------------------------------

bool FrameText::SaveTaggedText(const char* path, bool indentWrap) {
  return ReplaceFileContents(
      path, [&](BaseFileIO& file) { return WriteTaggedTextNoOffset(file, true, indentWrap); });
}

bool FrameText::SaveBareText(const char* path) {
  return ReplaceFileContents(path, [&](BaseFileIO& file) { return WriteBareTextNoOffset(file); });
}

bool FrameText::LoadTaggedText(const char* path) {
  File file(path);
  // Opened before Clear, so a file that cannot be opened leaves the text as it was; a later
  // failure keeps what was read so far.
  if (!file.Open("r")) return false;
  Clear();
  const bool read = ReadTaggedText(file, nullptr);
  // Close stands first so that it runs even when reading failed.
  return file.Close() && read;
}
