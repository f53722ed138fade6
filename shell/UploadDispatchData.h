// 公文管理發文資料上傳 of the document file manager without its window: the transfer lists
// of the selected documents, then one FTP run. The window shows the client's log.
#pragma once

#include <string>

#include "shell/FtpUpload.h"
#include "shell/QELManagerCore.h"

/// The shipped defaults of the upload settings, in the system directory.
constexpr const char* kFtpDefaultsFile = "zvftp.ini";

/// Runs the upload for the selected entries of a document manager (a template manager does
/// nothing). Messages go to the warning box; a failed or refused upload says so. The result
/// is the client's run (not started when nothing was to be uploaded).
FtpUpload::Result UploadDispatchData(QELManagerCore& manager,
                                     const QELManagerCore::Selection& selected);
