// Background-edit mode, and the text operations that the editor applies to the whole
// document at once.
#include <string>

#include "content/TableFrame.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "render/FontTables.h"
#include "text/FrameTextWord.h"
#include "text/WordMarks.h"

namespace {

constexpr const char* kBackgroundField = "＠幕後編輯";
// The format of the headings.
constexpr int kHeadingSize = 41;
constexpr std::uint32_t kHeadingColor = 255;

/// The fields shown in the mode: those placed on the papers or embedded in a host, hosts
/// aside.
bool IsShown(const LinkTextStream& field) {
  return (field.IsBound() || field.HasSourceName()) && !field.IsImported();
}

/// The index after the heading's own line end from `at` on (a line end typed inside a
/// heading is no end of it); past the end when there is none.
std::int32_t HeadingEnd(LinkTextStream& stream, std::int32_t at) {
  while (at < stream.GetCount() && !(stream.GetWord(at)->GetCode() == BaseWord::kLineEnd &&
                                     IsGeneratedWord(stream.GetWord(at))))
    ++at;
  return at + 1;
}

/// Moves the word at `from` of one stream before `to` of another. The streams' own insertion
/// would reshape its blocks, indents and alignment after the new neighbours; a word moved
/// here keeps every attribute and mark, so that a field moved out and back is as it was.
/// Both streams have their layout invalidated from the start beforehand.
bool MoveWord(LinkTextStream& source, std::int32_t from, LinkTextStream& target, std::int32_t to,
              FontData* fonts) {
  BaseWord* word = source.BaseTextStream::RemoveWord(from);
  if (word == nullptr) return false;
  if (target.BaseTextStream::InsertWord(to, word, fonts)) return true;
  if (!source.BaseTextStream::InsertWord(from, word, fonts)) delete word;
  return false;
}

/// Moves the words of first..end-1 that are not generated to `to` on in the target; the end
/// and the insertion point move with them.
void MoveTypedWords(LinkTextStream& stream, std::int32_t first, std::int32_t& end,
                    LinkTextStream& target, std::int32_t& to, FontData* fonts) {
  for (std::int32_t i = first; i < end;) {
    if (IsGeneratedWord(stream.GetWord(i)) || !MoveWord(stream, i, target, to, fonts)) {
      ++i;
      continue;
    }
    --end;
    ++to;
  }
}

bool HasTypedWords(LinkTextStream& stream, std::int32_t first, std::int32_t end) {
  for (std::int32_t i = first; i < end && i < stream.GetCount(); ++i)
    if (!IsGeneratedWord(stream.GetWord(i))) return true;
  return false;
}

}  // namespace

// --- background-edit mode -------------------------------------------------------------------

bool QELFileData::ToggleBackgroundEdit(bool on) {
  return on ? EnterBackgroundEdit() : LeaveBackgroundEdit();
}

TableFrame* QELFileData::BackgroundFrame() {
  QRNPaper* paper = backgroundPapers.PaperOfPage(1);
  TextFrameList* cells = paper != nullptr ? paper->FindFrameList(kBackgroundField) : nullptr;
  return cells != nullptr ? static_cast<TableFrame*>(cells->First()) : nullptr;
}

bool QELFileData::EnterBackgroundEdit() {
  PullEmbeddedFields();
  if (backgroundEdit) return true;
  if (!backgroundPapers.IsBackgroundPaperSet()) return false;
  LinkTextStream* stream = backgroundFields.Get(kBackgroundField);
  if (stream == nullptr) {
    backgroundPapers.Clear();
    return false;
  }
  stream->Clear();
  if (!WriteHeadings(*stream)) {
    stream->Clear();
    return false;
  }
  for (std::int32_t i = 0; i < stream->GetCount(); ++i)
    static_cast<FrameTextWord*>(stream->GetWord(i))->SetMark(FrameTextWord::kGenerated, true);
  if (!MoveFieldsIn(*stream)) {
    MoveFieldsOut(*stream, false);
    stream->Clear();
    return false;
  }
  backgroundEdit = true;
  stream->BindFrame(BackgroundFrame(), true, 0);
  return true;
}

bool QELFileData::WriteHeadings(LinkTextStream& stream) {
  TableFrame* frame = BackgroundFrame();
  for (std::int32_t i = 0; i < mainFields.GetCount(); ++i) {
    auto& field = *static_cast<LinkTextStream*>(mainFields.At(i));
    if (!IsShown(field)) continue;
    stream.BindFrame(frame, true, 0);
    stream.SetDefaultFormat(GetDefaultChineseFont(), GetDefaultEnglishFont(), kHeadingSize, 100, 0,
                            0, kHeadingColor);
    std::string heading = "[";
    heading.append(field.GetName()).append("]\r");
    if (!stream.InsertText(heading.c_str(), stream.GetCount(), false, stream.GetDirection(), 0, 0,
                           BaseWord::kNoShadeColor))
      return false;
    int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
    std::uint32_t color = 0, back = 0;
    field.GetDefaultFormat(chinese, english, size, scale, style, direction, color, back);
    if (size > 0) {
      stream.CopyFormat(&field);
      stream.SetCharSpacing(0);
      stream.SetLineSpacing(0);
      stream.SetMultiLineSpacing(0);
      stream.SetParagraphSpacing(0);
    }
    if (!stream.InsertText("\r", stream.GetCount(), false, stream.GetDirection(), 0, 0,
                           BaseWord::kNoShadeColor))
      return false;
  }
  return true;
}

bool QELFileData::MoveFieldsIn(LinkTextStream& stream) {
  stream.InvalidateFrom(0);
  std::int32_t at = 0;
  for (std::int32_t i = 0; i < mainFields.GetCount(); ++i) {
    auto& field = *static_cast<LinkTextStream*>(mainFields.At(i));
    if (!IsShown(field)) continue;
    at = HeadingEnd(stream, at);
    field.InvalidateFrom(0);
    while (field.GetCount() > 0) {
      if (!MoveWord(field, 0, stream, at, fontTable.get())) return false;
      ++at;
    }
    ++at;  // the closing line end
  }
  return true;
}

void QELFileData::MoveFieldsOut(LinkTextStream& stream, bool emptyFields) {
  stream.InvalidateFrom(0);
  FontData* fonts = fontTable.get();
  LinkTextStream* previous = nullptr;
  std::int32_t previousEnd = 0;  // where the words given to the previous field end
  std::int32_t at = 0;
  for (std::int32_t i = 0; i < mainFields.GetCount(); ++i) {
    auto& field = *static_cast<LinkTextStream*>(mainFields.At(i));
    if (!IsShown(field)) continue;
    if (emptyFields) field.Clear();
    field.InvalidateFrom(0);
    std::int32_t to = 0;
    // Up to the heading's line end (excluded): typed words there are the previous field's,
    // after its closing line end; before the first heading they are the first field's.
    std::int32_t end = HeadingEnd(stream, at) - 1;
    if (previous == nullptr)
      MoveTypedWords(stream, at, end, field, to, fonts);
    else
      GiveTypedWords(stream, at, end, *previous, previousEnd);
    at = end + 1;
    while (at < stream.GetCount() && !IsGeneratedWord(stream.GetWord(at)) &&
           MoveWord(stream, at, field, to, fonts))
      ++to;
    ++at;  // the closing line end
    previous = &field;
    previousEnd = to;
  }
  std::int32_t end = stream.GetCount();
  if (previous != nullptr) GiveTypedWords(stream, at, end, *previous, previousEnd);
}

void QELFileData::GiveTypedWords(LinkTextStream& stream, std::int32_t& at, std::int32_t& end,
                                 LinkTextStream& field, std::int32_t& to) {
  if (!HasTypedWords(stream, at, end)) return;
  FontData* fonts = fontTable.get();
  // The field's closing line end stands before `at`: it becomes the field's own.
  auto* closing = static_cast<FrameTextWord*>(stream.GetWord(at - 1));
  if (closing != nullptr && MoveWord(stream, at - 1, field, to, fonts)) {
    closing->SetMark(FrameTextWord::kGenerated, false);
    ++to;
    --at;
    --end;
  }
  MoveTypedWords(stream, at, end, field, to, fonts);
}

bool QELFileData::LeaveBackgroundEdit() {
  if (!backgroundEdit) return true;
  if (LinkTextStream* stream = backgroundFields.Find(kBackgroundField)) {
    MoveFieldsOut(*stream, true);
    stream->Clear();
  }
  backgroundEdit = false;
  return PushEmbeddedFields();
}

// --- document-wide text operations ----------------------------------------------------------

template <typename Conversion>
bool QELFileData::ConvertFields(Conversion convert) {
  if (backgroundEdit) return convert(backgroundFields);
  PullEmbeddedFields();
  const bool changed = convert(mainFields);
  // A host that cannot take the converted text back keeps its own converted copy.
  static_cast<void>(PushEmbeddedFields());
  return changed;
}

bool QELFileData::ConvertTextAll(int kind) {
  const bool fields = ConvertFields([kind](TextStreamList& list) { return list.ConvertAll(kind); });
  return !backgroundEdit ? documentLayer.ConvertTexts(kind) || fields : fields;
}

bool QELFileData::ConvertPunctuationAll() {
  const bool fields =
      ConvertFields([](TextStreamList& list) { return list.ConvertPunctuationAll(); });
  return !backgroundEdit ? documentLayer.ConvertTextPunctuation() || fields : fields;
}

bool QELFileData::ConvertSpecialCodesAll(int from, int to) {
  const bool fields = ConvertFields(
      [from, to](TextStreamList& list) { return list.ConvertSpecialCodesAll(from, to); });
  return !backgroundEdit ? documentLayer.ConvertTextSpecialCodes(from, to) || fields : fields;
}

void QELFileData::ClearSelections() {
  mainFields.ClearSelections();
  backgroundFields.ClearSelections();
  documentLayer.ClearTextSelections();
}
