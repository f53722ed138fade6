// Pages of tables exported as one Big5 HTML file, pictures beside it as img<N>.jpg. Each
// export returns false when anything failed, with the error pending; the target is then
// left as it was.
#pragma once

#include <string>

#include "exchange/FieldsNotCarried.h"

class DocData;
class DocDataList;
class ImageData;
class QELFileData;

/// One page of content; cells show their own text.
bool ExportPageToHTML(const char* path, const char* title, DocData* page);
/// Every page from 1 to the list's last page.
bool ExportPagesToHTML(const char* path, const char* title, DocDataList& pages);

/// A page of the document: its paper's tables, each cell of a field showing the part of the
/// field that flows into it on that page, the other cells their own text. False, with
/// ERR_BAD_INPUT and no file written, for a page outside 1 to the document's page count.
bool ExportDocumentPageToHTML(const char* path, const char* title, int page, QELFileData& document);
/// Every page of the document, each on its own paper.
bool ExportDocumentToHTML(const char* path, const char* title, QELFileData& document);

/// The file as the notice of what it leaves out names it.
inline constexpr const char* kHtmlFileTitle = "HTML檔";
/// The fields whose text the pages show: those holding text that a paper has a cell for (all
/// of them when no paper is loaded). What else the document holds (a field without a cell,
/// the attachments) no page of the HTML file has.
CarriedFields FieldsOnPages(QELFileData& document);

/// The index of the first listed image format whose extension begins with "jpg"; -1 when
/// there is none.
int FindJpegFormat();
/// Saves the picture into the folder under the first free name img<N>.jpg (N from 1 to
/// 9998), the name taken by creating the file, and gives that bare name. False with the
/// error posted when there is no JPEG format, no free name or the picture cannot be
/// written; no file of the attempt is left then.
bool SavePictureAsJpeg(const char* folder, ImageData& picture, std::string& name);
