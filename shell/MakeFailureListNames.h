// The two files of an exchange-failure list: the document it opens and the list itself.
#pragma once

#include <string>

/// From `<directory>/<base>.<ext>`: `<directory>/<base>.qel` and `<directory>/<base>.odm`
/// (the extension cut at the name's last '.'). Always true.
bool MakeFailureListNames(const char* path, std::string& documentPath, std::string& listPath);
