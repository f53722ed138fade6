// Where the programs that sign nobody in (the converter, the preview program) look for a
// document's papers when nothing names their folder: a document file stores its papers'
// names, not their directory, so they are found where the document program finds them.
#pragma once

#include <string>

/// The system directory the document program records in the settings ("SystemPath <its
/// version>", else "LastSystemPath", else "SystemPath"); empty when none is recorded.
std::string DocumentProgramSystemPath();

/// The ';'-separated paper directories: the paper directory (公文用紙目錄) of the recorded
/// system directory's user database, that system directory, then `ownSystemPath`; each once.
std::string SystemPaperDirectories(const char* ownSystemPath);
