// The editable sequence of words that every text is made of: words kept in chunks so that
// insertion and removal stay cheap in long texts, the default format of new words, the
// selection and the rectangle to repaint, plain-text input and output, and the binary form
// that documents, forms, field templates and the clipboard share.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/DoubleLinkList.h"
#include "base/Object.h"

class BaseFileIO;
class BaseWord;
class DoubleListNode;
class FontData;
class GDI;
class ObjectArray;
struct TextReadContext;

class BaseTextStream : public Object {
 public:
  /// A chunk holds at most this many words once an insertion completes.
  static constexpr std::int32_t kChunkLimit = 1000;
  /// The storage each chunk reserves once, so that it never grows.
  static constexpr std::int32_t kChunkCapacity = 1002;
  /// A full chunk gives its first half to a new chunk before it.
  static constexpr std::int32_t kSplitSize = 500;
  /// The punctuation pairs: entry i of one form corresponds to entry i of the other.
  static constexpr int kPunctuationCount = 22;
  static const std::array<std::uint16_t, kPunctuationCount> kHorizontalPunctuation;
  static const std::array<std::uint16_t, kPunctuationCount> kVerticalPunctuation;
  /// The default size of new words.
  static constexpr int kDefaultSize = 41;
  /// Flags bit: the text is drawn on screen only.
  static constexpr std::uint8_t kNotPrinted = 0x01;

  /// Empty, default format from the program's font defaults.
  BaseTextStream();
  BaseTextStream(const BaseTextStream&) = delete;
  BaseTextStream& operator=(const BaseTextStream&) = delete;
  ~BaseTextStream() override;

  // --- contents ----------------------------------------------------------------------
  /// InvalidateFrom(0), every word and chunk deleted, everything to repaint. The selection
  /// stays as it was.
  void Clear();
  std::int32_t GetCount() const { return count; }
  /// The word at the index; null outside 0..count-1.
  BaseWord* GetWord(std::int32_t index);
  BaseWord* At(std::int32_t index) { return GetWord(index); }
  /// Inserts the word before the index (appends at or past the end); the stream owns it
  /// afterwards. False (error 1 when no chunk can be made) leaves the word the caller's.
  [[nodiscard]] virtual bool InsertWord(std::int32_t index, BaseWord* word, FontData* fonts);
  [[nodiscard]] bool InsertWordAtEnd(BaseWord* word, FontData* fonts);
  /// Detaches the word, which becomes the caller's; null at or past the end.
  [[nodiscard]] virtual BaseWord* RemoveWord(std::int32_t index);
  /// The virtual RemoveWord, and the word deleted; true also past the end.
  bool DeleteWord(std::int32_t index);
  /// The same through this class's own removal.
  bool DeleteWordDirect(std::int32_t index);
  /// Deletes first..last (last clamped); the number deleted.
  std::int32_t DeleteRange(std::int32_t first, std::int32_t last);
  void SetNotPrinted(bool notPrinted);
  bool IsNotPrinted() const { return (flags & kNotPrinted) != 0; }

  // --- words of this stream's class ------------------------------------------------------
  [[nodiscard]] virtual BaseWord* NewWordCopy(const BaseWord& source);
  [[nodiscard]] virtual BaseWord* NewWord(int code, std::uint32_t color, int font, int size,
                                          int scale, int style, int direction,
                                          std::uint32_t backColor, Object* object, int blockAttr,
                                          int shade, std::uint32_t shadeColor);
  /// Called before every change with the first index whose layout becomes stale.
  virtual void InvalidateFrom(std::int32_t index);
  /// Frames draw block attributes and shading behind the words.
  virtual void DrawDecorations(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last);

  // --- default format ------------------------------------------------------------------
  void SetDefaultFormat(int chineseFont, int englishFont, int size, int scale, int style,
                        int direction, std::uint32_t color);
  void SetDefaultSize(int size);
  /// The system's default English font is reported as the single-byte font, whatever the
  /// stream holds, and back colour 0: every insertion gives single-byte characters that font.
  void GetDefaultFormat(int& chineseFont, int& englishFont, int& size, int& scale, int& style,
                        int& direction, std::uint32_t& color, std::uint32_t& backColor) const;
  /// Takes the not-printed flag and the default format (as reported) of the other stream.
  virtual void CopyFormat(const BaseTextStream* other);

  // --- rectangle to repaint ----------------------------------------------------------------
  /// Returns it and empties it.
  void TakeDirtyRect(int& x1, int& y1, int& x2, int& y2);
  /// An empty rectangle is ignored; the dirty rectangle grows to hold the given one.
  void AddDirtyRect(int x1, int y1, int x2, int y2);
  void ResetDirtyRect();
  /// The word's box widened on every side by max(6, its current size / 6).
  void AddWordDirtyRect(const BaseWord& word, int x1, int y1, int x2, int y2);

  // --- text ----------------------------------------------------------------------------
  /// Inserts a Big5/ASCII text before the index as words of the default format; "&LN" and
  /// CR, LF and CR LF are line ends, other control bytes but 3 are dropped, and so is a byte
  /// that starts no character. `direction` is the frame direction for the punctuation forms.
  /// All or nothing; error 1 on failure.
  [[nodiscard]] bool InsertText(const char* text, std::int32_t index, bool convertPunctuation,
                                int direction, int blockAttr, int shade, std::uint32_t shadeColor);
  /// The codes of first..last as a zero-terminated text (line ends CR LF or LF); stops when
  /// the next character does not fit. The index of the first word not copied.
  std::int32_t GetText(char* buffer, std::int32_t size, bool crlf, std::int32_t first,
                       std::int32_t last, bool toHorizontal);
  /// The range as text lines, each ended by CR LF, the last one too.
  [[nodiscard]] bool WritePlainText(BaseFileIO& file, std::int32_t first, std::int32_t last);
  /// The range's characters up to the first line end (all of them with runOn), then CR LF.
  [[nodiscard]] bool WriteFirstLine(BaseFileIO& file, bool runOn, std::int32_t first,
                                    std::int32_t last);
  /// The other form of a punctuation mark (the vertical one unless toHorizontal); other
  /// codes unchanged.
  static int ConvertPunctuation(bool toHorizontal, int code);
  /// Toward the vertical forms for frame directions 2, 3 and 4, else the horizontal ones.
  static int PunctuationForDirection(int direction, int code);
  /// ConvertPunctuation on every word of the range; the first changed index or -1.
  std::int32_t ConvertRangePunctuation(bool toHorizontal, std::int32_t first, std::int32_t last);

  // --- copying and binary form -----------------------------------------------------------
  /// The other stream's format and copies of its words; false (error 1, this stream empty)
  /// when a word cannot be copied.
  [[nodiscard]] virtual bool CopyFrom(const BaseTextStream& other);
  [[nodiscard]] virtual bool WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const;
  [[nodiscard]] virtual bool ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                                        const TextReadContext& context);
  /// The count of first..last (clamped), then each word's record.
  [[nodiscard]] virtual bool WriteWords(BaseFileIO& stream, std::int32_t& checksum,
                                        std::int32_t first, std::int32_t last);
  /// Reads a word list and inserts it before the index, all or nothing: a count beyond what
  /// the stream still holds is refused (error 4), and after any failure the stream is as it
  /// was before the call.
  [[nodiscard]] virtual bool ReadWords(BaseFileIO& stream, std::int32_t& checksum,
                                       const TextReadContext& context, std::int32_t index);

  // --- conversions (BaseTextStreamConvert.cpp) ----------------------------------------------
  // Each takes the range first..last (first below 0 counts as 0, last is clamped to the
  // end), returns the index of the first word it changed, or -1 when it changed nothing, and
  // invalidates the layout only when something changed.
  /// Converts the range by ConversionKind: the character-wise kinds word by word, kinds 5 and
  /// 6 runs of ASCII digits to Chinese numbers, kind 7 Chinese numbers to digits. Other kinds
  /// change nothing. In kinds 5 to 7 the points ("." and ．) converted along the way do not
  /// count for the result, which is the first converted number.
  std::int32_t ConvertRange(int kind, std::int32_t first, std::int32_t last);
  /// Gives each footnote symbol of one footnote-code convention the code of the other.
  std::int32_t ConvertSpecialCodes(int fromConvention, int toConvention, std::int32_t first,
                                   std::int32_t last);
  /// The run of words from index on that holds no delimiter (a zero-terminated list of
  /// codes): delimiters at index are skipped first and index moves to the run's first word;
  /// end receives its last word (index - 1 when no word is left). With skipBrackets a
  /// bracketed part, up to the partner of its opening bracket, stays inside the run.
  void FindDelimitedRun(std::int32_t& index, std::int32_t& end, const std::uint16_t* delimiters,
                        bool skipBrackets);
  // --- end of conversions ----------------------------------------------------------------

  // --- clipboard (BaseTextStreamClipboard.cpp) -----------------------------------------------
  /// The private formats, the text with every attribute and object: one while editing text
  /// along a path, the other everywhere else. Each goes with plain "Text" beside it.
  static constexpr const char* kFrameTextFormat = "ZAVON Frame Text";
  static constexpr const char* kLineTextFormat = "ZAVON Line Text";
  /// Replaces the clipboard's content with first..last (first raised to 0, last clamped) in
  /// the private format under formatName and as plain text; true when both were placed. A
  /// block that cannot be written places nothing.
  [[nodiscard]] bool CopyToClipboard(const char* formatName, std::int32_t first, std::int32_t last);
  /// Inserts the clipboard's text before the index: the private format named formatName
  /// when the clipboard holds it, else its plain text, else error 27. All or nothing.
  [[nodiscard]] bool PasteFromClipboard(const char* formatName, std::int32_t index);
  /// The private block of first..last: the versions, the word list and its checksum.
  [[nodiscard]] bool WriteClipboardBlock(BaseFileIO& stream, std::int32_t first, std::int32_t last);
  /// Inserts a private block before the index. The whole block is read and its checksum
  /// checked (error 17) before anything is inserted; font indexes outside the program's
  /// tables become the default fonts.
  [[nodiscard]] bool ReadClipboardBlock(BaseFileIO& stream, std::int32_t index);
  /// Inserts plain Big5 text (size bytes, or up to the first NUL) before the index as
  /// InsertText would take it whole (default format, no punctuation forms). A lead byte with
  /// nothing after it is error 17, and nothing is inserted.
  [[nodiscard]] bool PastePlainText(const char* bytes, std::int32_t size, std::int32_t index);
  // --- end of clipboard ------------------------------------------------------------------

  // --- counting and housekeeping -----------------------------------------------------------
  /// Adds every word's code to sum; the count.
  std::int32_t SumCodes(std::int32_t& sum);
  /// Words that are characters: no control mark, space, object or full-width space.
  std::int32_t CountCharacters();
  /// The index of the first form-overlay marker.
  bool FindOverlayMarker(std::int32_t& index);
  void ReleaseBitmaps(bool writeFirst);
  /// The module's name in the errors of words, streams and field lists.
  static const char* GetTypeName();
  /// The number of words of each chunk in order, for checks of the storage.
  std::vector<std::int32_t> GetChunkSizes() const;

 protected:
  // The selection (inclusive range) and the format of new words.
  std::int32_t selStart = 0;
  std::int32_t selEnd = 0;
  bool hasSelection = false;
  std::int16_t defChineseFont = 0;
  std::int16_t defEnglishFont = 0;
  std::int16_t defSize = kDefaultSize;
  std::uint16_t defStyle = 0;
  std::uint16_t defDirection = 0;
  std::uint32_t defColor = 0;
  std::uint8_t defScale = 100;
  std::uint8_t flags = 0;

 private:
  /// The chunk holding the index, the index made an offset inside it; the chunk and its
  /// first index become the cache.
  DoubleListNode* LocateChunk(std::int32_t& index);
  static ObjectArray* ChunkOf(DoubleListNode* node);
  [[nodiscard]] ObjectArray* NewChunk();
  /// Moves the first half of a chunk that grew past the limit into a new chunk before it.
  void SplitChunk(DoubleListNode* node);
  /// Deletes a chunk that became empty, or merges a small one into its predecessor.
  void TidyChunk(DoubleListNode* node);
  void DropCache();
  void DeleteChunks();
  /// Deletes the n words from first on through this class's own removal.
  void UndoInsert(std::int32_t first, std::int32_t n);

  DoubleLinkList chunks{true};
  std::int32_t count = 0;
  std::int32_t imageCount = 0;
  DoubleListNode* cachedChunk = nullptr;
  std::int32_t cachedStart = 0;
  std::int16_t dirtyX1 = 1;
  std::int16_t dirtyY1 = 1;
  std::int16_t dirtyX2 = 0;
  std::int16_t dirtyY2 = 0;
};
