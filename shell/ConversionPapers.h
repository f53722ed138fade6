// A conversion's papers. A document's fields reach the writers of field texts only through
// the cells of its papers: a program that converts or shows a document without anybody to
// choose another paper says which paper it missed and where it looked, rather than write or
// print a document without its fields.
#pragma once

#include <string>

class QELFileData;
class QELPaperList;
class QRNPaper;

/// The first paper of the list in use (first, continuation, last, then the page papers)
/// whose name was found in none of the folders searched; null when each names a file.
const QRNPaper* MissingPaper(QELPaperList& papers);

/// That paper in one line: its name, the folders searched, and the request item that names
/// papers elsewhere.
std::string MissingPaperLine(const QRNPaper& paper);

/// Loads the document's papers and page papers, the access checks made for the user given
/// (empty: nobody signed in). True when all loaded; otherwise the pending error says why: the
/// paper found nowhere with the folders searched, "文卷未指定公文用紙" for a document that
/// names none, or what the paper's load posted.
bool BindFieldsToPapers(QELFileData& doc, const char* userCode, const char* userName);

/// After BindFieldsToPapers of a document read from a file of `inFormat`: a text the file
/// gave under another name of a field than the paper's cell (受文者 for 受文機關) goes onto the
/// cell (PutExchangeFieldsOnCells). A document or template keeps its fields as it has them.
void PlaceImportedFields(QELFileData& doc, int inFormat);

/// Whether the writer of `outFormat` (as ExportDocumentFile writes it) takes only the fields
/// bound to the papers' cells, so that without its papers it would write the document without
/// its fields.
bool WritesFieldsThroughPapers(const QELFileData& doc, int outFormat);
