// The text of one rectangle (a table cell, a form frame, a document field): a text stream with
// the frame's layout settings, words that carry their paragraph settings and layout marks,
// and a second stream of the words the layout itself adds (the hyphens of broken English
// words), kept in decreasing order of the index of the word each follows.
#pragma once

#include <cstdint>
#include <vector>

#include "base/LinkList.h"
#include "text/BaseTextStream.h"

class FrameAdditionalWord;
class FrameTextWord;

class FrameText : public BaseTextStream {
 public:
  /// A rectangle side not yet given.
  static constexpr int kNotSet = 0x7FFF;
  // Writing directions; 0, 1 and 5 are horizontal.
  static constexpr int kLeftToRight = 0;
  static constexpr int kRightToLeft = 1;
  static constexpr int kVertical = 2;
  static constexpr int kVerticalLeftToRight = 3;
  static constexpr int kBottomToTop = 4;
  static constexpr int kFreePlacement = 5;
  // Placements of the whole text.
  static constexpr int kPlaceTop = 0;
  static constexpr int kPlaceBottom = 1;
  static constexpr int kPlaceCentre = 2;
  static constexpr int kPlaceSpread = 3;
  // English breaking at a line end.
  static constexpr int kBreakAnyLetter = 0;
  static constexpr int kBreakWholeWords = 1;
  static constexpr int kBreakSyllables = 2;
  // Flags.
  static constexpr std::uint8_t kAvoidEdgePunct = 0x01;
  static constexpr std::uint8_t kOneLine = 0x02;
  static constexpr std::uint8_t kTurnEnglish = 0x04;
  static constexpr std::uint8_t kShrinkToFit = 0x08;
  static constexpr std::uint8_t kShrunk = 0x10;        ///< layout state
  static constexpr std::uint8_t kWidowControl = 0x20;  ///< stored and copied only
  static constexpr std::uint8_t kDigitAlign = 0x40;
  static constexpr std::uint8_t kShrinkSpacing = 0x80;  ///< layout state, stored
  static constexpr std::uint8_t kDefaultFlags = kAvoidEdgePunct | kTurnEnglish | kShrinkToFit;
  /// The multi-line block limit, in percent.
  static constexpr int kMinMultiLineLimit = 10;
  static constexpr int kMaxMultiLineLimit = 100;
  static constexpr int kDefaultMultiLineLimit = 50;
  /// The frame's own part of the format record, before the stream's format.
  static constexpr int kFormatRecord = 29;

  FrameText();
  ~FrameText() override;

  // --- words of this stream's class ----------------------------------------------------------
  /// A frame word copied from the source.
  [[nodiscard]] BaseWord* NewWordCopy(const BaseWord& source) override;
  /// A frame word with the given attributes and the frame's defaults for new words: line
  /// offset, small and line alignment, three indents.
  [[nodiscard]] BaseWord* NewWord(int code, std::uint32_t color, int font, int size, int scale,
                                  int style, int direction, std::uint32_t backColor, Object* object,
                                  int blockAttr, int shade, std::uint32_t shadeColor) override;
  /// The stream's, then the additional words from the index on are dropped.
  void InvalidateFrom(std::int32_t index) override;
  // --- reading words (FrameText.cpp) ---
  /// A blank frame word: reading sets all its fields.
  [[nodiscard]] BaseWord* NewWordToRead() override;
  // --- end of reading words ---

  // --- selection and replacement: single-byte characters of turned text adjusted -----------
  void Select(std::int32_t a, std::int32_t b, GDI* gdi, std::int32_t visFirst,
              std::int32_t visLast) override;
  void ClearSelection(GDI* gdi, std::int32_t visFirst, std::int32_t visLast) override;
  /// The new words take the line offset and small alignment of the last replaced word.
  [[nodiscard]] bool ReplaceText(std::int32_t& first, std::int32_t& last,
                                 const char* text) override;

  // --- copying and binary form ---------------------------------------------------------------
  /// Both streams emptied, the other's words copied, then its rectangle and format taken.
  [[nodiscard]] bool CopyFrom(const BaseTextStream& other) override;
  /// The other frame's layout settings except the widow and digit flags, the layout state
  /// flags and the line offset; then the stream format; invalidates everything.
  void CopyFormat(const BaseTextStream* other) override;
  [[nodiscard]] bool WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const override;
  /// Reads the record of text versions 256-263; settings outside their ranges take their
  /// defaults. The additional stream is emptied whatever happens; on failure the frame's own
  /// settings are unchanged.
  [[nodiscard]] bool ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                                const TextReadContext& context) override;

  // --- settings --------------------------------------------------------------------------
  /// Does not invalidate. In free placement the words follow a move of a rectangle that was
  /// set.
  void SetRect(int x1, int y1, int x2, int y2);
  void GetRect(int& x1, int& y1, int& x2, int& y2) const;
  // These store and invalidate the layout.
  void SetDirection(int value);
  void SetPlacement(int value);
  void SetEnglishBreak(int value);
  void SetCharSpacing(int value);
  void SetLineSpacing(int value);
  void SetMultiLineSpacing(int value);
  void SetParagraphSpacing(int value);
  void SetOneLine(bool on) { SetFlag(kOneLine, on); }
  void SetAvoidEdgePunct(bool on) { SetFlag(kAvoidEdgePunct, on); }
  void SetWidowControl(bool on) { SetFlag(kWidowControl, on); }
  void SetDigitAlign(bool on) { SetFlag(kDigitAlign, on); }
  void SetTurnEnglish(bool on) { SetFlag(kTurnEnglish, on); }
  void SetShrinkToFit(bool on) { SetFlag(kShrinkToFit, on); }
  /// Kept within 10..100.
  void SetMultiLineLimit(int percent);
  int GetDirection() const { return direction; }
  int GetPlacement() const { return placement; }
  int GetEnglishBreak() const { return englishBreak; }
  int GetCharSpacing() const { return charSpacing; }
  int GetLineSpacing() const { return lineSpacing; }
  int GetMultiLineSpacing() const { return multiLineSpacing; }
  int GetParagraphSpacing() const { return paragraphSpacing; }
  int GetMultiLineLimit() const { return multiLineLimit; }
  int GetFlags() const { return frameFlags; }
  bool IsOneLine() const { return (frameFlags & kOneLine) != 0; }
  bool IsAvoidEdgePunct() const { return (frameFlags & kAvoidEdgePunct) != 0; }
  bool IsWidowControl() const { return (frameFlags & kWidowControl) != 0; }
  bool IsDigitAlign() const { return (frameFlags & kDigitAlign) != 0; }
  bool IsTurnEnglish() const { return (frameFlags & kTurnEnglish) != 0; }
  bool IsShrinkToFit() const { return (frameFlags & kShrinkToFit) != 0; }
  // Defaults for new words; the layout stays as it is.
  void SetLineAlign(int value) { lineAlign = static_cast<std::uint8_t>(value); }
  void SetSmallAlign(int value) { smallAlign = static_cast<std::uint8_t>(value); }
  void SetLineOffset(int value) { lineOffset = static_cast<std::uint8_t>(value); }
  void SetFirstIndent(int value) { firstIndent = static_cast<std::int8_t>(value); }
  void SetStartIndent(int value) { startIndent = static_cast<std::int8_t>(value); }
  void SetEndIndent(int value) { endIndent = static_cast<std::int8_t>(value); }
  int GetLineAlign() const { return lineAlign; }
  int GetSmallAlign() const { return smallAlign; }
  int GetLineOffset() const { return lineOffset; }
  int GetFirstIndent() const { return firstIndent; }
  int GetStartIndent() const { return startIndent; }
  int GetEndIndent() const { return endIndent; }
  /// The line alignment of the word at the index; the frame's default past the end.
  int GetLineAlignAt(std::int32_t index);
  /// Directions 0, 1 and 5.
  bool IsHorizontal() const { return direction < kVertical || direction > kBottomToTop; }
  /// The range's punctuation in the forms of the frame's direction; the first index changed
  /// or -1.
  std::int32_t ConvertPunctuationForDirection(std::int32_t first, std::int32_t last);
  /// The stream's count without the words the layout generated.
  std::int32_t CountCharacters();

  // --- words added by the layout -------------------------------------------------------------
  /// Ordered by decreasing owner index.
  BaseTextStream& GetAdditional() { return additional; }
  /// Deletes the additional words whose owners lie at or after the index.
  void DropAdditionalFrom(std::int32_t index);
  /// Keeps a word the current layout run made; the frame owns it from here on, also when the
  /// result is false (error 1, the word deleted).
  [[nodiscard]] bool AddPending(FrameAdditionalWord* word);
  std::int32_t GetPendingCount() const { return pending.GetCount(); }
  /// Moves the pending words into the additional stream, each in its owner's place. False
  /// (error 1) when one could not be placed; the words not placed are deleted.
  [[nodiscard]] bool CommitPending();

 protected:
  // Layout state, kept for the layout.
  std::int16_t shrinkAmount = 0;
  std::int32_t layoutStart = 0;
  std::int32_t layoutEnd = 0;

 private:
  void SetFlag(std::uint8_t flag, bool on);
  /// Inserts the word before the first additional word of a smaller owner index.
  [[nodiscard]] bool InsertAdditional(FrameAdditionalWord* word);

  std::int16_t x1 = kNotSet;
  std::int16_t y1 = kNotSet;
  std::int16_t x2 = kNotSet;
  std::int16_t y2 = kNotSet;
  std::int16_t charSpacing = 2;
  std::int16_t lineSpacing = 25;
  std::int16_t paragraphSpacing = 25;
  std::int16_t multiLineSpacing = 0;
  std::uint8_t direction = kLeftToRight;
  std::uint8_t placement = kPlaceTop;
  std::uint8_t englishBreak = kBreakSyllables;
  std::uint8_t frameFlags = kDefaultFlags;
  std::uint8_t multiLineLimit = kDefaultMultiLineLimit;
  std::uint8_t lineAlign = 0;
  std::uint8_t smallAlign = 1;
  std::uint8_t lineOffset = 0;
  std::int8_t firstIndent = 0;
  std::int8_t startIndent = 0;
  std::int8_t endIndent = 0;
  BaseTextStream additional;
  LinkList pending{false};
  /// A word's place and current size before the running layout first touched it.
  struct PlaceBefore {
    std::int16_t x;
    std::int16_t y;
    std::int16_t size;
  };
  /// By index from layoutStart.
  std::vector<PlaceBefore> placesBefore;

  // --- paragraphs, laid-out lines and multi-line blocks (FrameTextParagraphs.cpp,
  // FrameTextBlocks.cpp) ---------------------------------------------------------------------
  // A multi-line block is a run of words marked kInBlock, its first word also kBlockStart,
  // closed by one end marker (code 2, kInBlock); an empty block is a lone end marker with
  // both marks. Blocks do not nest. The line and segment marks come from the layout.
 public:
  /// A line end, frame break or page break outside a block.
  static bool IsParagraphEnd(const BaseWord* word);
  bool IsParagraphEndAt(std::int32_t index);
  /// Back while the previous word is not a paragraph end. The answer is remembered, so that
  /// asking again for a later index of the same paragraph (the next frame of a long field)
  /// looks only at the words after the one asked before.
  std::int32_t ParagraphStart(std::int32_t index);
  /// The first paragraph end at or after the index, else the last index; an index outside
  /// the words comes back unchanged.
  std::int32_t ParagraphEnd(std::int32_t index);
  /// The laid-out line holding the index (clamped to the last word).
  std::int32_t LineStart(std::int32_t index);
  std::int32_t LineEnd(std::int32_t index);
  /// The line segment (a line, or a sub-line of a block) holding the index.
  std::int32_t ParagraphFlagStart(std::int32_t index);
  std::int32_t ParagraphFlagEnd(std::int32_t index);

  // Setters of paragraph settings; each invalidates from the first word it changes.
  void SetSelectionLineOffset(int value);
  void SetSelectionSmallAlign(int value);
  /// The selection widened to whole segments.
  void SetSelectionLineAlign(int value);
  /// The selection widened to whole laid-out lines; the start of the first line's paragraph
  /// also takes the first indent.
  virtual void SetSelectionIndents(int first, int start, int end);
  /// The segment of a block word, else the words of the laid-out line outside blocks. Past
  /// the end: the last word, unless it is a paragraph end.
  void SetLineAlignAt(std::int32_t index, int value);
  /// Every word of the paragraph; past the end as SetLineAlignAt.
  virtual void SetParagraphIndents(std::int32_t index, int first, int start, int end);

  /// The selection (its old blocks dissolved first) becomes a block; without a selection an
  /// empty block is made at the index unless that word is inside a block. Returns the index.
  std::int32_t MakeBlock(std::int32_t index);
  /// Leaves a block: past its end marker, or an empty block deleted; with a selection its
  /// blocks are dissolved. Returns the new index.
  std::int32_t SkipBlock(std::int32_t index);
  /// Widens first..last to whole blocks, clears their block and layout marks and deletes
  /// their end markers; first and last follow the deletions.
  void DissolveBlocks(std::int32_t& first, std::int32_t& last);
  /// Makes the words just inserted at first..last well-formed with their neighbours (they
  /// join a block they were put into, partial blocks are undone) and gives the words of a
  /// continued paragraph its first indent. Returns the adjusted last index.
  std::int32_t NormalizeBlocks(std::int32_t first, std::int32_t last);

  /// The new word joins the block it lands in and takes its neighbours' indents and line
  /// alignment.
  [[nodiscard]] bool InsertWord(std::int32_t index, BaseWord* word, FontData* fonts) override;
  /// Refuses generated words and end markers of non-empty blocks (null).
  [[nodiscard]] BaseWord* RemoveWord(std::int32_t index) override;
  /// A range that cuts a block is written as a well-formed text: its first word with
  /// kBlockStart, an extra end marker after a partial last block.
  [[nodiscard]] bool WriteWords(BaseFileIO& stream, std::int32_t& checksum, std::int32_t first,
                                std::int32_t last) override;
  [[nodiscard]] bool ReadWords(BaseFileIO& stream, std::int32_t& checksum,
                               const TextReadContext& context, std::int32_t index) override;
  [[nodiscard]] bool InsertSelectionOf(std::int32_t index, BaseTextStream* source, bool exact,
                                       std::int32_t& last) override;

 private:
  /// The frame word at the index; null outside the words or for a word of another class.
  FrameTextWord* FrameWordAt(std::int32_t index);
  /// The words from the index on may change: what ParagraphStart knows of them is dropped.
  void ForgetParagraphsFrom(std::int32_t index);
  /// An end marker with kInBlock and distributed alignment; null (error 1) when none.
  FrameTextWord* NewEndMarker();
  /// The index of the first end marker at or after the index, or -1.
  std::int32_t FindEndMarker(std::int32_t index);
  /// What ParagraphStart found last: the words knownStart..knownEnd-1 hold no paragraph end,
  /// and knownStart is 0 or follows one. knownEnd below knownStart: nothing known.
  std::int32_t knownStart = 0;
  std::int32_t knownEnd = -1;
  // --- end of paragraphs, laid-out lines and multi-line blocks -------------------------------

  // --- line filling and placement (FrameTextFill.cpp, FrameTextPlace.cpp) --------------------
  // The filler works along lines from L0 to L1, stacking lines from S0 toward S1: x1..x2 and
  // y1..y2 for horizontal text, the other way round for vertical text. Until PlaceLines maps
  // them to the direction, a word's position holds (along, stack) horizontally and
  // (stack, along) vertically.
 public:
  /// Lays the text out from the index (shrinking while the frame asks for it) and keeps the
  /// hyphens made; returns the first index that did not fit, the count when all did.
  virtual std::int32_t Layout(FontData* fonts, std::int32_t from);
  /// The 45 codes that may not begin a line and the 29 that may not end one.
  static bool IsNoLineStartChar(int code);
  static bool IsNoLineEndChar(int code);
  /// Whether a word draws anything behind it: a shading colour or a block-attribute line.
  static bool Decorated(const BaseWord& word);
  /// The word's extent across and along the line; returns its kern (side offset).
  int GetWordAdvance(const BaseWord& word, int& cross, int& along, FontData* fonts) const {
    // An upright double-byte character, most words, is its cell: no font to ask, no kern.
    if (word.GetCode() < 256 || word.GetRotation() != 0)
      return GetTurnedOrSingleAdvance(word, cross, along, fonts);
    int w = 0;
    int h = 0;
    word.GetCellSize(w, h);
    along = IsHorizontal() ? w : h;
    cross = IsHorizontal() ? h : w;
    return 0;
  }
  /// The size less the shrink amount while a shrunk layout runs; never below 0.
  int ShrunkSize(int size) const;
  /// The (shrunk) character size of the paragraph starting at the index.
  int LineSizeAt(std::int32_t index);
  /// The length of n characters of indent on a line of `avail` units.
  static int IndentLength(int n, int size, int cs, int avail, int align);
  int FirstIndentLength(std::int32_t paraStart, int cs, int avail);
  int StartIndentLength(std::int32_t paraStart, std::int32_t lineStart, int cs, int avail);
  int EndIndentLength(std::int32_t paraStart, std::int32_t lineStart, int cs);
  /// Breaks the words from layoutStart into lines; the lines finished, or -1 (nothing
  /// placed, or a shrinking frame must shrink further). textEnd: the bottom of the last line.
  int FillLines(int& textEnd, FontData* fonts);
  /// One fill-and-place pass; false when the text does not fit as required.
  [[nodiscard]] bool PlaceLines(FontData* fonts);
  /// Direction 5: every word keeps its place, pulled inside the rectangle.
  void PlaceFree(FontData* fonts);
  void AlignLine(int type, std::int32_t first, std::int32_t last, int n, int end, int start,
                 int limit, int height, int cs, bool lastLine, FontData* fonts);
  void AlignBlockLine(int type, std::int32_t first, std::int32_t last, int units, int end,
                      int start, int limit, int height, int cs, int room, bool lastLine,
                      FontData* fonts);
  /// Spreads the single-byte run first..last between grid positions; returns the pending
  /// hyphen cursor.
  FrameAdditionalWord* SpreadSpaces(std::int32_t first, std::int32_t last, int target, int end,
                                    bool endGiven, bool atLineStart, bool atLineEnd,
                                    FrameAdditionalWord* pendingWord, FontData* fonts);
  /// Moves the pending hyphen with its owner; returns the next pending hyphen when it moved.
  FrameAdditionalWord* ShiftAdditional(FrameAdditionalWord* pendingWord, std::int32_t index,
                                       int along, int cross);

 private:
  class LineFiller;
  struct Grid;
  /// The grid of the paragraph starting at the index, over L0..L1.
  Grid MakeGrid(std::int32_t paraStart, int l0, int l1, int cs);
  /// Moves a word along and across the line in the filler's orientation.
  void MoveWord(BaseWord& word, int along, int cross) const;
  int AlongOf(const BaseWord& word) const;
  int CrossOf(const BaseWord& word) const;
  /// GetWordAdvance of a single-byte code, a control code or a turned word.
  int GetTurnedOrSingleAdvance(const BaseWord& word, int& cross, int& along, FontData* fonts) const;
  /// The pending hyphen owned by a word of first..last, else null.
  FrameAdditionalWord* PendingIn(std::int32_t first, std::int32_t last);
  /// The words of first..last and the pending hyphens join the dirty rectangle.
  void AddLaidOutDirt(std::int32_t first, std::int32_t last, FontData* fonts);
  // --- what a layout run changed on the screen (FrameTextDirt.cpp) ---
  /// Before a layout run from the index: a run that continues the flow where the last one
  /// stopped keeps what the last one saw of the words past its end; any other starts afresh.
  void KeepPlacesBefore(std::int32_t from);
  /// Keeps the place the word at the index had before this layout run first touched it.
  void NotePlaceBefore(std::int32_t index, const BaseWord& word);
  /// The words of first..last that moved or changed since they were last reported join the
  /// dirty rectangle, with their old and new boxes; the drawn records are brought up to date.
  void AddChangedDirt(std::int32_t first, std::int32_t last, FontData* fonts);
  /// Whether the text may draw across the gaps around the word: shading, block lines or a
  /// multi-line block.
  static bool DrawsBetweenWords(const BaseWord& word);
  /// An inclusive box; empty while x1 > x2.
  struct DirtBox {
    int x1 = 0x7FFF;
    int y1 = 0x7FFF;
    int x2 = -0x7FFF;
    int y2 = -0x7FFF;
    /// Joins the box of the size at (left, top); an empty size adds nothing.
    void Add(int left, int top, int width, int height);
  };
  /// The dirt of one word that moved or changed: its drawn box, its place before this run and
  /// its new boxes.
  void AddMovedWordDirt(const BaseWord& word, std::int32_t index, const DirtBox& drawn,
                        FontData* fonts);
  /// The shift across the line of a word on a line of `height`: its small alignment and line
  /// offset.
  int CrossShift(const FrameTextWord& word, int height, FontData* fonts) const;
  /// Aligns the block starting at first across a line of `height` (compressing it when it is
  /// higher) and moves it by shift along the line; the index of its end marker.
  /// One word of a grid line: opens a run of single-byte words, or spreads the open run up to
  /// a double-byte word.
  FrameAdditionalWord* StepGridRun(std::int32_t& runStart, std::int32_t index,
                                   std::int32_t lineFirst, FrameAdditionalWord* pendingWord,
                                   FontData* fonts);
  /// The largest cross extent of the words first..last.
  int MaxCross(std::int32_t first, std::int32_t last, FontData* fonts);
  std::int32_t AlignBlockAcross(std::int32_t first, std::int32_t last, int shift, int height,
                                FontData* fonts);
  // --- end of line filling and placement ------------------------------------------------------

  // --- tagged and plain text files (FrameTextTagged.cpp) -------------------------------------
  // The tagged form keeps paragraph indents as leading spaces (two per character), paragraph
  // ends as blank lines, and blocks, breaks and line offsets as three-byte "~" marks; with
  // indents, output lines wrap after the character that takes them past 70 bytes.
 public:
  static constexpr int kWrapColumn = 70;
  /// Writes the whole text; without markup no "~" mark, without indentWrap no indents and no
  /// wrapping. False when a write fails.
  [[nodiscard]] bool WriteTaggedText(BaseFileIO& file, bool markup, bool indentWrap);
  /// The same with the current line offset 0 during the write.
  [[nodiscard]] bool WriteTaggedTextNoOffset(BaseFileIO& file, bool markup, bool indentWrap);
  [[nodiscard]] bool WriteBareText(BaseFileIO& file);
  [[nodiscard]] bool WriteBareTextNoOffset(BaseFileIO& file);
  /// Appends the tagged text read from the stream. `stops` is a zero-terminated list of codes
  /// (or null): one that begins a line without leading spaces is left unread and ends the
  /// reading. False when the stream ends inside a character or a mark, or a word could not be
  /// made or inserted (the words read so far stay).
  [[nodiscard]] bool ParseTaggedText(BaseFileIO& stream, const std::uint16_t* stops);
  [[nodiscard]] virtual bool ReadTaggedText(BaseFileIO& stream, const std::uint16_t* stops);
  /// Appends any Big5 or ASCII text; a stop code is checked right after a line end only. A
  /// final line end is dropped.
  [[nodiscard]] bool ParsePlainText(BaseFileIO& stream, const std::uint16_t* stops);
  [[nodiscard]] virtual bool ReadPlainText(BaseFileIO& stream, const std::uint16_t* stops);
  /// "TR", "TL" and "TM" set the current line offset to 1, 2 and 0.
  virtual bool ParseMarkup(const char* letters);
  /// The mark that makes the word's line offset current (3 bytes), 0 when it already is, -1
  /// when the write fails.
  virtual int WriteMarkup(BaseFileIO& file, const BaseWord& word);
  /// Replaces the file with the tagged text; a failed save leaves the old file as it was.
  [[nodiscard]] bool SaveTaggedText(const char* path, bool indentWrap);
  [[nodiscard]] bool SaveBareText(const char* path);
  /// The text becomes the tagged text of the file.
  [[nodiscard]] bool LoadTaggedText(const char* path);

 private:
  class TaggedReader;
  class TaggedWriter;
  // --- end of tagged and plain text files ----------------------------------------------------

  // --- cursor, hit testing and drawing (FrameTextCursor.cpp, FrameTextDraw.cpp) ------------
  // Positions are those of the last layout; callers lay the text out first.
 public:
  /// The index the key moves the caret to, clamped to 0..count. hint becomes 1 for a move to
  /// the previous line, 2 for one to the next line, else 0.
  virtual std::int32_t MoveCursor(int key, std::int32_t index, FontData* fonts, int& hint);
  /// The word on the line before the index nearest to the caret of the index.
  std::int32_t LineStartNear(std::int32_t index, FontData* fonts);
  /// The word on the line after the index nearest to the caret of the index.
  std::int32_t LineEndNear(std::int32_t index, FontData* fonts);
  /// The caret's box for a character size: half as wide (horizontal text) or half as high.
  virtual void GetCaretPosition(std::int32_t index, int size, int& x, int& y, int& w, int& h,
                                FontData* fonts);
  /// The caret index for a point: the word under it, else the place on the line it lies
  /// beside. The stream's distance to the nearest word goes to `distance`.
  std::int32_t HitTest(int x, int y, std::int32_t first, std::int32_t last, FontData* fonts,
                       int* distance) override;
  /// The words with their turned single-byte characters adjusted, then the layout's hyphens
  /// of the range. A not-printed text draws on screens only.
  void Draw(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last, bool invert) override;
  /// Shading runs, then the runs of the eight block-attribute lines, per line segment.
  void DrawDecorations(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last) override;
  /// The range's text as a barcode of the type (0-7) across the frame rectangle; false when
  /// the barcode refuses the text (then the caller draws the characters). An empty range or
  /// text draws nothing and succeeds; a text longer than kMaxBarcodeText is refused.
  [[nodiscard]] bool DrawBarcode(int type, GDI& gdi, int dx, int dy, std::int32_t first,
                                 std::int32_t last);
  [[nodiscard]] bool DrawBarcode39(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last);
  [[nodiscard]] bool DrawBarcodeEan13(GDI& gdi, int dx, int dy, std::int32_t first,
                                      std::int32_t last);
  [[nodiscard]] bool DrawBarcodeEan8(GDI& gdi, int dx, int dy, std::int32_t first,
                                     std::int32_t last);
  [[nodiscard]] bool DrawBarcodeUpcA(GDI& gdi, int dx, int dy, std::int32_t first,
                                     std::int32_t last);
  [[nodiscard]] bool DrawBarcodeUpcE(GDI& gdi, int dx, int dy, std::int32_t first,
                                     std::int32_t last);
  [[nodiscard]] bool DrawBarcode25(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last);
  [[nodiscard]] bool DrawBarcodeCodabar(GDI& gdi, int dx, int dy, std::int32_t first,
                                        std::int32_t last);
  [[nodiscard]] bool DrawBarcode128(GDI& gdi, int dx, int dy, std::int32_t first,
                                    std::int32_t last);
  /// The frame rectangle as an inverted dotted outline; drawing it twice removes it.
  void DrawFrameOutline(GDI& gdi);
  /// The longest text a barcode frame encodes, in bytes.
  static constexpr int kMaxBarcodeText = 256;

 private:
  /// One block-attribute line (type = bit number) along the box x1..x2, y1..y2 (inclusive)
  /// of characters of the size, moved by (dx, dy).
  void DrawBlockLine(GDI& gdi, int dx, int dy, int type, int x1, int y1, int x2, int y2, int size);
  /// The word of first..last whose position lies nearest to the caret of the index (the
  /// earlier on a tie).
  std::int32_t NearestWord(std::int32_t first, std::int32_t last, std::int32_t index,
                           FontData* fonts);
  // --- end of cursor, hit testing and drawing ------------------------------------------------
};
