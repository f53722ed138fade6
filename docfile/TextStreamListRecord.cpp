// The binary field list: the count, the field records, and a running sum over the records
// (the count is outside it, and so are the names inside each record).
#include <cstring>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/LinkTextStream.h"
#include "docfile/TextStreamList.h"
#include "text/BaseTextStream.h"
#include "text/TextReadContext.h"

namespace {

/// The fewest bytes a field record takes: the two names and the word count.
constexpr std::int32_t kSmallestRecord = 2 * 80 + 4;

bool IsKeyField(const LinkTextStream& field) {
  return field.IsBound() || field.HasSourceName() ||
         std::strcmp(field.GetName(), "公文文別") == 0 ||
         std::strcmp(field.GetName(), "公文性質") == 0;
}

}  // namespace

bool TextStreamList::WriteSelected(BaseFileIO& stream, bool keyOnly) {
  const auto selected = [keyOnly](const LinkTextStream& field) {
    return !field.IsImported() && field.GetCount() > 0 && (!keyOnly || IsKeyField(field));
  };
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < GetCount(); ++i)
    if (selected(*FieldAt(i))) ++n;
  if (!stream.WriteLong(n)) return false;
  std::int32_t checksum = 0;
  for (std::int32_t i = 0; i < GetCount(); ++i)
    if (selected(*FieldAt(i)) && !FieldAt(i)->WriteFormat(stream, checksum)) return false;
  return stream.WriteLong(checksum);
}

bool TextStreamList::Write(BaseFileIO& stream) { return WriteSelected(stream, false); }

bool TextStreamList::WriteKeyFields(BaseFileIO& stream) { return WriteSelected(stream, true); }

bool TextStreamList::Read(BaseFileIO& stream, int chineseFontCount,
                          const std::uint32_t* chineseFontMap, int englishFontCount,
                          const std::uint32_t* englishFontMap, int textVersion, int imageVersion,
                          int graphVersion, int oleVersion, bool pasteFlag) {
  TextReadContext context;
  context.textVersion = textVersion;
  context.imageVersion = imageVersion;
  context.graphVersion = graphVersion;
  context.oleVersion = oleVersion;
  context.chineseFontCount = chineseFontCount;
  context.chineseFontMap = chineseFontMap;
  context.englishFontCount = englishFontCount;
  context.englishFontMap = englishFontMap;
  context.paste = pasteFlag;
  // A stored count is believed only as far as the stream can hold its records.
  if (stream.GetRemaining() < 4) {
    PostError(ERR_READ);
    return false;
  }
  const std::int32_t n = stream.ReadLong();
  if (n < 0 || n > (stream.GetRemaining() - 4) / kSmallestRecord) {
    PostError(ERR_READ);
    return false;
  }
  std::int32_t checksum = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    LinkTextStream* field = NewStream("", GetPaperList());
    if (field == nullptr) return false;
    if (!Append(field)) {
      delete field;
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (!field->ReadFormat(stream, checksum, context)) {
      Delete(field);  // a record cut short leaves no half-read field behind
      return false;
    }
  }
  if (stream.GetRemaining() < 4) {
    PostError(ERR_READ);
    return false;
  }
  const std::int32_t stored = stream.ReadLong();
  if (textVersion > TextReadContext::kOldestTextVersion && stored != checksum) {
    PostError(ERR_CHECKSUM, BaseTextStream::GetTypeName());
    return false;
  }
  return true;
}
