// The papers a document's pages use.
#include "docfile/PapersInUse.h"

#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"

// Gathers the papers in a fixed order: first, continuation, last, then those of single pages. Null
// papers are skipped, so LoadedPapersInUse can call each entry without a check, but a paper
// serving in two roles is listed twice.
std::vector<QRNPaper*> PapersInUse(QELPaperList& papers) {
  std::vector<QRNPaper*> used;
  const auto add = [&used](QRNPaper* paper) {
    if (paper != nullptr) used.push_back(paper);
  };
  add(papers.GetFirstPaper());
  if (papers.HasContinuation()) add(papers.GetDefaultPaper());
  if (papers.HasLastPaper()) add(papers.GetLastPaper());
  for (QRNPaper* page = papers.FirstPagePaper(); page != nullptr; page = papers.NextPagePaper())
    used.push_back(page);
  return used;
}

std::vector<QRNPaper*> LoadedPapersInUse(QELPaperList& papers) {
  std::vector<QRNPaper*> loaded;
  for (QRNPaper* paper : PapersInUse(papers))
    if (paper->IsLoaded()) loaded.push_back(paper);
  return loaded;
}

// A frame list that exists but is empty does not count; the search goes on with the next paper.
// The entries must not be null.
bool HaveCell(const std::vector<QRNPaper*>& papers, const char* name) {
  for (QRNPaper* paper : papers)
    if (const TextFrameList* cells = paper->FindFrameList(name);
        cells != nullptr && cells->GetCount() > 0)
      return true;
  return false;
}
