/*
 * Reads, writes and edits the file of named frame styles. Write lays down a version, the local
 * font tables, four record versions, a count, the styles and a checksum, and Read takes them back
 * in that order, refusing data that does not add up. The static operations sit on top: each loads
 * a temporary list for a base directory and number, works on it, and StoreFrameStyle saves it
 * again. A style has to be loaded before it can be changed, because saving writes the whole list.
 */
#include "text/DefaultFrameStyleList.h"

#include <cstring>
#include <new>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/RunningSum.h"
#include "base/StringList.h"
#include "text/DefaultFrameStyle.h"
#include "text/StoredFontTables.h"
#include "text/TemplateFiles.h"
#include "text/TextReadContext.h"

namespace {

// The least a style record takes: its name and the frame's own settings.
constexpr std::int32_t kLeastStyleRecord = DefaultFrameStyle::kNameSize + FrameText::kFormatRecord;

// Posts the error and gives false, so that a failed check in Read can report and leave in one
// statement.
bool Damaged() {
  PostError(ERR_BAD_DATA, DefaultFrameStyleList::kFileTypeName);
  return false;
}

}  // namespace

DefaultFrameStyleList::DefaultFrameStyleList() : DoubleLinkList(true) {}

// The names are compared byte by byte, so case counts; of two styles with the same name the
// earlier is found.
DefaultFrameStyle* DefaultFrameStyleList::Find(const char* name) {
  if (name == nullptr) return nullptr;
  for (Object* object = First(); object != nullptr; object = Next(object)) {
    auto* style = static_cast<DefaultFrameStyle*>(object);
    if (std::strcmp(style->GetName(), name) == 0) return style;
  }
  return nullptr;
}

bool DefaultFrameStyleList::Write(BaseFileIO& stream) const {
  // A fresh context supplies the four record versions; Read puts the stored ones into its own
  // context before it reads a style.
  const TextReadContext versions;
  if (!stream.WriteShort(kVersion) || !StoredFontTables::WriteLocal(stream) ||
      !stream.WriteShort(static_cast<std::int16_t>(versions.textVersion)) ||
      !stream.WriteShort(static_cast<std::int16_t>(versions.imageVersion)) ||
      !stream.WriteShort(static_cast<std::int16_t>(versions.graphVersion)) ||
      !stream.WriteShort(static_cast<std::int16_t>(versions.oleVersion)) ||
      !stream.WriteLong(GetCount()))
    return false;
  // The sum starts at 0 and grows only inside WriteFormat, so the version, font tables and count
  // are not covered by it.
  std::int32_t checksum = 0;
  for (ListNode* node = GetHead(); node != nullptr; node = node->next) {
    if (!static_cast<const DefaultFrameStyle*>(node->object)->WriteFormat(stream, checksum))
      return false;
  }
  return stream.WriteLong(checksum);
}

bool DefaultFrameStyleList::Save(const char* path) {
  return WriteTemplateFile(path, [this](BaseFileIO& stream) { return Write(stream); });
}

bool DefaultFrameStyleList::Read(BaseFileIO& stream) {
  DeleteAll();
  StoredFontTables fonts;
  if (stream.GetRemaining() < 2) return Damaged();
  static_cast<void>(stream.ReadShort());  // the version: every one reads alike
  // The 12 bytes are the four 2-byte versions and the 4-byte count read below.
  if (!fonts.Read(stream) || stream.GetRemaining() < 12) return Damaged();
  TextReadContext context;
  context.textVersion = stream.ReadShort();
  context.imageVersion = stream.ReadShort();
  context.graphVersion = stream.ReadShort();
  context.oleVersion = stream.ReadShort();
  context.paste = true;
  // The styles hold font numbers of the stored tables, so the context must know those tables
  // before the first ReadFormat.
  fonts.SetInto(context);
  const std::int32_t count = stream.ReadLong();
  // A style takes at least 80 + 29 = 109 bytes, so with 1000 bytes left a count above 9 is refused
  // before anything is allocated. Dividing also avoids the overflow that multiplying a wild count
  // could cause.
  if (count < 0 || count > stream.GetRemaining() / kLeastStyleRecord) return Damaged();
  std::int32_t checksum = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    auto* style = new (std::nothrow) DefaultFrameStyle;
    if (style == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    // The style joins the list before it is read, so a failed read needs no delete here; only a
    // refused style is still this function's to delete.
    if (!Append(style)) {
      delete style;
      return false;
    }
    if (!style->ReadFormat(stream, checksum, context)) return false;
  }
  if (stream.GetRemaining() < 4 || stream.ReadLong() != checksum) return Damaged();
  return true;
}

bool DefaultFrameStyleList::Load(const char* path) {
  // Emptied before the file is opened, so that a file that cannot be opened leaves no old styles
  // behind.
  DeleteAll();
  return ReadTemplateFile(path, [this](BaseFileIO& stream) { return Read(stream); });
}

bool DefaultFrameStyleList::LoadForDocType(const char* base, DefaultFrameStyleList& list, int n) {
  return LoadTemplateList(base, n, kFileName, list,
                          [&list](const char* path) { return list.Load(path); });
}

bool DefaultFrameStyleList::SaveForDocType(const char* base, DefaultFrameStyleList& list, int n) {
  return ReplaceTemplateFile(base, n, kFileName, kTemporaryName,
                             [&list](const char* path) { return list.Save(path); });
}

bool DefaultFrameStyleList::StoreFrameStyle(const char* base, const char* styleName,
                                            const FrameText* text, int n) {
  if (text == nullptr || styleName == nullptr || *styleName == '\0') return false;
  DefaultFrameStyleList list;
  // Going on after a failed load would replace the stored styles with a list holding just this
  // one.
  if (!LoadForDocType(base, list, n)) return false;
  DefaultFrameStyle* style = list.Find(styleName);
  if (style == nullptr) {
    style = new (std::nothrow) DefaultFrameStyle(styleName);
    // Deleting null does nothing, so one branch serves both a failed allocation and a failed
    // append.
    if (style == nullptr || !list.Append(style)) {
      delete style;
      PostError(ERR_NO_MEMORY);
      return false;
    }
  }
  // A style that was found keeps its name and its place in the list and takes the new settings;
  // what CopyFormat leaves alone, such as the widow and digit flags, stays as stored.
  style->CopyFormat(text);
  return SaveForDocType(base, list, n);
}

bool DefaultFrameStyleList::GetStyleNames(const char* base, StringList& names, int n) {
  // Emptied first, so a failed load gives no names; a failed Add leaves those added before it.
  names.DeleteAll();
  DefaultFrameStyleList list;
  if (!LoadForDocType(base, list, n)) return false;
  for (Object* object = list.First(); object != nullptr; object = list.Next(object)) {
    if (!names.Add(static_cast<DefaultFrameStyle*>(object)->GetName())) return false;
  }
  return true;
}
