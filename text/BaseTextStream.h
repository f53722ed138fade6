// The editable sequence of words that every text is made of: words kept in chunks so that
// insertion and removal stay cheap in long texts, the default format of new words, the
// selection and the rectangle to repaint, plain-text input and output, and the binary form
// that documents, forms, field templates and the clipboard share.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/DoubleLinkList.h"
#include "base/Object.h"
#include "base/ObjectArray.h"
#include "base/SearchFlags.h"
#include "text/BaseWord.h"

class BaseFileIO;
class DoubleListNode;
class FontData;
class GDI;
struct ItemNumber;
struct TextReadContext;

class BaseTextStream : public Object {
 public:
  /// A chunk holds at most this many words once an insertion completes.
  static constexpr std::int32_t kChunkLimit = 1000;
  /// The most words a chunk's storage grows to (it starts small and doubles).
  static constexpr std::int32_t kChunkCapacity = 1002;
  /// A chunk over the limit keeps this many words and gives the rest to a new chunk after it.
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
  /// The word at the index; null outside 0..count-1. Inline while the index stays in the
  /// chunk of the last look-up: layout and export walk a million words this way.
  BaseWord* GetWord(std::int32_t index) {
    if (hotChunk != nullptr) {
      const std::int32_t offset = index - hotStart;
      if (offset >= 0 && offset < hotChunk->GetCount())
        return static_cast<BaseWord*>(hotChunk->At(offset));
    }
    return LocateWord(index);
  }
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
  /// Deletes first..last (last clamped), passing over words the stream refuses to give up;
  /// the number deleted.
  std::int32_t DeleteRange(std::int32_t first, std::int32_t last);
  void SetNotPrinted(bool notPrinted);
  bool IsNotPrinted() const { return (flags & kNotPrinted) != 0; }

  // --- words of this stream's class ------------------------------------------------------
  [[nodiscard]] virtual BaseWord* NewWordCopy(const BaseWord& source);
  [[nodiscard]] virtual BaseWord* NewWord(int code, std::uint32_t color, int font, int size,
                                          int scale, int style, int direction,
                                          std::uint32_t backColor, Object* object, int blockAttr,
                                          int shade, std::uint32_t shadeColor);
  /// A word of this stream's class for ReadWords to fill: every field it has is read.
  [[nodiscard]] virtual BaseWord* NewWordToRead();
  /// Called before every change with the first index whose layout becomes stale.
  virtual void InvalidateFrom(std::int32_t /*index*/) {}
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
  /// The English font the stream holds as its default, as stored (for template editing).
  int GetStoredEnglishFont() const { return defEnglishFont; }
  /// Takes the not-printed flag and the default format (as reported) of the other stream.
  virtual void CopyFormat(const BaseTextStream* other);

  // --- rectangle to repaint ----------------------------------------------------------------
  /// Returns it and empties it. From the first take on, the stream's layouts work out which
  /// words moved (see RepaintsAreTaken).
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

  // --- selection, drawing and search (BaseTextStreamSelect.cpp, BaseTextStreamEdit.cpp,
  // BaseTextStreamSearch.cpp) ------------------------------------------------------------
  // The selection is an inclusive range selStart..selEnd; an empty range clears it. Screen
  // operations take a drawing interface that may be null: then only the selection changes.
  // A visible range limits what is inverted. rotateAdjust moves single-byte characters turned
  // by 180 or 270 degrees to where their advance ends, for frames whose text is turned.
  /// The visible range's end that stands for the whole text.
  static constexpr std::int32_t kAllVisible = 0x7FFFFFFF;

  bool HasSelection() const { return hasSelection; }
  void GetSelection(std::int32_t& start, std::int32_t& end) const;
  /// Selects a..b (either order, b clamped to the end; b < a clears the selection),
  /// inverting only where the old and the new highlight differ.
  void SelectRange(std::int32_t a, std::int32_t b, GDI* gdi, std::int32_t visFirst,
                   std::int32_t visLast, bool rotateAdjust);
  virtual void Select(std::int32_t a, std::int32_t b, GDI* gdi, std::int32_t visFirst,
                      std::int32_t visLast);
  /// Inverts the highlight back and drops the selection.
  void ClearSelectionRange(GDI* gdi, std::int32_t visFirst, std::int32_t visLast,
                           bool rotateAdjust);
  virtual void ClearSelection(GDI* gdi, std::int32_t visFirst, std::int32_t visLast);
  /// Drops the selection and deletes its words; the number deleted.
  std::int32_t DeleteSelection();
  /// Inverts the highlight of the words a..b inside the visible range, one four-corner
  /// polygon per word; the raster operation is left at inversion.
  void InvertRange(GDI* gdi, std::int32_t a, std::int32_t b, std::int32_t visFirst,
                   std::int32_t visLast, bool rotateAdjust);
  /// Draws first..last offset by (dx, dy), then the selection's highlight within it. A text
  /// not printed draws nothing on a surface other than the screen.
  void DrawRange(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last, bool rotateAdjust,
                 bool invert);
  virtual void Draw(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last, bool invert);
  /// The word of first..last whose advance box holds the point, else the nearest one by the
  /// midpoints of its edges (the later on a tie); its distance through `distance`.
  virtual std::int32_t HitTest(int x, int y, std::int32_t first, std::int32_t last, FontData* fonts,
                               int* distance);
  /// The box holding the glyph boxes of first..last; 0x7FFF, 0x7FFF, -0x7FFF, -0x7FFF when
  /// there is no word.
  void GetRangeBounds(std::int32_t first, std::int32_t last, int& x1, int& y1, int& x2, int& y2);
  /// The same over the selection with the advance boxes.
  void GetSelectionBounds(int& x1, int& y1, int& x2, int& y2, FontData* fonts);

  // Changing the selected words; nothing without a selection. The layout is invalidated
  // from the selection's start first, by the font setters from the first word changed.
  void SetSelectionFonts(int chineseFont, int englishFont);
  void SetSelectionChineseFont(int font);
  void SetSelectionAsciiFont(int font);
  void SetSelectionColors(std::uint32_t color, std::uint32_t backColor);
  void SetSelectionFormat(int size, int scale, int style, int direction);
  void SetSelectionSize(int size);
  void SetSelectionScale(int scale);
  /// Style = angle x 256 + the style's low byte.
  void SetSelectionSlant(int angle);
  /// Direction = value | the bits of the direction outside mask.
  void SetSelectionDirectionBits(int mask, int value);
  /// Block attribute and shading; the words' boxes join the dirty rectangle, no re-layout.
  void SetSelectionBlockAttr(int blockAttr, int shade, std::uint32_t shadeColor);
  /// Moves selStart..selEnd by (dx, dy) whether or not a selection is marked.
  void MoveSelection(int dx, int dy);

  // Copying between streams; all or nothing (error 1).
  /// Inserts copies of source's selected words before index (exact copies of this stream's
  /// word class, else the base attributes only). Refused without a selection in source, or
  /// when source is this stream and index lies inside its selection after its first word.
  /// last receives the index of the last copy.
  [[nodiscard]] virtual bool InsertSelectionOf(std::int32_t index, BaseTextStream* source,
                                               bool exact, std::int32_t& last);
  /// InsertSelectionOf, then source's selection is deleted and the copies selected.
  [[nodiscard]] bool MoveSelectionFrom(std::int32_t index, BaseTextStream* source, bool exact);
  /// Inserts exact copies of all of source's words; source's selection is kept.
  [[nodiscard]] bool InsertStream(BaseTextStream* source, std::int32_t index, std::int32_t& last);

  // Search and replace. A search text is Big5/ASCII up to its zero: a lead byte with no
  // trail byte is dropped, and a line feed matches a line end.
  /// Finds the text from start toward limit (both clamped to the words); forward a match
  /// ends at limit at the latest, backward at start. An empty text succeeds with the range
  /// start..start-1.
  bool Find(const char* text, std::int32_t& first, std::int32_t& last, bool backward,
            bool matchCase, std::int32_t start, std::int32_t limit);
  /// For each text, whether a forward Find from start toward limit finds it: one walk
  /// through the words for all of them, where a Find for each walks a long text each time.
  std::vector<bool> FindEach(std::initializer_list<const char*> texts, bool matchCase,
                             std::int32_t start, std::int32_t limit);
  /// The editors' search over the whole text or the selection (SEARCH_IN_BLOCK), from
  /// position or from the range's far boundary (SEARCH_FROM_START: its end when backward);
  /// the match goes to position..matchEnd. An empty text finds nothing.
  bool FindWithFlags(const char* text, SearchFlags flags, std::int32_t& position,
                     std::int32_t& matchEnd);
  /// Replaces first..last by the text in the format of the replaced words; first..last
  /// become the new words. A failed insertion changes nothing.
  [[nodiscard]] virtual bool ReplaceText(std::int32_t& first, std::int32_t& last, const char* text);
  // --- end of selection, drawing and search ----------------------------------------------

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

  // --- outline item numbers (BaseTextStreamItems.cpp) ---
  // Item numbers at the start of a paragraph: 一、 （一） １、 （１）, ASCII digits and
  // letters with ".", "、" or "．" or in brackets, dotted numbers 1.2.3 (only where `dotted`
  // is asked), and the numbered symbols of a footnote-code convention.
  /// Recognises the item number beginning at the index; false when there is none.
  bool ParseItemNumber(std::int32_t index, int convention, bool dotted, ItemNumber& item);
  /// Inserts at the index the number that follows `item` (as ParseItemNumber found it at
  /// sourceIndex), made of copies of its words; returns the index after it. Without a next
  /// number (past 99, past z, no symbol for it) or when an insertion fails nothing is
  /// inserted and the index comes back unchanged.
  std::int32_t RenumberItem(std::int32_t index, std::int32_t sourceIndex, int convention,
                            const ItemNumber& item, FontData* fonts);
  /// The hanging indents (in characters) that the item at the start of the index's paragraph
  /// asks for; false for an item of another style and for a paragraph without one.
  bool ItemIndents(std::int32_t index, int convention, bool dotted, int& first, int& start,
                   int& end);
  /// Renumbers the items of every paragraph in order and, with setIndents, gives a frame
  /// text's numbered paragraphs their hanging indents. Returns the caret moved by the words
  /// inserted at or before it and deleted before it.
  std::int32_t RenumberItems(std::int32_t caret, int convention, bool dotted, bool setIndents,
                             FontData* fonts);
  // --- end of outline item numbers ---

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

  /// Writes the records of first..last (both inside the stream) chunk by chunk, in order;
  /// false at the first word that cannot be written.
  [[nodiscard]] bool WriteWordRecords(BaseFileIO& stream, std::int32_t& checksum,
                                      std::int32_t first, std::int32_t last);

 private:
  /// A chunk and the index of its first word: where a look-up may start walking.
  struct ChunkCursor {
    DoubleListNode* node = nullptr;
    std::int32_t start = 0;
  };
  /// The chunk holding the index, the index made an offset inside it. The walk starts from
  /// the first chunk or from the nearer cursor, which then stands at the chunk found (a walk
  /// from the first chunk takes the cursor used less recently).
  DoubleListNode* LocateChunk(std::int32_t& index);
  /// GetWord outside the hot chunk: the chunk found becomes the hot one.
  BaseWord* LocateWord(std::int32_t index);
  /// The first index in from..limit whose word's code (folded to upper case unless
  /// matchCase) is `code`; -1 without one.
  std::int32_t NextWithCode(int code, bool matchCase, std::int32_t from, std::int32_t limit);
  static ObjectArray* ChunkOf(DoubleListNode* node);
  /// An empty owning chunk with storage for `capacity` words; null without memory.
  [[nodiscard]] ObjectArray* NewChunk(std::int32_t capacity);
  /// Moves the first half of a chunk that grew past the limit into a new chunk before it.
  void SplitChunk(DoubleListNode* node);
  /// Deletes a chunk that became empty, or merges a small one into its predecessor.
  void TidyChunk(DoubleListNode* node);
  /// InsertWord once the layout is stale from the index on.
  [[nodiscard]] bool PlaceWord(std::int32_t index, BaseWord* word);
  void DropCache();
  void DeleteChunks();
  /// Deletes the n words from first on through this class's own removal.
  void UndoInsert(std::int32_t first, std::int32_t n);

  DoubleLinkList chunks{true};
  std::int32_t count = 0;
  std::int32_t imageCount = 0;
  // Two cursors, so that look-ups alternating between two far places (a layout reading its
  // paragraph's first word and the words of its frame) each walk only from where they were.
  std::array<ChunkCursor, 2> cursors;
  int olderCursor = 1;
  // The chunk of the last look-up and the index of its first word; forgotten (null) at every
  // removal and split, which may move or change chunks, kept on the chunk an insertion fills.
  ObjectArray* hotChunk = nullptr;
  std::int32_t hotStart = 0;
  std::int16_t dirtyX1 = 1;
  std::int16_t dirtyY1 = 1;
  std::int16_t dirtyX2 = 0;
  std::int16_t dirtyY2 = 0;
  bool repaintsTaken = false;

 protected:
  /// Whether someone repaints from this stream's dirty rectangle (it has been taken): only
  /// then is it worth keeping each word's drawn record and repainting just the words that
  /// moved. A text laid out for a file, a print or a first picture only needs the whole run.
  bool RepaintsAreTaken() const { return repaintsTaken; }
};
