/*
 * Keeps one table cell: its rulings, fill, margins, name, note and up to two texts, the cell's own
 * and a label that shows the name or the note. The kind decides which text callers get. SetKind
 * only marks a label as pending, and the first call that needs it builds it through
 * MakePendingLabel. Once made, the label is the current source of the name or note, so GetName and
 * GetNote read it back. Layout fits the texts to the inner rectangle, and Draw falls back to the
 * own text when the label is empty. Write and Read share one field order.
 */
#include "content/TableFrame.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <string_view>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/RunningSum.h"
#include "content/FillMode.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"
#include "render/GDI.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace {

// FillLabel puts this sign before the name or note, and ReadLabel takes it off again.
constexpr std::string_view kAtSign = "＠";
constexpr std::string_view kFullWidthSpace = "　";
constexpr std::uint32_t kNoShadeColour = 0xffffff;

/// Removes ASCII and full-width spaces from both ends, stepping by characters so that a trail
/// byte is never taken for the start of a space.
void Trim(std::string& text) {
  const Big5View view(text);
  // The start begins past the end, so a text of spaces alone leaves first >= end and becomes
  // empty. Inner spaces stay: "  a b " gives first 2 and end 5, hence "a b".
  std::size_t first = view.Size();
  std::size_t end = 0;
  for (std::size_t at = 0; at < view.Size(); at = view.Next(at)) {
    const std::size_t next = view.Next(at);
    const std::string_view ch = std::string_view(text).substr(at, next - at);
    if (ch == " " || ch == kFullWidthSpace) continue;
    first = std::min(first, at);
    end = next;
  }
  text = first < end ? text.substr(first, end - first) : std::string();
}

int PositionOf(const BaseTableHVLine* line) { return line != nullptr ? line->GetPosition() : 0; }
int HalfWidthOf(const BaseTableHVLine* line) { return line != nullptr ? line->GetWidth() / 2 : 0; }

/// The inner side between two rulings, or the centre of the two when it turns inside out.
void InnerSpan(const BaseTableHVLine* low, const BaseTableHVLine* high, int lowMargin,
               int highMargin, int& a, int& b) {
  // Half of each ruling's width lies inside the cell: rulings at 100 and 300, both 10 wide, with
  // margins of 4 give 109 to 291. The result can come out reversed here; GetInnerRect settles that
  // for both axes together.
  a = PositionOf(low) + HalfWidthOf(low) + lowMargin;
  b = PositionOf(high) - HalfWidthOf(high) - highMargin;
}

/// The words after the last fitting one are not drawn: their old boxes are repainted and
/// their size becomes 0 until the next layout.
void HideWordsAfter(FrameText& text, std::int32_t lastFit) {
  // An index of -1, from a layout in which no word fits, starts the hiding at word 0.
  for (std::int32_t i = std::max<std::int32_t>(lastFit + 1, 0); i < text.GetCount(); ++i) {
    BaseWord* word = text.GetWord(i);
    int x = 0, y = 0;
    word->GetPosition(x, y);
    // A word that was never placed has no old box to repaint.
    if (x != BaseWord::kNotLaidOut || y != BaseWord::kNotLaidOut) {
      int w = 0, h = 0;
      word->GetBounds(w, h);
      text.AddWordDirtyRect(*word, x, y, x + w - 1, y + h - 1);
    }
    word->SetCurrentSize(0);
  }
}

// Pairs a cell name, without its trailing digits, with a barcode type; several names may share one
// type.
struct BarcodeWord {
  std::string_view word;
  int type;
};

// The names that print a cell's text as a barcode, with the frame text's barcode types.
constexpr BarcodeWord kBarcodeWords[] = {
    {"39碼", 0},       {"EAN-13碼", 1},  {"EAN-8碼", 2}, {"UPC-A碼", 3}, {"UPC-E碼", 4},
    {"交錯式25碼", 5}, {"CODABAR碼", 6}, {"NW-7碼", 6},  {"128碼", 7},
};

void SumSignedBytes(std::int32_t& sum, const std::string& bytes) {
  // Bytes are sign-extended before they are added, so 0xA4 counts as -92. Adding them unsigned
  // could change the sum of any text with bytes of 0x80 and above.
  for (char c : bytes) AddToChecksum(sum, static_cast<std::uint32_t>(static_cast<signed char>(c)));
}

const char kTypeName[] = "表格";

}  // namespace

TableFrame::TableFrame(Table* owner, TableVLine* left, TableHLine* top, TableVLine* right,
                       TableHLine* bottom)
    : table(owner), top(top), bottom(bottom), left(left), right(right) {}

// Deleting through the unique_ptr members needs the complete FrameText type, which is included
// here.
TableFrame::~TableFrame() = default;

void TableFrame::SetBoundLines(TableVLine* l, TableHLine* t, TableVLine* r, TableHLine* b) {
  left = l;
  top = t;
  right = r;
  bottom = b;
  // MakePendingLabel lays the own text out again only when this flag is set, so whatever changes
  // the text or its rectangle here has to set it.
  ownNeedsLayout = true;
}

void TableFrame::GetBoundLines(TableVLine*& l, TableHLine*& t, TableVLine*& r,
                               TableHLine*& b) const {
  // The order follows the present positions and leaves the held pointers alone, so rulings moved
  // past each other still come out left before right and top before bottom. Equal positions keep
  // the held order.
  const bool swapX = PositionOf(right) < PositionOf(left);
  const bool swapY = PositionOf(bottom) < PositionOf(top);
  l = swapX ? right : left;
  r = swapX ? left : right;
  t = swapY ? bottom : top;
  b = swapY ? top : bottom;
}

bool TableFrame::HasAllBoundLines() const {
  return left != nullptr && top != nullptr && right != nullptr && bottom != nullptr;
}

void TableFrame::GetRect(int& x1, int& y1, int& x2, int& y2) const {
  x1 = std::min(PositionOf(left), PositionOf(right));
  x2 = std::max(PositionOf(left), PositionOf(right));
  y1 = std::min(PositionOf(top), PositionOf(bottom));
  y2 = std::max(PositionOf(top), PositionOf(bottom));
}

void TableFrame::GetInnerRect(int& x1, int& y1, int& x2, int& y2) const {
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  GetBoundLines(l, t, r, b);
  InnerSpan(l, r, leftMargin, rightMargin, x1, x2);
  InnerSpan(t, b, topMargin, bottomMargin, y1, y2);
  // One reversed axis collapses both, giving a single point and never a strip. Rulings at 100 and
  // 108, each 10 wide and without margins, give 105 to 103, so x becomes 104 and y the middle of
  // its own pair.
  if (x2 < x1 || y2 < y1) {
    x1 = x2 = (PositionOf(l) + PositionOf(r)) / 2;
    y1 = y2 = (PositionOf(t) + PositionOf(b)) / 2;
  }
}

bool TableFrame::LiesInRect(int x1, int y1, int x2, int y2) const {
  int l = 0, t = 0, r = 0, b = 0;
  GetRect(l, t, r, b);
  // The cell must lie wholly inside, though edges may touch. The rectangle's corners must come in
  // ascending order, or no cell can match.
  return l >= x1 && r <= x2 && t >= y1 && b <= y2;
}

void TableFrame::SetFill(int p, int m, std::int32_t c) {
  // Pattern and mode are held in one byte each, as Write stores them, so larger values would be
  // cut to their low 8 bits.
  pattern = static_cast<std::uint8_t>(p);
  mode = static_cast<std::uint8_t>(m);
  colour = c;
}

void TableFrame::GetFill(int& p, int& m, std::int32_t& c) const {
  p = pattern;
  m = mode;
  c = colour;
}

void TableFrame::SetMargins(int l, int r, int t, int b) {
  leftMargin = static_cast<std::int16_t>(l);
  rightMargin = static_cast<std::int16_t>(r);
  topMargin = static_cast<std::int16_t>(t);
  bottomMargin = static_cast<std::int16_t>(b);
  ownNeedsLayout = true;
}

void TableFrame::GetMargins(int& l, int& r, int& t, int& b) const {
  l = leftMargin;
  r = rightMargin;
  t = topMargin;
  b = bottomMargin;
}

void TableFrame::TrimNameAndNote() {
  Trim(name);
  Trim(note);
}

bool TableFrame::SetName(const char* text, FontData* fonts) {
  name = text != nullptr ? text : "";
  // Trimming comes before the label is filled, so the label shows the text that is kept.
  TrimNameAndNote();
  ShowInLabel(kShowsName, name, fonts);
  return true;
}

bool TableFrame::SetNote(const char* text, FontData* fonts) {
  note = text != nullptr ? text : "";
  TrimNameAndNote();
  ShowInLabel(kShowsNote, note, fonts);
  return true;
}

void TableFrame::ShowInLabel(int forKind, const std::string& text, FontData* fonts) {
  // A label still to be made is made from the new text.
  if (kind != forKind || labelPending) return;
  if (!text.empty()) {
    if (FillLabel(text)) labelWordCount = labelText->GetCount();
  } else if (labelText != nullptr) {
    // The old labelWordCount stays, so that LayoutLabel sees the count drop to 0 and marks the
    // whole inner rectangle for repainting.
    labelText->Clear();
  }
  Layout(fonts, false);
}

// Creates the label on first use, in the own text's format if there is one, and replaces its
// words. An empty text gives a label without words, not even the sign, which lets Draw show the
// own text. False means that memory ran out or the insertion failed.
bool TableFrame::FillLabel(const std::string& text) {
  if (labelText == nullptr) {
    labelText.reset(new (std::nothrow) FrameText);
    if (labelText == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (ownText != nullptr) labelText->CopyFormat(ownText.get());
  }
  labelText->Clear();
  if (text.empty()) return true;
  const std::string shown = std::string(kAtSign) + text;
  return labelText->InsertText(shown.c_str(), 0, false, labelText->GetDirection(), 0, 0,
                               kNoShadeColour);
}

std::string TableFrame::ReadLabel() const {
  // The label must exist, which the callers check first. The buffer starts as zeros, with four
  // bytes for each word and one more.
  std::string text(static_cast<std::size_t>(labelText->GetCount()) * 4 + 1, '\0');
  labelText->GetText(text.data(), static_cast<std::int32_t>(text.size()), false, 0,
                     labelText->GetCount() - 1, true);
  const auto control = std::find_if(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 32; });
  // Everything from the first byte below 32 goes: the unused zeros, and also any text after a
  // control character.
  text.erase(control, text.end());
  // Just one leading sign is removed, so a name that itself begins with the sign keeps it.
  if (text.starts_with(kAtSign))
    text.erase(0, kAtSign.size());
  else if (text.starts_with('@'))
    text.erase(0, 1);
  Trim(text);
  return text;
}

const std::string& TableFrame::GetName() {
  // The label may have been edited since it was filled, so its words replace the held name. A
  // pending label has no text yet, and the name stands. The returned reference is to the member,
  // whose text a later call can change.
  if (kind == kShowsName && labelText != nullptr) name = ReadLabel();
  return name;
}

const std::string& TableFrame::GetNote() {
  if (kind == kShowsNote && labelText != nullptr) note = ReadLabel();
  return note;
}

void TableFrame::SetKind(int newKind, FontData* fonts) {
  if (newKind == kind) return;
  // This must run while kind has its old value, which decides whether the label's words go to the
  // name or the note, and before the label is destroyed.
  TakeBackLabel(fonts);
  kind = static_cast<std::uint8_t>(newKind);
  labelText.reset();
  const std::string& shown = kind == kShowsName ? name : note;
  // With neither a text to show nor an own text, no label is made: the kind is kept and GetText
  // returns null until SetName or SetNote fills a label.
  if (kind == kPlain || (shown.empty() && ownText == nullptr)) {
    Layout(fonts, false);
    return;
  }
  labelPending = true;
  // MakePendingLabel is given no fonts and uses this pointer, which must stay valid until then
  // unless Layout replaces it.
  labelFonts = fonts;
}

void TableFrame::TakeBackLabel(FontData* fonts) {
  // Remembered before it is cleared, because a pending label also counts as a label below and gets
  // the cell an own text.
  const bool pending = labelPending;
  labelPending = false;
  if (kind == kPlain || (labelText == nullptr && !pending)) return;
  if (ownText == nullptr) {
    ownText.reset(new (std::nothrow) FrameText);
    if (ownText != nullptr)
      LayoutText(*ownText, ownLastFit, fonts);
    else
      PostError(ERR_NO_MEMORY);
  }
  // A label never made was never edited: the name and note stand as they are.
  if (labelText == nullptr) return;
  // Format changes made on the label while it was shown pass to the own text, which then needs a
  // new layout.
  if (ownText != nullptr) ownText->CopyFormat(labelText.get());
  ownNeedsLayout = true;
  (kind == kShowsName ? name : note) = ReadLabel();
}

void TableFrame::MakePendingLabel() {
  if (!labelPending) return;
  // Cleared before the work, so a failure is not tried again: the cell then stays without a label.
  labelPending = false;
  if (!FillLabel(kind == kShowsName ? name : note)) {
    labelText.reset();
    PostError(ERR_NO_MEMORY);
    return;
  }
  // Taken before the layout, so that LayoutLabel does not see the first filling as a change from
  // empty and mark the whole rectangle.
  labelWordCount = labelText->GetCount();
  // An empty label shows the own text: laid out while it was shown, it waits only when it
  // was given, moved or reformatted since.
  if (ownNeedsLayout) LayoutOwnText(labelFonts, false);
  LayoutLabel(labelFonts, false);
}

// Takes ownership of the text and destroys the one it replaces. Layout is left to the caller.
void TableFrame::SetText(FrameText* text) {
  if (kind != kPlain) {
    // A label left pending would be filled later by FillLabel, which clears the label and would
    // lose the text given here.
    MakePendingLabel();
    // The old label's count is kept, so the next LayoutLabel can tell whether the label went from
    // empty to filled or back.
    if (labelText != nullptr) labelWordCount = labelText->GetCount();
    labelText.reset(text);
  } else {
    ownText.reset(text);
    ownNeedsLayout = true;
  }
}

FrameText* TableFrame::GetText() { return kind != kPlain ? GetLabelText() : ownText.get(); }

FrameText* TableFrame::GetLabelText() {
  MakePendingLabel();
  return labelText.get();
}

std::int32_t TableFrame::GetLastFitIndex() {
  // Making the label sets labelLastFit, so it has to come before the index is read.
  MakePendingLabel();
  return kind != kPlain ? labelLastFit : ownLastFit;
}

namespace {

/// A fresh copy of the text, or none for none; false when it cannot be made.
bool CopyText(const FrameText* from, std::unique_ptr<FrameText>& to) {
  // The old copy is destroyed first, so `from` must not be the text that `to` holds.
  to.reset();
  if (from == nullptr) return true;
  to.reset(new (std::nothrow) FrameText);
  if (to == nullptr || !to->CopyFrom(*from)) {
    to.reset();
    PostError(ERR_NO_MEMORY);
    return false;
  }
  return true;
}

}  // namespace

bool TableFrame::CopyFrom(TableFrame& other) {
  // The source's label has to exist to be copied. This cell's own pending flag is cleared, since a
  // label made later would overwrite the copy.
  other.MakePendingLabel();
  labelPending = false;
  if (!SetName(other.GetName().c_str()) || !SetNote(other.GetNote().c_str())) return false;
  pattern = other.pattern;
  mode = other.mode;
  colour = other.colour;
  SetMargins(other.leftMargin, other.rightMargin, other.topMargin, other.bottomMargin);
  fieldNumber = other.fieldNumber;
  kind = other.kind;
  labelWordCount = other.labelWordCount;
  // The rulings and the order number remain this cell's own, so the copied texts have to be laid
  // out for its rectangle.
  ownNeedsLayout = true;
  // A failure here returns false with the fields above already changed, so the cell is left partly
  // copied.
  return CopyText(other.ownText.get(), ownText) && CopyText(other.labelText.get(), labelText);
}

bool TableFrame::IsEmpty() const {
  // A cell that lacks a ruling counts as empty whatever it holds. Colour and margins are not
  // tested, so a cell that differs only in those is empty too.
  if (!HasAllBoundLines()) return true;
  if (pattern != 0 || mode != 0 || fieldNumber != 0 || orderNumber != 0) return false;
  if (!name.empty() || !note.empty()) return false;
  if (ownText != nullptr && ownText->GetCount() > 0) return false;
  if (labelText != nullptr && labelText->GetCount() > 0) return false;
  return kind == kPlain;
}

void TableFrame::LayoutText(FrameText& text, std::int32_t& lastFit, FontData* fonts) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GetInnerRect(x1, y1, x2, y2);
  text.SetRect(x1, y1, x2, y2);
  // The layout's result less 1 is the last word to draw: a result of 0 gives -1, and all words are
  // hidden.
  lastFit = text.Layout(fonts, 0) - 1;
  HideWordsAfter(text, lastFit);
}

void TableFrame::Layout(FontData* fonts, bool reset) {
  // Layout does not make a pending label; it only replaces the fonts the label will be made with.
  if (labelPending) labelFonts = fonts;
  LayoutOwnText(fonts, reset);
  LayoutLabel(fonts, reset);
}

void TableFrame::LayoutOwnText(FontData* fonts, bool reset) {
  if (ownText == nullptr) return;
  ownNeedsLayout = false;
  LayoutText(*ownText, ownLastFit, fonts);
  if (reset) ownText->ResetDirtyRect();
}

void TableFrame::LayoutLabel(FontData* fonts, bool reset) {
  if (labelText == nullptr) return;
  // The label shrinks and may wrap, so that the whole name shows. The settings are changed
  // only where they differ: each change invalidates the layout and drops its hyphens.
  const bool shrink = labelText->IsShrinkToFit();
  const bool oneLine = labelText->IsOneLine();
  if (!shrink) labelText->SetShrinkToFit(true);
  if (oneLine) labelText->SetOneLine(false);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GetInnerRect(x1, y1, x2, y2);
  labelText->SetRect(x1, y1, x2, y2);
  labelLastFit = labelText->Layout(fonts, 0) - 1;
  // Put back at once, so the forced settings do not outlive this layout.
  if (!shrink) labelText->SetShrinkToFit(false);
  if (oneLine) labelText->SetOneLine(true);
  const std::int32_t count = labelText->GetCount();
  // When the label becomes empty or stops being empty, Draw switches between it and the own text,
  // so the whole inner rectangle is repainted. A change from 3 words to 5 does not need this.
  if (count != labelWordCount && (labelWordCount == 0 || count == 0))
    labelText->AddDirtyRect(x1, y1, x2, y2);
  labelWordCount = count;
  HideWordsAfter(*labelText, labelLastFit);
  if (reset) labelText->ResetDirtyRect();
}

int TableFrame::BarcodeType() {
  // Trailing digits are dropped, so "EAN-13碼2" still matches "EAN-13碼" and cells can be numbered.
  // The view looks into the name member, which must not change while it is in use.
  std::string_view word = GetName();
  while (!word.empty() && word.back() >= '0' && word.back() <= '9') word.remove_suffix(1);
  for (const BarcodeWord& entry : kBarcodeWords)
    if (entry.word == word) return entry.type;
  return -1;
}

void TableFrame::Draw(GDI& gdi, int dx, int dy, bool inverted) {
  if (!IsContentShown()) return;
  FrameText* text = GetText();
  std::int32_t lastFit = GetLastFitIndex();
  // The fit index changes along with the text, since the label's index says nothing about the own
  // text's words.
  if ((text == nullptr || text->GetCount() == 0) && ownText != nullptr && ownText->GetCount() > 0) {
    text = ownText.get();
    lastFit = ownLastFit;
  }
  if (text == nullptr || text->GetCount() == 0) return;
  // The screen shows the words themselves. Elsewhere the barcode takes all words, not just those
  // that fit, and when DrawBarcode returns false the text is drawn as usual.
  if (!gdi.IsScreen()) {
    const int type = BarcodeType();
    if (type >= 0 && text->DrawBarcode(type, gdi, dx, dy, 0, text->GetCount() - 1)) return;
  }
  text->Draw(gdi, dx, dy, 0, lastFit, inverted);
}

void TableFrame::ReleaseBitmaps(bool writeFirst) {
  if (ownText != nullptr) ownText->ReleaseBitmaps(writeFirst);
}

int TableFrame::SmallestRecord(int version) {
  const int margins = version >= kFirstMarginVersion ? 4 * 2 : 0;
  const int hasText = version >= kFirstByteFlagVersion ? 1 : 2;
  // Both strings count as empty, so no record is shorter. With margins and a one-byte flag this is
  // 32 + 8 + 1 = 41 bytes; without margins and with the int16 flag it is 32 + 2 = 34. The first 16
  // bytes are not written by Write itself.
  return 4 * 4 + 2 + 2 + 1 + 1 + 4 + 4 + 2 + margins + hasText;
}

bool TableFrame::Write(BaseFileIO& file, std::int32_t& sum) {
  TrimNameAndNote();
  // A length is an int16: a longer text is stored cut at a character boundary.
  const auto cut = [](const std::string& text) {
    return text.substr(0, Big5View(text).CutLength(0x7fff));
  };
  // GetName and GetNote bring in edits made on the label. Neither the label nor the kind is
  // stored.
  const std::string storedName = cut(GetName());
  const std::string storedNote = cut(GetNote());
  const auto n = static_cast<std::int16_t>(storedName.size());
  const auto m = static_cast<std::int16_t>(storedNote.size());
  static_cast<void>(file.WriteShort(n));
  static_cast<void>(file.Write(storedName.data(), n));
  static_cast<void>(file.WriteShort(m));
  static_cast<void>(file.Write(storedNote.data(), m));
  static_cast<void>(file.WriteChar(static_cast<char>(pattern)));
  static_cast<void>(file.WriteChar(static_cast<char>(mode)));
  static_cast<void>(file.WriteLong(colour));
  // This spare value stays out of the sum, and Read skips it likewise.
  static_cast<void>(file.WriteLong(0));
  static_cast<void>(file.WriteShort(fieldNumber));
  for (std::int16_t margin : {leftMargin, rightMargin, topMargin, bottomMargin})
    static_cast<void>(file.WriteShort(margin));
  for (std::int32_t value :
       {std::int32_t{n}, std::int32_t{m}, std::int32_t{pattern}, std::int32_t{mode}, colour,
        std::int32_t{fieldNumber}, std::int32_t{leftMargin}, std::int32_t{rightMargin},
        std::int32_t{topMargin}, std::int32_t{bottomMargin}})
    AddToChecksum(sum, static_cast<std::uint32_t>(value));
  // The strings' bytes are summed after the numbers although they come earlier in the file; Read
  // keeps the same order.
  SumSignedBytes(sum, storedName);
  SumSignedBytes(sum, storedNote);
  const std::uint8_t hasText = ownText != nullptr ? 1 : 0;
  AddToChecksum(sum, hasText);
  if (!file.WriteChar(static_cast<char>(hasText))) return false;
  if (ownText == nullptr) return true;
  return ownText->WriteWords(file, sum, 0, ownText->GetCount() - 1) &&
         ownText->WriteFormat(file, sum);
}

namespace {

/// A length-prefixed text; a length beyond the bytes left is refused before anything is
/// made, a length of 0 or less stores nothing.
bool ReadText(BaseFileIO& file, std::int16_t length, std::string& text) {
  text.clear();
  if (length <= 0) return true;
  if (length > file.GetRemaining()) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  text.resize(static_cast<std::size_t>(length));
  return file.Read(text.data(), length) == length;
}

}  // namespace

bool TableFrame::Read(BaseFileIO& file, std::int32_t& sum, int version,
                      const TextReadContext& context) {
  const std::int16_t n = file.ReadShort();
  if (!ReadText(file, n, name)) return false;
  const std::int16_t m = file.ReadShort();
  if (!ReadText(file, m, note)) return false;
  pattern = file.ReadUChar();
  mode = file.ReadUChar();
  colour = file.ReadLong();
  static_cast<void>(file.ReadLong());
  fieldNumber = file.ReadShort();
  for (std::int32_t value : {std::int32_t{n}, std::int32_t{m}, std::int32_t{pattern},
                             std::int32_t{mode}, colour, std::int32_t{fieldNumber}})
    AddToChecksum(sum, static_cast<std::uint32_t>(value));
  // For a record without margins the members keep the values they had.
  if (version >= kFirstMarginVersion) {
    for (std::int16_t* margin : {&leftMargin, &rightMargin, &topMargin, &bottomMargin}) {
      *margin = file.ReadShort();
      AddToChecksum(sum, static_cast<std::uint32_t>(*margin));
    }
  }
  SumSignedBytes(sum, name);
  SumSignedBytes(sum, note);
  // The mode byte was summed above as stored, so it is converted only now; converting it earlier
  // could make the sum differ from the writer's.
  if (version <= FillMode::kLastDrawModeVersion)
    mode = static_cast<std::uint8_t>(FillMode::OfDrawMode(mode, colour));
  bool hasText = false;
  if (version >= kFirstByteFlagVersion) {
    const std::uint8_t flag = file.ReadUChar();
    AddToChecksum(sum, flag);
    hasText = flag != 0;
  } else {
    // The older flag was an int16 whose sum took one less than a set value.
    const std::int16_t flag = file.ReadShort();
    // A flag of 1 therefore adds 0, and a flag of 0 is not summed at all.
    if (flag != 0) AddToChecksum(sum, static_cast<std::uint32_t>(flag - 1));
    hasText = flag != 0;
  }
  // An own text the cell already had stays in place here, so Read is meant for a newly made cell.
  if (!hasText) return true;
  ownText.reset(new (std::nothrow) FrameText);
  if (ownText == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // The text is read but not laid out; the flag makes MakePendingLabel do that if a label is made
  // before the next Layout.
  ownNeedsLayout = true;
  return ownText->ReadWords(file, sum, context, 0) && ownText->ReadFormat(file, sum, context);
}
