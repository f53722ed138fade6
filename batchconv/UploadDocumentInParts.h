// Upload of a document in parts through the outside send program. The converter carries it;
// no request starts it.
#pragma once

/// Writes the document at `documentPath` for upload, split into parts when it is long, lists
/// the parts and starts the upload program. False, with the reason pending, on failure.
bool UploadDocumentInParts(const char* documentPath);
