// Merging a new-document template into a document: the template's page content, papers and
// host fields; and giving a document a template or papers.
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "docfile/FieldReference.h"
#include "docfile/FieldSpacings.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "text/FrameNameData.h"
#include "text/FrameTextWord.h"

namespace {

/// The last version whose templates hand their paragraph format to the fields they embed.
constexpr int kOldFormatVersion = 788;

/// The paragraph settings of a word.
struct ParagraphFormat {
  int lineOffset = 0;
  int lineAlign = FrameTextWord::kRagged;
  int smallAlign = FrameTextWord::kDefaultSmallAlign;
  int firstIndent = 0;
  int startIndent = 0;
  int endIndent = 0;
};

// A null word, or one that is not a FrameTextWord, yields the struct's defaults, so callers need
// no check of their own.
ParagraphFormat FormatOf(const BaseWord* word) {
  ParagraphFormat format;
  const auto* frameWord = dynamic_cast<const FrameTextWord*>(word);
  if (frameWord == nullptr) return format;
  format.lineOffset = frameWord->GetLineOffset();
  format.lineAlign = frameWord->GetLineAlign();
  format.smallAlign = frameWord->GetSmallAlign();
  format.firstIndent = frameWord->GetFirstIndent();
  format.startIndent = frameWord->GetStartIndent();
  format.endIndent = frameWord->GetEndIndent();
  return format;
}

/// The words first..last take the format.
void GiveWords(FrameText& text, const ParagraphFormat& format, std::int32_t first,
               std::int32_t last) {
  // GiveField passes last = GetCount() - 1, which is -1 for an empty field, so an empty field
  // returns here untouched.
  if (first > last) return;
  text.InvalidateFrom(first);
  for (std::int32_t i = first; i <= last; ++i) {
    auto* word = dynamic_cast<FrameTextWord*>(text.GetWord(i));
    if (word == nullptr) continue;
    word->SetLineOffset(format.lineOffset);
    word->SetLineAlign(format.lineAlign);
    word->SetSmallAlign(format.smallAlign);
    word->SetIndents(format.firstIndent, format.startIndent, format.endIndent);
  }
}

/// The whole field, its words and the words it will get, takes the format.
void GiveField(FrameText& field, const ParagraphFormat& format) {
  field.SetLineOffset(format.lineOffset);
  field.SetLineAlign(format.lineAlign);
  field.SetSmallAlign(format.smallAlign);
  field.SetFirstIndent(format.firstIndent);
  field.SetStartIndent(format.startIndent);
  field.SetEndIndent(format.endIndent);
  GiveWords(field, format, 0, field.GetCount() - 1);
}

/// The field's default character format becomes the word's; the single-byte font stays.
void GiveCharacterFormat(LinkTextStream& field, const BaseWord& word) {
  // Of the values fetched here just english goes back in; the others come from the word.
  int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t color = 0, back = 0;
  field.GetDefaultFormat(chinese, english, size, scale, style, direction, color, back);
  field.SetDefaultFormat(word.GetFont(), english, word.GetSize(), word.GetScale(), word.GetStyle(),
                         word.GetDirection(), word.GetColor());
}

/// "@" and a unique name that no field of the list bears.
std::string NewHostName(TextStreamList& fields) {
  char unique[UniqueNameSize] = {};
  if (MakeUniqueName(unique)) ReleaseUniqueName(unique);
  const std::string base = std::string("@") + unique;
  // If "@x" is taken, the loop tries "@x2", then "@x3", until Find returns null.
  std::string name = base;
  // Without a temporary directory the names repeat; a number keeps them apart.
  for (int n = 2; fields.Find(name.c_str()) != nullptr; ++n) name = base + std::to_string(n);
  return name;
}

/// The field names of the template that the document keeps unless forced or empty.
bool IsKindField(const char* name) {
  const std::string text = name;
  return text == "公文文別" || text == "公文性質";
}

// Null both for a word with another code and for a marker whose object is not a FrameNameData, so
// one test in the caller covers both.
const FrameNameData* MarkerEntry(const BaseWord* word) {
  if (word->GetCode() != BaseWord::kFrameName) return nullptr;
  return dynamic_cast<const FrameNameData*>(word->GetObject());
}

}  // namespace

// --- merging ---------------------------------------------------------------------------------

void QELFileData::MergeTemplate(const char* path) {
  // A template that cannot be opened leaves the document as it was. Once it is open, the clean-up
  // and paper steps below run even if reading or merging fails.
  File file(path);
  if (!file.Open("r")) return;
  const bool read = Read(file, false, false, true);
  static_cast<void>(file.Close());
  if (read) static_cast<void>(MergeTemplateFields());
  // MakeHost has by now moved the hosts into mainFields; what is freed here are the fields that
  // stayed behind, such as the kind fields and those without references.
  templateFields.DeleteAll();
  // Reset after MergeTemplateFields has consulted it, so that forcing applies to a single merge.
  forceTemplateFields = false;
  templateLayer.AfterLoad(fontTable.get());
  // The hosts take over their template fields' cells before the embedded fields are shown
  // in them: until then a host's source name is its old name, which may be a field's own.
  TakeTemplatePapers();
  static_cast<void>(PushEmbeddedFields());
}

bool QELFileData::MergeTemplateFields() {
  // The pointers are collected first because MakeHost takes fields out of templateFields, which
  // would break a walk with Next.
  std::vector<LinkTextStream*> fields;
  for (Object* o = templateFields.First(); o != nullptr; o = templateFields.Next(o))
    fields.push_back(static_cast<LinkTextStream*>(o));
  for (LinkTextStream* field : fields) {
    if (IsKindField(field->GetName())) {
      LinkTextStream* own = mainFields.Get(field->GetName());
      if (own == nullptr) return false;
      // Unless forced, a field with 3 words keeps them, and one with 0 words receives the
      // template's.
      if ((forceTemplateFields || own->GetCount() == 0) && !own->CopyFrom(*field)) return false;
      continue;
    }
    LinkTextStream* lastFormatted = nullptr;
    bool hasReferences = false;
    if (!MergeReferences(*field, lastFormatted, hasReferences)) return false;
    // A field without references goes with the template fields.
    if (hasReferences && !MakeHost(*field, lastFormatted)) return false;
  }
  return true;
}

// Renames the field to a fresh host name, keeping the old one as source name for
// TakeTemplatePapers, then turns each reference into a single marker word. For each target it
// settles which side's paragraph format wins. lastFormatted ends as the last target whose format
// went to the host, or stays null.
bool QELFileData::MergeReferences(LinkTextStream& field, LinkTextStream*& lastFormatted,
                                  bool& hasReferences) {
  const bool isNew = documentPath.empty();
  // Both versions must be old: 788 with 788 counts, 788 with 789 does not.
  const bool oldFormats =
      documentVersion <= kOldFormatVersion && templateVersion <= kOldFormatVersion;
  const std::string hostName = NewHostName(mainFields);
  const std::string oldName = field.GetName();
  field.SetName(hostName.c_str());
  field.SetSourceName(oldName.c_str());
  FieldReference reference;
  // With open at 4 and close at 9, the bracket at 4 becomes the marker, DeleteRange is called with
  // 5 and 10, and the search resumes at 5, just behind the marker.
  for (std::int32_t from = 0; FieldReference::Find(field, from, reference);
       from = reference.open + 1) {
    LinkTextStream* target = mainFields.Get(reference.name.c_str());
    if (target == nullptr) return false;
    BaseWord* bracket = field.GetWord(reference.open);
    const BaseWord* at = field.GetWord(reference.open + 1);
    GiveCharacterFormat(*target, *at);
    // The template's format wins between old versions, even over a field with text, and in a new
    // document for an empty field. In a saved document a field with text gives its format to the
    // host instead. In the remaining cases, such as a saved document with an empty field, neither
    // side changes its paragraph format.
    if (oldFormats || (isNew && target->GetCount() == 0)) {
      GiveField(*target, FormatOf(at));
      CopyFieldSpacings(*target, field);
    } else if (!isNew && target->GetCount() > 0) {
      // The sample is word 1, or word 0 when the field has a single word; the branch condition
      // guarantees at least one.
      const BaseWord* source = target->GetWord(target->GetCount() > 1 ? 1 : 0);
      GiveWords(field, FormatOf(source), field.ParagraphStart(reference.open),
                field.ParagraphEnd(reference.open));
      CopyFieldSpacings(field, *target);
      lastFormatted = target;
    }
    std::unique_ptr<FrameNameData> entry(
        new (std::nothrow) FrameNameData(bracket->GetFont(), reference.name.c_str()));
    if (entry == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    // Fetched before DeleteRange, because `at` is among the words it removes.
    const int font = at->GetFont();
    bracket->SetCode(BaseWord::kFrameName, std::move(entry));
    bracket->SetFont(font);
    field.DeleteRange(reference.open + 1, reference.close + 1);
    // The embedded field records its host's name here; DropTemplate clears it again when the hosts
    // go.
    target->SetSourceName(hostName.c_str());
    hasReferences = true;
  }
  return true;
}

// Moves the field from templateFields to mainFields, which then owns it. If Append fails the field
// is deleted here, so the caller must not use it after a false result.
bool QELFileData::MakeHost(LinkTextStream& field, LinkTextStream* lastFormatted) {
  if (lastFormatted != nullptr) CopyFieldSpacings(field, *lastFormatted);
  if (LinkTextStream* same = mainFields.Find(field.GetName())) mainFields.Delete(same);
  // Must precede Append: a field still in templateFields would be freed by the DeleteAll in
  // MergeTemplate.
  templateFields.Remove(&field);
  if (!mainFields.Append(&field)) {
    delete &field;
    return false;
  }
  // This flag is how TakeTemplatePapers and DropTemplate tell hosts from the document's own
  // fields.
  field.SetImported(true);
  for (std::int32_t i = 0; i < field.GetCount(); ++i) {
    if (auto* word = dynamic_cast<FrameTextWord*>(field.GetWord(i)))
      word->SetMark(FrameTextWord::kGenerated, true);
    const FrameNameData* entry = MarkerEntry(field.GetWord(i));
    if (entry == nullptr) continue;
    LinkTextStream* embedded = mainFields.Get(entry->GetName());
    if (embedded == nullptr) return false;
    // Gives the embedded fields one common set of spacings, that of the last field whose format
    // the host took.
    if (lastFormatted != nullptr) CopyFieldSpacings(*embedded, *lastFormatted);
  }
  return true;
}

void QELFileData::TakeTemplatePapers() {
  // A template's papers are named, not carried: the cells are there to rename only once
  // the forms are loaded, and loaded they stay for the binding.
  static_cast<void>(mainPapers.LoadAll(nullptr, "", ""));
  static_cast<void>(mainPapers.LoadPagePapers(nullptr, "", ""));
  // These three may be null, hence the check in the loop below.
  std::vector<QRNPaper*> papers = {mainPapers.GetDefaultPaper(), mainPapers.GetFirstPaper(),
                                   mainPapers.GetLastPaper()};
  for (QRNPaper* paper = mainPapers.FirstPagePaper(); paper != nullptr;
       paper = mainPapers.NextPagePaper())
    papers.push_back(paper);
  for (Object* o = mainFields.First(); o != nullptr; o = mainFields.Next(o)) {
    auto* host = static_cast<LinkTextStream*>(o);
    if (!host->IsImported() || !host->HasSourceName()) continue;
    for (QRNPaper* paper : papers) {
      // If template field "A" became host "@x", its source name is "A": the cells found under "A"
      // are renamed "@x", so the host flows into them.
      TextFrameList* cells =
          paper != nullptr ? paper->FindFrameList(host->GetSourceName()) : nullptr;
      if (cells != nullptr) cells->Rename(host->GetName());
    }
    // The old name has served its purpose once the cells are renamed; a later call then skips this
    // host.
    host->SetSourceName(nullptr);
  }
}

// --- assigning -------------------------------------------------------------------------------

void QELFileData::DropTemplate(bool useTemplate) {
  // Has to come first, while the hosts still exist; they are deleted below.
  PullEmbeddedFields();
  templateLayer.DeleteAll();
  // Hosts are listed during the walk and deleted after it, since deleting the current field would
  // leave Next without a valid starting point.
  std::vector<LinkTextStream*> hosts;
  for (Object* o = mainFields.First(); o != nullptr; o = mainFields.Next(o)) {
    auto* field = static_cast<LinkTextStream*>(o);
    field->SetSourceName(nullptr);
    if (field->IsImported()) hosts.push_back(field);
  }
  for (LinkTextStream* host : hosts) mainFields.Delete(host);
  hasTemplate = useTemplate;
  // With a template wanted, the embedded copy is kept, because TemplatePathFor prefers it to a
  // search.
  if (!useTemplate) ReleaseEmbeddedTemplate();
}

// Records the template name and empties the papers before choosing a path: the embedded copy
// first, then a file name in the first paper directory, or a search by title. An empty result
// means the title search or its path failed.
std::string QELFileData::TemplatePathFor(const char* name, bool byFileName) {
  templateName = Big5Cut(name, kTextSize - 1);
  static_cast<void>(mainPapers.AssignByName("", "", ""));
  // The template brings its own page papers; those of an earlier merge would pile up.
  mainPapers.ClearPagePapers();
  if (embeddedTemplate != nullptr) return embeddedTemplatePath;
  char path[PathSize] = {};
  if (byFileName) {
    char directory[PathSize] = {};
    FirstDirectory(mainPapers.GetPaperPath(), directory);
    return JoinPath(directory, templateName.c_str(), path) ? path : templateName;
  }
  char fileName[PathSize] = {};
  char directory[PathSize] = {};
  if (!FindDocumentByTitle(mainPapers.GetPaperPath(), "*.nod", templateName.c_str(), fileName,
                           directory) ||
      fileName[0] == '\0' || !JoinPath(directory, fileName, path))
    return {};
  return path;
}

// With a template, name is its title and the other two names are ignored. Nothing is returned; a
// failure shows up as a posted error.
void QELFileData::AssignPapers(bool useTemplate, const char* name, const char* continuation,
                               const char* last) {
  DropTemplate(useTemplate);
  if (!useTemplate) {
    static_cast<void>(mainPapers.AssignByName(name, continuation, last));
    return;
  }
  const bool fromCopy = embeddedTemplate != nullptr;
  const std::string path = TemplatePathFor(name, false);
  if (path.empty()) {
    char shown[PathSize] = {};
    const std::string where =
        JoinPath(mainPapers.GetPaperPath(), templateName.c_str(), shown) ? shown : templateName;
    PostErrorText(("無法開啟用紙：" + where).c_str());
    return;
  }
  // For the embedded copy, errors pending from before and errors raised by the merge are both
  // dropped.
  if (fromCopy) ClearError();
  MergeTemplate(path.c_str());
  if (fromCopy) ClearError();
}

// Differs from AssignPapers in taking file names and in reporting success.
bool QELFileData::AssignPapersAt(bool useTemplate, const char* name, const char* continuation,
                                 const char* last) {
  DropTemplate(useTemplate);
  if (!useTemplate) return mainPapers.AssignAt(name, continuation, last);
  const bool fromCopy = embeddedTemplate != nullptr;
  const std::string path = TemplatePathFor(name, true);
  // Older errors are cleared so that the result below reflects this merge alone.
  ClearError();
  MergeTemplate(path.c_str());
  if (fromCopy) ClearError();
  return !ShowError();
}
