// The mailer's wrappers.
#include "dispatch/EMailer.h"

#include "base/Big5View.h"
#include "base/StringExtras.h"
#include "platform/FileSystem.h"

// No profile name or password is passed, so MAPI_LOGON_UI is needed to let MAPI ask for them in
// its own dialog.
bool EMailer::Logon(std::uint32_t window, LHANDLE& session, bool forceDownload) {
  constexpr std::uint32_t kForceDownload = 0x1000;  // MAPI_FORCE_DOWNLOAD
  return PostMapiResult(MAPILogon(window, nullptr, nullptr,
                                  MAPI_LOGON_UI | (forceDownload ? kForceDownload : 0u), 0,
                                  &session));
}

bool EMailer::Logoff(LHANDLE session) { return PostMapiResult(MAPILogoff(session, 0, 0, 0)); }

// Null counts as freed and posts no error, so callers may pass a pointer that was never filled.
bool EMailer::FreeBuffer(void* buffer) {
  if (buffer == nullptr) return true;
  return PostMapiResult(MAPIFreeBuffer(buffer));
}

void EMailer::MakeFileDesc(MapiFileDesc& out, const char* path) {
  out = MapiFileDesc();
  out.lpszPathName = OrEmpty(path);
  // Paths here take "/" as well as "\"; a second byte 0x5C of a character is no separator.
  const Big5View view(out.lpszPathName.c_str());
  // "C:/mail/a.di" gives the file name "a.di"; a path without any separator is its own file name.
  const std::size_t last = view.FindLastOf("\\/:");
  out.lpszFileName = last == Big5View::npos ? out.lpszPathName : out.lpszPathName.substr(last + 1);
}

bool EMailer::SendMail(LHANDLE session, std::uint32_t window, const char* recipient,
                       const char* subject, const char* text, int fileCount,
                       const MapiFileDesc* files) {
  MapiRecipDesc to;
  // A name that does not resolve does not end the send. The record is reset, which drops whatever
  // the failed call left in it, and carries the given text as the name.
  if (MAPIResolveName(session, window, OrEmpty(recipient), MAPI_LOGON_UI, 0, &to) !=
      SUCCESS_SUCCESS) {
    to = MapiRecipDesc();
    to.lpszName = OrEmpty(recipient);
  }
  // The class is set after both paths, because resolving fills the record and the fallback resets
  // it.
  to.ulRecipClass = MAPI_TO;
  MapiMessage message;
  message.lpszSubject = OrEmpty(subject);
  message.lpszNoteText = OrEmpty(text);
  message.flFlags = MAPI_RECEIPT_REQUESTED;
  // With neither name nor address the message goes to the dialog without a recipient instead of
  // with a blank one.
  if (!to.lpszName.empty() || !to.lpszAddress.empty()) message.recipients.push_back(to);
  // A null files pointer means no attachments, whatever fileCount says.
  for (int i = 0; files != nullptr && i < fileCount; ++i) message.files.push_back(files[i]);
  return PostMapiResult(MAPISendMail(session, window, message, MAPI_LOGON_UI | MAPI_DIALOG, 0));
}

// Unlike the other wrappers this posts no error, so the caller has to judge the result itself.
MapiResult EMailer::SendDocuments(std::uint32_t window, const char* delimiters, const char* paths,
                                  const char* names) {
  return MAPISendDocuments(window, delimiters, paths, names, 0);
}

bool EMailer::FindNext(LHANDLE session, const char* seed, char* messageId, bool unreadOnly) {
  constexpr std::uint32_t kLongMessageId = 0x4000;  // MAPI_LONG_MSGID
  constexpr std::uint32_t kUnreadOnly = 0x20;       // MAPI_UNREAD_ONLY
  const MapiResult result = MAPIFindNext(
      session, 0, nullptr, seed, kLongMessageId | (unreadOnly ? kUnreadOnly : 0u), 0, messageId);
  // Running out of messages is a normal end. A caller that loops must therefore stop on an empty
  // messageId, since the return value is true here as well.
  if (result == MAPI_E_NO_MESSAGES) {
    if (messageId != nullptr) *messageId = '\0';
    return true;
  }
  return PostMapiResult(result);
}

// After success the message belongs to the caller, who releases it with FreeBuffer or
// DeleteAttachmentsAndFree.
bool EMailer::ReadMail(LHANDLE session, const char* messageId, MapiMessage** message) {
  return PostMapiResult(MAPIReadMail(session, 0, messageId, 0, 0, message));
}

void EMailer::DeleteAttachmentsAndFree(MapiMessage* message) {
  if (message == nullptr) return;
  // The files go first because their paths live in the message. A file that cannot be deleted does
  // not keep the message from being freed.
  for (const MapiFileDesc& file : message->files) {
    static_cast<void>(platform::DeleteFile(file.lpszPathName));
  }
  static_cast<void>(FreeBuffer(message));
}

bool EMailer::DeleteMail(LHANDLE session, const char* messageId) {
  return PostMapiResult(MAPIDeleteMail(session, 0, messageId, 0, 0));
}

bool EMailer::Address(LHANDLE session, std::uint32_t window, std::uint32_t& count,
                      MapiRecipDesc*& recipients) {
  const MapiResult result = MAPIAddress(session, window, &count, &recipients);
  // Cancelling clears both outputs, so that values the caller passed in are not taken for a
  // selection.
  if (result == MAPI_USER_ABORT) {
    count = 0;
    recipients = nullptr;
    return true;
  }
  if (!PostMapiResult(result)) return false;
  // The buffer of an empty selection is freed here, so after a true result the caller has
  // something to free only when count is above zero.
  if (count == 0) {
    static_cast<void>(FreeBuffer(recipients));
    recipients = nullptr;
  }
  return true;
}

bool EMailer::Details(LHANDLE session, std::uint32_t window, const MapiRecipDesc& recipient) {
  constexpr std::uint32_t kNoModify = 0x400;  // MAPI_AB_NOMODIFY
  return PostMapiResult(MAPIDetails(session, window, recipient, MAPI_LOGON_UI | kNoModify, 0));
}
