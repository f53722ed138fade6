// The mailer of the file managers: the availability of mail, the result texts, and thin
// wrappers over the Simple MAPI entry points (SimpleMapi.h).
#pragma once

#include <cstdint>
#include <vector>

#include "dispatch/SimpleMapi.h"

/// Whether mail can be sent: [Mail] MAPI of the settings file when set (a number other than
/// 0), else whether the sendmail program exists. Worked out once per run.
bool IsMapiAvailable();
/// The look behind IsMapiAvailable, without the cache.
bool FindMapiLibrary();

/// True for SUCCESS_SUCCESS; otherwise the result's text or error code is posted, false.
bool PostMapiResult(MapiResult result);
/// PostMapiResult, showing the pending error at once on failure.
void CheckMapiResult(MapiResult result);

class EMailer {
 public:
  EMailer() = default;

  bool Logon(std::uint32_t window, LHANDLE& session, bool forceDownload);
  bool Logoff(LHANDLE session);
  bool FreeBuffer(void* buffer);
  /// The path, and as the file's name what follows its last "\", "/" or ":".
  void MakeFileDesc(MapiFileDesc& out, const char* path);
  /// A message to one recipient through the send dialog, with a read receipt asked for.
  bool SendMail(LHANDLE session, std::uint32_t window, const char* recipient, const char* subject,
                const char* text, int fileCount, const MapiFileDesc* files);
  /// The files through the send dialog; the result as the entry point gives it.
  MapiResult SendDocuments(std::uint32_t window, const char* delimiters, const char* paths,
                           const char* names);
  /// True with an empty id when no message is left.
  bool FindNext(LHANDLE session, const char* seed, char* messageId, bool unreadOnly);
  bool ReadMail(LHANDLE session, const char* messageId, MapiMessage** message);
  /// Deletes the files of the message's attachments, then frees it.
  void DeleteAttachmentsAndFree(MapiMessage* message);
  bool DeleteMail(LHANDLE session, const char* messageId);
  /// True with no recipients when the clerk cancels.
  bool Address(LHANDLE session, std::uint32_t window, std::uint32_t& count,
               MapiRecipDesc*& recipients);
  bool Details(LHANDLE session, std::uint32_t window, const MapiRecipDesc& recipient);
};
