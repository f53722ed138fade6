// The papers of a list located, loaded and walked: the default paper, the page papers with
// their entries and labels, their changes on disk, and the form of a page drawn.
#include <string>

#include "base/Error.h"
#include "docfile/PaperLabels.h"
#include "docfile/QRNPaper.h"
#include "docfile/QRNPaperList.h"

// The default paper keeps its object and path and loses only its loaded content, so a later
// LoadDefault can load the same file again. The page papers are removed altogether.
void QRNPaperList::Clear() {
  if (defaultPaper != nullptr) defaultPaper->Unload();
  ClearPagePapers();
}

// Both strings are emptied first, so a list without a default paper gives two empty strings and
// not the caller's old text.
void QRNPaperList::GetDefaultFileNames(std::string& directory, std::string& fileName) const {
  directory.clear();
  fileName.clear();
  if (defaultPaper != nullptr) defaultPaper->GetFileNames(directory, fileName);
}

// True means the paper's path changed, not that a file was found. False covers a failed
// allocation, but also a lookup that ends at the path already held, so it is no sure sign of an
// error.
bool QRNPaperList::SetDefaultByName(const char* directories, const char* name) {
  QRNPaper* paper = MakeDefaultPaper();
  return paper != nullptr && paper->SetFileByName(directories, name);
}

// Unlike SetDefaultByName this runs no title search: the name is joined to the first directory of
// the list, and nothing here checks that the file exists.
bool QRNPaperList::SetDefaultFile(const char* directories, const char* fileName) {
  QRNPaper* paper = MakeDefaultPaper();
  return paper != nullptr && paper->SetFile(directories, fileName);
}

bool QRNPaperList::LoadDefault(platform::TWindow* parent, const char* userCode,
                               const char* userName) {
  return LoadDefaultBy(&QRNPaper::Load, parent, userCode, userName);
}

bool QRNPaperList::ReloadDefault(platform::TWindow* parent, const char* userCode,
                                 const char* userName) {
  return LoadDefaultBy(&QRNPaper::Reload, parent, userCode, userName);
}

bool QRNPaperList::LoadPagePapers(platform::TWindow* parent, const char* userCode,
                                  const char* userName) {
  return LoadPagePapersBy(&QRNPaper::Load, parent, userCode, userName);
}

bool QRNPaperList::ReloadPagePapers(platform::TWindow* parent, const char* userCode,
                                    const char* userName) {
  return LoadPagePapersBy(&QRNPaper::Reload, parent, userCode, userName);
}

// Load and Reload share one signature, so the step comes in as a member pointer. The final true
// demands named fields: a default paper file without any fails to load, while page papers, loaded
// with false, may have none.
bool QRNPaperList::LoadDefaultBy(LoadStep step, platform::TWindow* parent, const char* userCode,
                                 const char* userName) {
  QRNPaper* paper = MakeDefaultPaper();
  return paper != nullptr && (paper->*step)(parent, userCode, userName, true);
}

bool QRNPaperList::LoadPagePapersBy(LoadStep step, platform::TWindow* parent, const char* userCode,
                                    const char* userName) {
  // Stops at the first paper that fails; those before it stay loaded, and a second Load passes
  // over them at once. An empty list succeeds. The loop moves the shared cursor, so a step must
  // not walk this list itself.
  for (QRNPaper* paper = FirstPagePaper(); paper != nullptr; paper = NextPagePaper())
    if (!(paper->*step)(parent, userCode, userName, false)) return false;
  return true;
}

namespace {

// On null the outputs keep their old values, so callers must test the result first. The file name
// is the paper's name, which can be a title if the paper was set by name; the directory comes from
// the path found.
bool EntryOf(const QRNPaper* paper, int& page, std::string& directory, std::string& fileName) {
  if (paper == nullptr) return false;
  page = paper->GetPageNumber();
  paper->GetFileNames(directory, fileName);
  return true;
}

bool LabelOf(const QRNPaper* paper, std::string& text) {
  if (paper == nullptr) return false;
  text = InsertedPaperLabel(paper->GetPageNumber(), paper->GetName());
  return true;
}

}  // namespace

// Starts the walk that NextPageEntry continues. Entries, labels, loading and AnyPaperChanged all
// move the same cursor, so one walk has to end before another begins.
bool QRNPaperList::FirstPageEntry(int& page, std::string& directory, std::string& fileName) {
  return EntryOf(FirstPagePaper(), page, directory, fileName);
}

bool QRNPaperList::NextPageEntry(int& page, std::string& directory, std::string& fileName) {
  return EntryOf(NextPagePaper(), page, directory, fileName);
}

bool QRNPaperList::FirstPageLabel(std::string& text) { return LabelOf(FirstPagePaper(), text); }

bool QRNPaperList::NextPageLabel(std::string& text) { return LabelOf(NextPagePaper(), text); }

void QRNPaperList::DrawPageForm(GDI& gdi, int page, int dx, int dy) {
  if (QRNPaper* paper = PaperOfPage(page)) paper->DrawPaper(gdi, dx, dy);
}

// Papers that are embedded, not loaded or without a path never count as changed. The search ends
// at the first change and leaves the cursor there, so a walk under way is lost.
bool QRNPaperList::AnyPaperChanged() {
  if (defaultPaper != nullptr && defaultPaper->ChangedOnDisk()) return true;
  for (QRNPaper* paper = FirstPagePaper(); paper != nullptr; paper = NextPagePaper())
    if (paper->ChangedOnDisk()) return true;
  return false;
}

// The walk over the page papers, in the order they were added.

void QRNPaperList::ClearPagePapers() {
  // The cursor may point at a paper that is deleted here, so it is reset too; NextPagePaper then
  // gives null until a new walk starts.
  pagePapers.DeleteAll();
  pageCount = 0;
  cursor = nullptr;
}

QRNPaper* QRNPaperList::FirstPagePaper() {
  cursor = pagePapers.First();
  return static_cast<QRNPaper*>(cursor);
}

QRNPaper* QRNPaperList::NextPagePaper() {
  // At the end the cursor becomes null and stays so: further calls keep giving null and do not
  // wrap round to the first paper.
  if (cursor != nullptr) cursor = pagePapers.Next(cursor);
  return static_cast<QRNPaper*>(cursor);
}
