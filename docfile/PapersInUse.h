// The papers a document's pages use, and whether they have a cell of a name: what the
// conversions, the readers and the notices ask of a document's papers.
#pragma once

#include <vector>

class QELPaperList;
class QRNPaper;

/// The first, continuation, last and page papers the pages use, whether loaded or not.
std::vector<QRNPaper*> PapersInUse(QELPaperList& papers);

/// Those of PapersInUse that are loaded.
std::vector<QRNPaper*> LoadedPapersInUse(QELPaperList& papers);

/// True when one of the papers has a cell of the name.
bool HaveCell(const std::vector<QRNPaper*>& papers, const char* name);
