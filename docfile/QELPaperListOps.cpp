// The document's papers assigned by title or file name, loaded together, checked for changes
// on disk, and the background-edit paper.
#include <new>
#include <string>

#include "base/Error.h"
#include "base/PathName.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"

void QELPaperList::Clear() {
  QRNPaperList::Clear();
  // Both papers are unloaded but not deleted, so pointers handed out by GetFirstPaper and
  // GetLastPaper stay valid; the mode and the paper path are kept as well.
  if (firstPaper != nullptr) firstPaper->Unload();
  if (lastPaper != nullptr) lastPaper->Unload();
  hasContinuation = hasLastPaper = false;
}

bool QELPaperList::AssignByName(const char* first, const char* continuation, const char* last) {
  return Assign(&QRNPaper::SetFileByName, first, continuation, last);
}

bool QELPaperList::AssignAt(const char* first, const char* continuation, const char* last) {
  return Assign(&QRNPaper::SetFile, first, continuation, last);
}

bool QELPaperList::Assign(Locate locate, const char* first, const char* continuation,
                          const char* last) {
  // Reset before anything can fail, so a false return leaves neither a continuation nor a last
  // paper in use.
  hasContinuation = hasLastPaper = false;
  QRNPaper* middle = MakeDefaultPaper();
  if (!EnsurePapers() || middle == nullptr) return false;
  QRNPaper* firstOne = firstPaper.get();
  QRNPaper* lastOne = lastPaper.get();
  const char* path = paperPath.c_str();
  auto given = [](const char* name) { return name != nullptr && *name != '\0'; };
  (firstOne->*locate)(path, first);
  if (!given(first)) {
    middle->SetFileByName(path, "");
    lastOne->SetFileByName(path, "");
    return true;
  }
  (middle->*locate)(path, continuation);
  // An empty name ends the chain: with first "A", an empty continuation and last "C", the last
  // paper is emptied and hasLastPaper stays false although "C" was given.
  if (!given(continuation)) {
    lastOne->SetFileByName(path, "");
    return true;
  }
  hasContinuation = true;
  (lastOne->*locate)(path, last);
  hasLastPaper = given(last);
  return true;
}

// The names come from the papers themselves, whatever the two flags say about their use.
void QELPaperList::GetPaperNames(std::string& first, std::string& continuation,
                                 std::string& last) const {
  first = firstPaper != nullptr ? firstPaper->GetName() : "";
  continuation = GetDefaultPaper() != nullptr ? GetDefaultPaper()->GetName() : "";
  last = lastPaper != nullptr ? lastPaper->GetName() : "";
}

bool QELPaperList::LoadAll(platform::TWindow* parent, const char* userCode, const char* userName) {
  return LoadEach(&QRNPaper::Load, parent, userCode, userName);
}

bool QELPaperList::ReloadAll(platform::TWindow* parent, const char* userCode,
                             const char* userName) {
  return LoadEach(&QRNPaper::Reload, parent, userCode, userName);
}

bool QELPaperList::LoadEach(LoadStep step, platform::TWindow* parent, const char* userCode,
                            const char* userName) {
  // EnsurePapers has to run first, because the step is then called on firstPaper and lastPaper
  // with no further null test.
  if (!EnsurePapers() || !(firstPaper.get()->*step)(parent, userCode, userName, true)) return false;
  if (hasContinuation && !LoadDefaultBy(step, parent, userCode, userName)) return false;
  return !hasLastPaper || (lastPaper.get()->*step)(parent, userCode, userName, true);
}

int QELPaperList::PageCountHint() const {
  const int count = GetPageCount();
  // With a continuation paper a count of 0 or 1 gives 2 and 5 stays 5.
  return hasContinuation && count < 2 ? 2 : count;
}

// The last paper is asked even when hasLastPaper is off; the first change found ends the search.
bool QELPaperList::AnyPaperChanged() {
  if (firstPaper != nullptr && firstPaper->ChangedOnDisk()) return true;
  if (lastPaper != nullptr && lastPaper->ChangedOnDisk()) return true;
  return QRNPaperList::AnyPaperChanged();
}

bool QELPaperList::IsBackgroundPaperSet() {
  // Asking may create the first and last papers, since EnsurePapers makes the missing ones.
  return EnsurePapers() && firstPaper->MakeBackgroundEditPaper();
}
