// The frame-list file of outside callers.
#include "docfile/FrameListFile.h"

#include <string>

#include "base/ListString.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/StringList.h"

bool WriteFrameListFile(const char* listPath, const char* sourcePath, const char* internalName,
                        StringList& names) {
  char fileName[PathSize] = {};
  DepartPathFilename(sourcePath != nullptr ? sourcePath : "", nullptr, fileName);
  const std::string header[] = {
      std::string("FILENAME=") + fileName,
      std::string("DOCNAME=") + (internalName != nullptr ? internalName : ""),
      "FRAMES=" + std::to_string(names.GetCount())};
  return ReplaceFileContents(listPath, [&](BaseFileIO& stream) {
    for (const std::string& line : header)
      if (!stream.WriteLine(line.c_str())) return false;
    int number = 1;
    for (Object* o = names.First(); o != nullptr; o = names.Next(o), ++number) {
      const std::string line =
          "FRAME" + std::to_string(number) + "=" + static_cast<ListString*>(o)->GetText();
      if (!stream.WriteLine(line.c_str())) return false;
    }
    return true;
  });
}
