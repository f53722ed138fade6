// 文案管理系統上傳 and the reply upload without their windows: the selected documents written
// as part files into a new directory of their own, listed, and handed to the outside send
// program. All or nothing: the first document that cannot be loaded or written stops the
// run, and every part written so far is deleted.
#pragma once

#include "shell/QELManagerCore.h"

/// The documents as fixed-record exchange files, cut into pieces, listed in "gdsend.lst";
/// with an existing FTP_USER_PATH each document's XML exchange file goes there too. True
/// when the send program was started.
bool UploadToDocumentManager(QELManagerCore& manager, const QELManagerCore::Selection& selected);

/// The replies (QEL2Manager): the interpellation XML of each, its upload record as a part,
/// listed in "olsend.lst". True when the send program was started.
bool UploadReplies(QELManagerCore& manager, const QELManagerCore::Selection& selected);
