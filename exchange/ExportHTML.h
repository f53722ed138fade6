// Pages of tables exported as one Big5 HTML file, pictures beside it as img<N>.jpg. Each
// export returns false when anything failed, with the error pending; the target is then
// left as it was.
#pragma once

#include <string>

class DocData;
class DocDataList;
class ImageData;

/// One page of content; cells show their own text.
bool ExportPageToHTML(const char* path, const char* title, DocData* page);
/// Every page from 1 to the list's last page.
bool ExportPagesToHTML(const char* path, const char* title, DocDataList& pages);

/// The index of the first listed image format whose extension begins with "jpg"; -1 when
/// there is none.
int FindJpegFormat();
/// Saves the picture into the folder under the first free name img<N>.jpg (N from 1 to
/// 9998), the name taken by creating the file, and gives that bare name. False with the
/// error posted when there is no JPEG format, no free name or the picture cannot be
/// written; no file of the attempt is left then.
bool SavePictureAsJpeg(const char* folder, ImageData& picture, std::string& name);
