#include "batchconv/IssueNumberFile.h"

bool WriteIssueNumberFile(const char*, QELFileData&) { return false; }

bool WriteIssueNumberParts(BaseFileIO&, QELFileData&, int) { return false; }
