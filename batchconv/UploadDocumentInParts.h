// Upload of a document in parts through the outside send program. The converter carries it;
// no request starts it.
#pragma once

/// Loads the document at `documentPath`, writes its fixed-record exchange file into a new
/// private directory of this run under the temporary directory (cut into parts of 8192
/// bytes when longer than 16383), lists the parts there in "gdsend.lst" and starts the
/// upload program "olsend.exe" of the directory [ZVQEL] LOCAL_PATH with "gdsend.dat" of
/// that directory and the list; it is not waited for, and its process id goes to `process`
/// when given. The parts and the list stay for the program. False, with the reason pending
/// and nothing left in the temporary directory, on failure.
[[nodiscard]] bool UploadDocumentInParts(const char* documentPath, long* process = nullptr);
