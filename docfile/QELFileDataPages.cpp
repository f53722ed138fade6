// The document's papers and pages: loading the papers and binding the fields to their cells,
// counting pages and sheets, drawing a page, the field beside a field's cell, and the lists
// of fields that outside callers and the HTML export take.
#include <array>
#include <cstring>
#include <new>
#include <string>

#include "base/Error.h"
#include "content/DocData.h"
#include "content/SplitNameNumber.h"
#include "content/TableFrame.h"
#include "docfile/FieldReference.h"
#include "docfile/FrameListFile.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "render/GDI.h"
#include "text/BaseWord.h"

namespace {

/// The names whose fields print as barcodes and so have no text for the HTML export.
bool IsBarcodeFieldName(const char* name) {
  static const char* const kNames[] = {"39碼",       "EAN-13碼",  "EAN-8碼", "UPC-A碼", "UPC-E碼",
                                       "交錯式25碼", "CODABAR碼", "NW-7碼",  "128碼"};
  for (const char* barcode : kNames)
    if (std::strcmp(barcode, name) == 0) return true;
  return false;
}

/// Adds the text unless the list holds it already.
bool AddOnce(StringList& names, const char* name) {
  return names.IndexOf(name) >= 0 || names.Add(name);
}

/// Adds the name of every field referenced in the field's text as "[＠name＠]", each once.
bool AddReferencedNames(LinkTextStream& field, StringList& names) {
  FieldReference reference;
  for (std::int32_t from = 0; FieldReference::Find(field, from, reference);
       from = reference.close + 2)
    if (!AddOnce(names, reference.name.c_str())) return false;
  return true;
}

/// The names of the embedded fields (those with a source name) not listed yet.
bool AddEmbeddedNames(TextStreamList& fields, StringList& names) {
  for (Object* o = fields.First(); o != nullptr; o = fields.Next(o)) {
    auto* field = static_cast<LinkTextStream*>(o);
    if (field->HasSourceName() && !AddOnce(names, field->GetName())) return false;
  }
  return true;
}

/// The first paper, then the continuation and the last paper where they are in use (null
/// where not).
std::array<QRNPaper*, 3> InUse(QELPaperList& papers) {
  return {papers.GetFirstPaper(), papers.HasContinuation() ? papers.GetDefaultPaper() : nullptr,
          papers.HasLastPaper() ? papers.GetLastPaper() : nullptr};
}

}  // namespace

bool QELFileData::LoadPapers(platform::TWindow* parent, const char* userCode,
                             const char* userName) {
  if (backgroundEdit) return true;
  // A document that holds a copy of its template takes its papers and hosts from it anew
  // when a window asks; whatever that merge cannot have, the document opens.
  const bool remerge = embeddedTemplate != nullptr && parent != nullptr;
  if (remerge) AssignPapers(true, templateName.c_str(), "", "");
  bool loaded = mainPapers.LoadAll(parent, userCode, userName);
  // The fields are bound to every paper that did load, so that a paper that cannot be had
  // leaves only its own cells without their fields.
  for (QRNPaper* paper : InUse(mainPapers))
    if (paper != nullptr && paper->IsLoaded() && !mainFields.BindFields(paper)) loaded = false;
  if (!remerge) return loaded;
  ClearError();
  return true;
}

bool QELFileData::ReloadPapers(platform::TWindow* parent, const char* userCode,
                               const char* userName) {
  if (backgroundEdit) return true;
  // A template's papers are reloaded by merging the template again: reloaded from their
  // files, they would lose the hosts' names on their cells.
  if (hasTemplate) {
    AssignPapers(true, templateName.c_str(), "", "");
    ClearError();
    static_cast<void>(LoadPapers(nullptr, userCode, userName));
    ClearError();
    return true;
  }
  return mainPapers.ReloadAll(parent, userCode, userName) && LoadPapers(parent, userCode, userName);
}

bool QELFileData::LoadPagePapers(platform::TWindow* parent, const char* userCode,
                                 const char* userName) {
  if (backgroundEdit) return true;
  bool loaded = mainPapers.LoadPagePapers(parent, userCode, userName);
  for (QRNPaper* paper = mainPapers.FirstPagePaper(); paper != nullptr;
       paper = mainPapers.NextPagePaper())
    if (paper->IsLoaded() && !mainFields.BindFields(paper)) loaded = false;
  return loaded;
}

bool QELFileData::ReloadPagePapers(platform::TWindow* parent, const char* userCode,
                                   const char* userName) {
  if (backgroundEdit) return true;
  return mainPapers.ReloadPagePapers(parent, userCode, userName) &&
         LoadPagePapers(parent, userCode, userName);
}

void QELFileData::RebindPapers() {
  if (backgroundEdit) return;
  const bool pending = HasError();
  mainFields.ClearBound();
  // A paper that cannot be loaded leaves its fields unbound; the document still opens.
  static_cast<void>(LoadPapers(nullptr, "", ""));
  static_cast<void>(LoadPagePapers(nullptr, "", ""));
  if (!pending) ClearError();
}

bool QELFileData::GetPaperNames(std::string& first, std::string& continuation, std::string& last) {
  continuation.clear();
  last.clear();
  if (hasTemplate) {
    first = templateName;
    return true;
  }
  mainPapers.GetPaperNames(first, continuation, last);
  return false;
}

void QELFileData::ClearPagePapers() { mainPapers.ClearPagePapers(); }

bool QELFileData::AddPagePaper(int page, const char* paperName) {
  return mainPapers.AddPagePaper(page, mainPapers.GetPaperPath(), paperName);
}

bool QELFileData::FirstPagePaperEntry(int& page, std::string& fileName) {
  std::string directory;
  return mainPapers.FirstPageEntry(page, directory, fileName);
}

bool QELFileData::NextPagePaperEntry(int& page, std::string& fileName) {
  std::string directory;
  return mainPapers.NextPageEntry(page, directory, fileName);
}

QRNPaper* QELFileData::GetPaperOfPage(int page) { return GetPapers().PaperOfPage(page); }

const char* QELFileData::GetFirstFieldOfPage(int page) {
  QRNPaper* paper = GetPaperOfPage(page);
  return paper != nullptr ? paper->FirstFieldName() : nullptr;
}

const char* QELFileData::GetNextFieldOfPage(int page) {
  QRNPaper* paper = GetPaperOfPage(page);
  return paper != nullptr ? paper->NextFieldName() : nullptr;
}

int QELFileData::CountPages() { return GetStreams().GetPageCount(); }

int QELFileData::CountSheets(int pages) {
  int sheets = 0;
  for (int page = 1; page <= pages; ++page) {
    QRNPaper* paper = GetPaperOfPage(page);
    sheets += paper != nullptr ? paper->GetSheetCount() : 1;
  }
  return sheets;
}

void QELFileData::RelayoutFields() { GetStreams().RelayoutAll(fontTable.get()); }

DocData* QELFileData::GetPageGraphics(int page) {
  return backgroundEdit ? nullptr : documentLayer.Find(page);
}

DocData* QELFileData::GetOrAddPageGraphics(int page) {
  return backgroundEdit ? nullptr : documentLayer.Get(page);
}

void QELFileData::DrawPage(GDI& gdi, int page, bool withPaper, int dx, int dy) {
  if (backgroundEdit) {
    backgroundFields.DrawPage(gdi, page, dx, dy);
    return;
  }
  if (QRNPaper* paper = withPaper ? mainPapers.PaperOfPage(page) : nullptr)
    paper->DrawPaper(gdi, dx, dy);
  if (DocData* layer = templateLayer.Find(page)) layer->Draw(gdi, dx, dy);
  if (DocData* layer = documentLayer.Find(page)) layer->Draw(gdi, dx, dy);
  mainFields.DrawPage(gdi, page, dx, dy);
}

void QELFileData::DrawGraphicLayers(int page, GDI& gdi, int dx, int dy) {
  for (DocDataList* layers : {&templateLayer, &documentLayer})
    if (DocData* layer = layers->Find(page)) layer->DrawObjects(gdi, dx, dy);
}

void QELFileData::DrawGraphicLayersTop(int page, GDI& gdi, int dx, int dy) {
  for (DocDataList* layers : {&templateLayer, &documentLayer})
    if (DocData* layer = layers->Find(page)) layer->DrawTablesAndGraphics(gdi, dx, dy);
}

void QELFileData::ReleasePageImages(int keep, bool writeFirst) {
  templateLayer.ReleaseBitmapsExcept(writeFirst, keep);
  documentLayer.ReleaseBitmapsExcept(writeFirst, keep);
  mainFields.ReleaseBitmaps(writeFirst);
  backgroundFields.ReleaseBitmaps(writeFirst);
}

bool QELFileData::CopyContent(QELFileData& source, FontData* fonts) {
  if (&source == this) return true;
  const bool copied = mainFields.CopyFrom(source.GetStreams()) &&
                      documentLayer.CopyFrom(source.documentLayer, fonts);
  // The copies come with the source's paper list; they flow through this document's papers.
  mainFields.SetPaperList(&mainPapers);
  if (copied) return true;
  mainFields.DeleteAll();
  documentLayer.DeleteAll();
  return false;
}

const char* QELFileData::AdjacentField(const char* fieldName, int page, std::int32_t index,
                                       KeyCode direction) {
  TextStreamList& fields = GetStreams();
  LinkTextStream* field = fields.Find(fieldName);
  if (field == nullptr) return nullptr;
  int wordPage = 0, frame = 0;
  field->FrameOfIndex(index, wordPage, frame);
  // Frames count from 1.
  if (wordPage != page || frame < 1) frame = 1;
  QRNPaper* paper = GetPaperOfPage(page);
  TextFrameList* cells = paper != nullptr ? paper->FindFrameList(fieldName) : nullptr;
  auto* cell = cells != nullptr ? static_cast<TableFrame*>(cells->At(frame - 1)) : nullptr;
  while (cell != nullptr) {
    cell = paper->GetTables().FindAdjacentCell(cell, direction, false);
    if (cell == nullptr) break;
    std::string name;
    int number = 0;
    SplitNameNumber(cell->GetName(), name, number);
    if (name.empty() || name == fieldName) continue;
    if (LinkTextStream* found = fields.Find(name.c_str())) return found->GetName();
  }
  return nullptr;
}

bool QELFileData::CollectPageFields(int page, StringList& names) {
  if (QRNPaper* paper = mainPapers.PaperOfPage(page)) {
    for (const char* name = paper->FirstFieldName(); name != nullptr;
         name = paper->NextFieldName()) {
      LinkTextStream* field = mainFields.Find(name);
      if (field != nullptr && !field->IsImported() && !names.Add(name)) return false;
    }
  }
  return AddEmbeddedNames(mainFields, names);
}

bool QELFileData::WriteFrameListFile(const char* path, const char* documentPath) {
  // Whether a field is empty may have changed inside its host.
  PullEmbeddedFields();
  StringList names;
  if (QRNPaper* paper = mainPapers.PaperOfPage(1)) {
    for (const char* name = paper->FirstFieldName(); name != nullptr;
         name = paper->NextFieldName()) {
      LinkTextStream* field = mainFields.Find(name);
      if (field == nullptr || field->IsImported()) continue;
      if (!(field->GetCount() == 0 ? AddOnce(names, name) : AddReferencedNames(*field, names)))
        return false;
    }
  }
  if (!AddEmbeddedNames(mainFields, names)) return false;
  return ::WriteFrameListFile(path, documentPath, name.c_str(), names);
}

bool QELFileData::CollectPageContent(int page, DocData& content, LinkList& words) {
  if (page < 1 || page > CountPages()) return false;
  if (QRNPaper* paper = mainPapers.PaperOfPage(page);
      paper != nullptr && !content.CopyFrom(*paper, fontTable.get()))
    return false;
  for (Object* o = mainFields.First(); o != nullptr; o = mainFields.Next(o)) {
    auto* field = static_cast<LinkTextStream*>(o);
    if (field->HasSourceName() || IsBarcodeFieldName(field->GetName())) continue;
    std::int32_t first = 0, last = -1;
    field->GetPageRange(page, first, last);
    for (std::int32_t i = first; i <= last; ++i) {
      BaseWord* copy = field->NewWordCopy(*field->GetWord(i));
      if (copy == nullptr || !words.Append(copy)) {
        delete copy;
        PostError(ERR_NO_MEMORY);
        return false;
      }
    }
  }
  return true;
}
