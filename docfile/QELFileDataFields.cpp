// Field lookup and text of a document, and the embedded fields kept in step with their hosts.
#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/StringExtras.h"
#include "docfile/FieldSpacings.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "text/FrameNameData.h"
#include "text/FrameTextWord.h"
#include "text/WordMarks.h"

namespace {

/// Gives a stream back the selection it had when the keeper was made, or none.
class SelectionKeeper {
 public:
  // Made just before a temporary Select on a stream that InsertSelectionOf reads from; the
  // destructor then restores the selection on whichever return path is taken. It holds a
  // reference, so the stream must outlive it, and copying is barred because each copy would
  // restore once more.
  explicit SelectionKeeper(BaseTextStream& stream) : stream(stream) {
    had = stream.HasSelection();
    stream.GetSelection(start, end);
  }
  SelectionKeeper(const SelectionKeeper&) = delete;
  SelectionKeeper& operator=(const SelectionKeeper&) = delete;
  ~SelectionKeeper() {
    if (had)
      stream.Select(start, end, nullptr, 0, BaseTextStream::kAllVisible);
    else
      stream.ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  }

 private:
  BaseTextStream& stream;
  bool had = false;
  std::int32_t start = 0;
  std::int32_t end = 0;
};

/// The index of the host's marker word of the field name; -1 when it has none.
std::int32_t FindMarker(LinkTextStream& host, const char* name) {
  // Indexes shift with each insertion or deletion in the host, so a result holds only until the
  // host is next changed. With two markers of the same name, the first one counts.
  for (std::int32_t i = 0; i < host.GetCount(); ++i) {
    const BaseWord* word = host.GetWord(i);
    if (word->GetCode() != BaseWord::kFrameName) continue;
    const auto* entry = dynamic_cast<const FrameNameData*>(word->GetObject());
    if (entry != nullptr && std::strcmp(entry->GetName(), name) == 0) return i;
  }
  return -1;
}

/// The first word of the run that ends before the marker: the one after the last generated
/// word before it, the host's first word when there is none.
std::int32_t RunStart(LinkTextStream& host, std::int32_t marker) {
  // With a generated word at 0, typed words at 1 and 2 and the marker at 3, the scan stops at 0
  // and gives 1, so the run is 1 to 2. When a generated word stands right before the marker, the
  // result equals the marker and the run is empty.
  std::int32_t i = marker - 1;
  while (i >= 0 && !IsGeneratedWord(host.GetWord(i))) --i;
  return i + 1;
}

/// Every word of the field takes the marker's character and paragraph format.
void GiveMarkerFormat(LinkTextStream& field, const BaseWord& marker) {
  const auto* frameMarker = dynamic_cast<const FrameTextWord*>(&marker);
  field.InvalidateFrom(0);
  for (std::int32_t i = 0; i < field.GetCount(); ++i) {
    BaseWord* word = field.GetWord(i);
    word->SetFont(marker.GetFont());
    word->SetColor(marker.GetColor());
    word->SetBackColor(marker.GetBackColor());
    word->SetSize(marker.GetSize());
    word->SetScale(marker.GetScale());
    word->SetStyle(marker.GetStyle());
    word->SetDirection(marker.GetDirection());
    word->SetBlockAttr(marker.GetBlockAttr());
    word->SetShade(marker.GetShade(), marker.GetShadeColor());
    auto* frameWord = dynamic_cast<FrameTextWord*>(word);
    // Line offset, alignments and indents exist only on frame words, so they are copied only when
    // both the word and the marker are of that type; the rest of the format is already set by
    // then.
    if (frameWord == nullptr || frameMarker == nullptr) continue;
    frameWord->SetLineOffset(frameMarker->GetLineOffset());
    frameWord->SetSmallAlign(frameMarker->GetSmallAlign());
    frameWord->SetLineAlign(frameMarker->GetLineAlign());
    frameWord->SetIndents(frameMarker->GetFirstIndent(), frameMarker->GetStartIndent(),
                          frameMarker->GetEndIndent());
  }
}

}  // namespace

// --- lookup and text ------------------------------------------------------------------------

LinkTextStream* QELFileData::FindField(const char* name) {
  // In background-edit mode the shown fields' words have been moved into the background stream, so
  // the lookup goes there and nothing is pulled from a host.
  if (backgroundEdit) return backgroundFields.Find(name);
  PullEmbeddedField(name);
  return mainFields.Find(name);
}

LinkTextStream* QELFileData::GetField(const char* name) {
  if (backgroundEdit) return FindField(name);
  return GetMainField(name);
}

LinkTextStream* QELFileData::GetMainField(const char* name) {
  PullEmbeddedField(name);
  return mainFields.Get(name);
}

// Returns the length in bytes. 0 stands for a missing field as well as an empty one, and the
// buffer, when there is one, is terminated in both cases.
std::int32_t QELFileData::GetFieldText(const char* name, char* out, std::int32_t size, bool crlf,
                                       bool toHorizontal) {
  if (out == nullptr || size <= 0) return 0;
  out[0] = '\0';
  LinkTextStream* field = FindField(name);
  if (field == nullptr) return 0;
  field->GetText(out, size, crlf, 0, field->GetCount() - 1, toHorizontal);
  return static_cast<std::int32_t>(std::strlen(out));
}

// Reads the main fields in either mode, unlike GetFieldText, which follows the mode through
// FindField.
void QELFileData::GetFixedText(const char* name, char* out, std::int32_t size) {
  PullEmbeddedField(name);
  mainFields.GetFieldText(name, out, size, false);
}

void QELFileData::GetPaddedText(const char* name, char* out, std::int32_t size) {
  PullEmbeddedField(name);
  mainFields.GetFieldTextPadded(name, out, size, ' ');
}

bool QELFileData::SetText(const char* name, const char* text) {
  PullEmbeddedField(name);
  return AppendText(name, text);
}

// The text is cut to kMaxSetText before its trailing blanks are dropped, so blanks that the cut
// leaves at the end go too. The push afterwards brings the host's run into step with the field.
bool QELFileData::AppendText(const char* name, const char* text) {
  const Big5View view(text);
  std::size_t length = view.CutLength(kMaxSetText);
  while (length > 0 && IsBlank(view.Text()[length - 1])) --length;
  const std::string kept(view.Text().substr(0, length));
  if (!mainFields.SetFieldText(name, kept.c_str())) return false;
  return PushEmbeddedField(name);
}

bool QELFileData::ReplaceText(const char* name, const char* text) {
  // No pull: the text shown in the host is replaced as well.
  if (LinkTextStream* field = mainFields.Find(name)) field->Clear();
  return AppendText(name, text);
}

bool QELFileData::SetFieldText(const char* name, const char* text) {
  LinkTextStream* field = GetField(name);
  if (field == nullptr) return false;
  field->Clear();
  if (!field->InsertText(OrEmpty(text), 0, false, field->GetDirection(), 0, 0,
                         BaseWord::kNoShadeColor))
    return false;
  return PushEmbeddedStream(field);
}

// Outside background-edit mode GetField pulls first, so words typed in the host count as content.
// A field that already has text is left as it is and reported as success.
bool QELFileData::FillEmptyField(const char* name, const char* text) {
  LinkTextStream* field = GetField(name);
  if (field == nullptr) return false;
  if (field->GetCount() > 0) return true;
  if (!field->InsertText(OrEmpty(text), 0, false, field->GetDirection(), 0, 0,
                         BaseWord::kNoShadeColor))
    return false;
  return PushEmbeddedStream(field);
}

std::int32_t QELFileData::SumFieldCodes() {
  PullEmbeddedFields();
  return mainFields.SumCodes();
}

std::int32_t QELFileData::CountFieldCharacters() {
  PullEmbeddedFields();
  return mainFields.CountCharacters();
}

std::int32_t QELFileData::CountWords() {
  // A pull here could copy host runs into main fields whose words now stand in the background
  // stream, so it is done only outside the mode.
  if (!backgroundEdit) PullEmbeddedFields();
  return GetStreams().CountCharacters() + documentLayer.CountTextWords();
}

void QELFileData::Layout() {
  GetStreams().LayoutAll(fontTable.get());
  LayoutLayer();
}

void QELFileData::LayoutLayer() {
  if (!backgroundEdit) documentLayer.AfterLoad(fontTable.get());
}

// Stops at the first word that carries the block-start mark, names its field and first character
// in a warning, and returns true; later ones are not reported.
bool QELFileData::HasMultiLineLayout() {
  if (!backgroundEdit) PullEmbeddedFields();
  QELTextStreamList& fields = GetStreams();
  for (std::int32_t f = 0; f < fields.GetCount(); ++f) {
    auto* field = static_cast<LinkTextStream*>(fields.At(f));
    for (std::int32_t i = 0; i < field->GetCount(); ++i) {
      const auto* word = field->GetWord(i)->AsFrameTextWord();
      if (word == nullptr || !word->HasMark(FrameTextWord::kBlockStart)) continue;
      // A single-byte code is one byte: a zero high byte would end the message early.
      const int code = word->GetCode();
      std::string start;
      // A code of 0xA440 gives the two bytes A4 and 40; 0x41 gives the single byte 41.
      if (code > 0xFF) start += static_cast<char>(code >> 8);
      start += static_cast<char>(code & 0xFF);
      std::string message = "欄位名=[";
      message.append(field->GetName()).append("]  啟始字=[").append(start).append("]");
      WarningBox(message.c_str());
      return true;
    }
  }
  return false;
}

// --- embedded fields ----------------------------------------------------------------------

LinkTextStream* QELFileData::HostOf(LinkTextStream* field) {
  // Null means there is nothing to keep in step, which pull and push both treat as success. A
  // field that names itself as its source is also refused, since it would otherwise be copied into
  // itself.
  if (!hasTemplate || field == nullptr || !field->HasSourceName()) return nullptr;
  LinkTextStream* host = mainFields.Find(field->GetSourceName());
  return host != field ? host : nullptr;
}

// The host's run before the marker replaces the field's words, while the marker stays as the
// anchor for the next push. Spacings are copied even when the host has no marker. The result is
// true in every case, so it does not tell whether anything was copied.
bool QELFileData::PullEmbeddedStream(LinkTextStream* field) {
  LinkTextStream* host = HostOf(field);
  if (host == nullptr) return true;
  CopyFieldSpacings(*field, *host);
  const std::int32_t marker = FindMarker(*host, field->GetName());
  if (marker < 0) return true;
  const std::int32_t old = field->GetCount();
  const std::int32_t start = RunStart(*host, marker);
  if (start < marker) {
    SelectionKeeper keep(*host);
    host->Select(start, marker - 1, nullptr, 0, BaseTextStream::kAllVisible);
    std::int32_t last = 0;
    // The copy goes in before the old words, which go only once it is made: a field that
    // cannot take it keeps its text, and a later push cannot erase the host's.
    if (!field->InsertSelectionOf(0, host, true, last)) return true;
  }
  // The old words now follow the copy: with 5 old words and 3 copied, the count is 8 and 3 to 7
  // go. When the host's run was empty nothing was copied, so 0 to 4 go and the field ends up
  // empty.
  field->DeleteRange(field->GetCount() - old, field->GetCount() - 1);
  return true;
}

// Replaces the host's whole run with the field's words, so changes made in the host since the last
// pull are lost; pull before editing a field unless its text is to be replaced outright.
bool QELFileData::PushEmbeddedStream(LinkTextStream* field) {
  LinkTextStream* host = HostOf(field);
  if (host == nullptr) return true;
  CopyFieldSpacings(*host, *field);
  std::int32_t marker = FindMarker(*host, field->GetName());
  if (marker < 0) return true;
  const std::int32_t start = RunStart(*host, marker);
  host->DeleteRange(start, marker - 1);
  if (field->GetCount() == 0) return true;
  // Deleting the run moved the marker: with a run of 4 to 8 and the marker at 9, it now stands at
  // 4.
  marker = FindMarker(*host, field->GetName());
  SelectionKeeper keep(*field);
  field->Select(0, field->GetCount() - 1, nullptr, 0, BaseTextStream::kAllVisible);
  // The first word decides for the whole field: when it has no size of its own, all the words take
  // the marker's format before they are copied.
  if (field->GetWord(0)->GetSize() <= 0) GiveMarkerFormat(*field, *host->GetWord(marker));
  std::int32_t last = 0;
  return host->InsertSelectionOf(marker, field, true, last);
}

bool QELFileData::PullEmbeddedField(const char* name) {
  return PullEmbeddedStream(mainFields.Find(name));
}

bool QELFileData::PushEmbeddedField(const char* name) {
  return PushEmbeddedStream(mainFields.Find(name));
}

bool QELFileData::PullEmbeddedFields() {
  for (std::int32_t i = 0; i < mainFields.GetCount(); ++i)
    PullEmbeddedStream(static_cast<LinkTextStream*>(mainFields.At(i)));
  return true;
}

bool QELFileData::PushEmbeddedFields() {
  // The push stands to the left of the && so that it runs for the remaining fields even after one
  // has failed.
  bool all = true;
  for (std::int32_t i = 0; i < mainFields.GetCount(); ++i)
    all = PushEmbeddedStream(static_cast<LinkTextStream*>(mainFields.At(i))) && all;
  return all;
}
