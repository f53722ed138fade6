#include "batchconv/UploadDocumentInParts.h"

bool UploadDocumentInParts(const char*) { return false; }
