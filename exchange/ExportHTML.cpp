#include "exchange/ExportHTML.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/Error.h"
#include "base/LinkList.h"
#include "content/DocData.h"
#include "content/DocDataList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/FieldsWithoutCell.h"
#include "exchange/HTML.h"
#include "platform/FileSystem.h"
#include "platform/NewFile.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"

namespace {

constexpr int kLastPictureNumber = 9998;
constexpr int kPictureDpi = 300;

std::string InFolder(const char* folder, const char* name) {
  std::string path = folder != nullptr ? folder : "";
  if (path.empty()) return name;
  const char last = path.back();
  // DepartPathFilename keeps a final separator only after a drive or for the root alone.
  if (!(path.size() == 1 && (last == '\\' || last == '/')) && last != ':' &&
      !(path.size() >= 2 && path[path.size() - 2] == ':')) {
    path += '/';
  }
  return path + name;
}

// The page written from a copy of its paper: laying a table out for the page rebuilds its
// cells, which the paper's field frames point into. The copies of the page's words are not
// needed: each cell takes its part of the field from the field itself.
bool WriteDocumentPage(HTML& html, QELFileData& document, int page) {
  DocData content;
  LinkList words(true);
  return document.CollectPageContent(page, content, words) &&
         html.WritePage(&content, &document, page);
}

}  // namespace

int FindJpegFormat() {
  for (int i = 0; i < ImageFormatCount(); ++i) {
    const char* extension = ImageFormatExtension(i);
    if (extension != nullptr && std::strncmp(extension, "jpg", 3) == 0) return i;
  }
  return -1;
}

bool SavePictureAsJpeg(const char* folder, ImageData& picture, std::string& name) {
  const int format = FindJpegFormat();
  if (format < 0) {
    PostError(ERR_BAD_FORMAT, "JPEG");
    return false;
  }
  for (int number = 1; number <= kLastPictureNumber; ++number) {
    char candidate[16];
    std::snprintf(candidate, sizeof candidate, "img%d.jpg", number);
    const std::string path = InFolder(folder, candidate);
    const int made = platform::CreateNewFile(path);
    if (made == 0) continue;
    if (made < 0) break;
    // A picture of a page not in view may have its raster in a temporary file.
    if (!picture.Load() || !picture.WriteToFile(kPictureDpi, path.c_str(), format)) {
      static_cast<void>(platform::DeleteFile(path));
      return false;
    }
    name = candidate;
    return true;
  }
  PostError(ERR_CREATE_FILE, InFolder(folder, "img.jpg").c_str());
  return false;
}

bool ExportPageToHTML(const char* path, const char* title, DocData* page) {
  HTML html(path, title);
  const bool written = html.WritePage(page, nullptr, 1);
  if (!written) html.SetFailed();
  return html.Close() && written && html.GetMissingPictures() == 0;
}

bool ExportPagesToHTML(const char* path, const char* title, DocDataList& pages) {
  HTML html(path, title);
  const int last = pages.GetLastPage();
  for (int number = 1; number <= last; ++number) {
    if (!html.WritePage(pages.Find(number), nullptr, number)) {
      html.SetFailed();
      return false;
    }
  }
  return html.Close() && html.GetMissingPictures() == 0;
}

bool ExportDocumentPageToHTML(const char* path, const char* title, int page,
                              QELFileData& document) {
  if (page < 1 || page > document.CountPages()) {
    PostError(ERR_BAD_INPUT);
    return false;
  }
  HTML html(path, title);
  if (!WriteDocumentPage(html, document, page)) {
    html.SetFailed();
    return false;
  }
  return html.Close() && html.GetMissingPictures() == 0;
}

bool ExportDocumentToHTML(const char* path, const char* title, QELFileData& document) {
  HTML html(path, title);
  const int last = document.CountPages();
  for (int page = 1; page <= last; ++page) {
    if (!WriteDocumentPage(html, document, page)) {
      html.SetFailed();
      return false;
    }
  }
  return html.Close() && html.GetMissingPictures() == 0;
}

CarriedFields FieldsOnPages(QELFileData& document) {
  const std::vector<std::string> offPaper = FieldsWithoutCell(document);
  CarriedFields shown;
  for (const LinkTextStream* field : FieldsHoldingText(document))
    if (std::find(offPaper.begin(), offPaper.end(), field->GetName()) == offPaper.end())
      shown.emplace_back(field->GetName());
  return shown;
}
