/*
 * Builds a document from a merge file in one of two ways. MergeDataFile picks the way by kind and
 * turns a failure that posted no error of its own into ERR_BAD_FORMAT. A list file first sets the
 * three papers, since the frames on each page's paper decide which page and frame a record goes
 * to; its values are then appended field by field. An award file has its header lines put into
 * named fields and its persons composed into one body text. Both ways add text only at a field's
 * end, so the order of calls is the order of the text.
 */
#include "preview/DataMerge.h"

#include <algorithm>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/StringList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "preview/MergeFiles.h"
#include "text/BaseWord.h"

namespace qelview {
namespace {

constexpr char kBodyField[] = "本文";

bool MergeFileLinesOf(const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  // An empty file still succeeds with no lines here; the readers then refuse it for its missing
  // header.
  if (path.empty() || !ReadFileContents(path.c_str(), text)) return false;
  lines = MergeFileLines(text);
  return true;
}

void AppendToField(LinkTextStream& field, const std::string& text) {
  static_cast<void>(field.InsertText(text.c_str(), field.GetCount(), false, field.GetDirection(), 0,
                                     0, BaseWord::kNoShadeColor));
}

// The papers of the list file, each a form file in its directory: the first one's directory
// is the paper directory the three are found in.
bool AssignListPapers(QELFileData& document, const ListFile& list) {
  char directory[PathSize] = {};
  DepartPathFilename(list.papers[0].c_str(), directory, nullptr);
  document.SetPaperPath(directory);
  std::string names[3];
  // Only the file names are passed on, so the directories of the second and third paper lines have
  // no effect.
  for (int i = 0; i < 3; ++i) names[i] = PathFileName(list.papers[static_cast<std::size_t>(i)]);
  if (!document.AssignPapersAt(false, names[0].c_str(), names[1].c_str(), names[2].c_str()))
    return false;
  return document.ReloadPapers(nullptr, "", "");
}

bool MergeAwardFile(QELFileData& document, const std::string& path, bool proposal) {
  std::vector<std::string> lines;
  AwardFile award;
  if (!MergeFileLinesOf(path, lines) || !ReadAwardFile(lines, proposal, award)) return false;
  // The document has no template: its papers are those of the request's paper file, which
  // are given after the merge, so the fields written here are made when missing.
  document.AssignPapers(true, "", "", "");
  // Errors from assigning and reloading the empty papers are dropped, or a leftover one would keep
  // MergeDataFile from posting ERR_BAD_FORMAT for a later failure.
  ClearError();
  static_cast<void>(document.ReloadPapers(nullptr, "", ""));
  ClearError();
  for (const auto& [name, text] : award.fields) {
    if (text.empty()) continue;
    // A header field the document does not give is skipped, while a missing body below fails the
    // merge.
    if (LinkTextStream* field = document.GetField(name.c_str())) AppendToField(*field, text);
  }
  LinkTextStream* body = document.GetField(kBodyField);
  if (body == nullptr) return false;
  AppendToField(*body, ComposeAwardBody(award, proposal));
  return true;
}

}  // namespace

bool MergeDataFile(QELFileData& document, const std::string& path, int kind) {
  if (path.empty() || !FileExists(path.c_str())) {
    PostError(ERR_FILE_NOT_FOUND, path.c_str());
    return false;
  }
  bool merged = false;
  // A kind other than these three leaves `merged` false and so ends as a bad format.
  if (kind == kMergeList) merged = MergeListFile(document, path);
  if (kind == kMergeAwardProposal) merged = MergeAwardProposal(document, path);
  if (kind == kMergeAwardDecision) merged = MergeAwardDecision(document, path);
  // The window closes with the reason: a file that says nothing usable is no document.
  if (!merged && !HasError()) PostError(ERR_BAD_FORMAT, path.c_str());
  return merged;
}

bool MergeListFile(QELFileData& document, const std::string& path) {
  std::vector<std::string> lines;
  ListFile list;
  if (!MergeFileLinesOf(path, lines) || !ReadListFile(lines, list)) return false;
  if (!AssignListPapers(document, list)) return false;
  int page = 1;
  int item = 1;
  // With 3 frames on page 1, records 1 to 3 take items 1 to 3 and record 4 starts page 2 at item
  // 1, with the capacity read anew from that page's paper. A capacity of 0 or 1 moves on a page
  // after each record.
  int capacity = MaxFieldItemCount(document, page);
  for (const std::vector<std::string>& record : list.records) {
    for (std::size_t i = 0; i < list.names.size(); ++i)
      FillFieldItem(document, page, item, list.names[i], record[i]);
    if (item < capacity) {
      ++item;
    } else {
      ++page;
      capacity = MaxFieldItemCount(document, page);
      item = 1;
    }
  }
  return true;
}

bool MergeAwardProposal(QELFileData& document, const std::string& path) {
  return MergeAwardFile(document, path, true);
}

bool MergeAwardDecision(QELFileData& document, const std::string& path) {
  return MergeAwardFile(document, path, false);
}

// Takes the largest count because fields on one paper may differ in frames; FillFieldItem then
// leaves out the fields that have too few.
int MaxFieldItemCount(QELFileData& document, int page) {
  QRNPaper* paper = document.GetPaperOfPage(page);
  if (paper == nullptr) return 0;
  StringList names;
  paper->GetFieldNames(names);
  int most = 0;
  for (std::int32_t i = 0; const char* name = names.GetAt(i); ++i) {
    if (TextFrameList* frames = paper->FindFrameList(name))
      most = std::max(most, static_cast<int>(frames->GetCount()));
  }
  return most;
}

void FillFieldItem(QELFileData& document, int page, int item, const std::string& name,
                   const std::string& value) {
  QRNPaper* paper = document.GetPaperOfPage(page);
  TextFrameList* frames = paper != nullptr ? paper->FindFrameList(name.c_str()) : nullptr;
  if (frames == nullptr || (item >= 2 && frames->GetCount() < item)) return;
  LinkTextStream* field = document.FindField(name.c_str());
  if (field == nullptr) return;
  std::string text;
  // The break moves the text on to the next frame, so an empty value still adds one and keeps
  // later values in their frames. Calls must come in rising page and item order.
  if (page != 1 || item != 1) text += static_cast<char>(BaseWord::kFrameBreak);
  AppendToField(*field, text + value);
}

}  // namespace qelview
