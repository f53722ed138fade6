// Simple MAPI on the sendmail interface.
#include "dispatch/SimpleMapi.h"

#include <utility>

#include "base/Big5View.h"
#include "base/Error.h"
#include "dispatch/MailSettings.h"
#include "platform/MailMessage.h"
#include "platform/StateReset.h"

namespace {

// Shared by all sends. While it is null, MAPISendMail answers a request for the dialog with
// MAPI_USER_ABORT.
MailSendHook gSendHook = nullptr;

// The variable exists for its initializer, which registers the reset at program start; the reset
// takes the dialog out again.
[[maybe_unused]] const bool kSimpleMapiResetRegistered =
    platform::RegisterStateReset("mail send dialog", [] { gSendHook = nullptr; });

// Whether a separator inside double quotes separates nothing.
enum class Quotes { kSeparate, kHold };

// The pieces of a text between separator characters, double-byte characters taken whole.
std::vector<std::string> SplitAt(const std::string& text, const std::string& separators,
                                 Quotes quotes = Quotes::kSeparate) {
  // Begins with one piece, so an empty text gives one empty piece. Neighbouring separators give
  // empty pieces too, which keeps the positions that MAPISendDocuments pairs by.
  std::vector<std::string> pieces(1);
  const Big5View view(text.c_str());
  bool quoted = false;
  for (std::size_t i = 0; i < text.size();) {
    // The second byte of a Big5 character can equal an ASCII character such as "|", so only
    // one-byte characters are tested as quotes or separators.
    const std::size_t length = view.CharLengthAt(i);
    // The quote itself stays in the piece. One that is never closed holds the whole rest of the
    // text together.
    if (length == 1 && quotes == Quotes::kHold && text[i] == '"') quoted = !quoted;
    if (length == 1 && !quoted && separators.find(text[i]) != std::string::npos) {
      pieces.emplace_back();
    } else {
      pieces.back().append(text, i, length);
    }
    i += length;
  }
  return pieces;
}

// Gives the single text that the dialog edits and SplitRecipients later takes apart; an address
// wins over the name, which is then dropped.
std::string JoinRecipients(const std::vector<MapiRecipDesc>& recipients) {
  std::string out;
  for (const MapiRecipDesc& recipient : recipients) {
    if (!out.empty()) out += "; ";
    out += recipient.lpszAddress.empty() ? recipient.lpszName : recipient.lpszAddress;
  }
  return out;
}

// Turns the outcome of the sendmail run into a Simple MAPI result. Both general failures leave the
// switch for MAPI_E_FAILURE; with no default case, a compiler can warn about a status added later.
MapiResult ResultOf(const platform::MailResult& result) {
  switch (result.status) {
    case platform::MailStatus::kSent:
      return SUCCESS_SUCCESS;
    case platform::MailStatus::kAttachmentMissing:
      return MAPI_E_ATTACHMENT_NOT_FOUND;
    case platform::MailStatus::kAttachmentUnreadable:
      return MAPI_E_ATTACHMENT_OPEN_FAILURE;
    case platform::MailStatus::kDiskFull:
      return MAPI_E_DISK_FULL;
    case platform::MailStatus::kBadAddress:
      // The answer cannot name the address: the error does.
      PostErrorText((kBadAddressText + result.message).c_str());
      return MAPI_E_UNKNOWN_RECIPIENT;
    case platform::MailStatus::kFailed:
    case platform::MailStatus::kWriteFailed:
      break;
  }
  return MAPI_E_FAILURE;
}

}  // namespace

// Typed text such as "A, B" c; ;d gives two recipients: "A, B" c with its quotes and inner comma,
// and d. The blank piece between the semicolons is dropped after trimming.
std::vector<std::string> SplitRecipients(const std::string& typed) {
  std::vector<std::string> kept;
  for (std::string& piece : SplitAt(typed, ";,", Quotes::kHold)) {
    while (!piece.empty() && piece.front() == ' ') piece.erase(0, 1);
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
    if (!piece.empty()) kept.push_back(std::move(piece));
  }
  return kept;
}

// The previous hook is returned so that a caller can put it back.
MailSendHook SetMailSendHook(MailSendHook hook) { return std::exchange(gSendHook, hook); }

MapiResult MAPILogon(std::uint32_t, const char*, const char*, std::uint32_t, std::uint32_t,
                     LHANDLE* session) {
  // Sendmail needs no session: one is given for the callers that pass it back.
  if (session != nullptr) *session = 1;
  return SUCCESS_SUCCESS;
}

MapiResult MAPILogoff(LHANDLE, std::uint32_t, std::uint32_t, std::uint32_t) {
  return SUCCESS_SUCCESS;
}

// Nothing needs freeing: MAPIReadMail and MAPIAddress hand out null pointers, not buffers.
MapiResult MAPIFreeBuffer(void*) { return SUCCESS_SUCCESS; }

MapiResult MAPIResolveName(LHANDLE, std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                           MapiRecipDesc*) {
  // No address book stands behind sendmail: the caller's own recipient is sent as typed.
  return MAPI_E_NOT_SUPPORTED;
}

// Works in a fixed order: recipients are joined to one text, the dialog may change it, and only
// the result is split and sent. What the clerk typed therefore replaces the recipients of the
// message.
MapiResult MAPISendMail(LHANDLE, std::uint32_t, const MapiMessage& message, std::uint32_t flags,
                        std::uint32_t) {
  // Copies, because the dialog edits its texts in place and the caller's message is const.
  std::string recipients = JoinRecipients(message.recipients);
  std::string subject = message.lpszSubject;
  std::string text = message.lpszNoteText;
  if ((flags & MAPI_DIALOG) != 0) {
    // The files are passed as const, so the dialog can show them but the attachments below stay
    // those of the message.
    if (gSendHook == nullptr || !gSendHook(recipients, subject, text, message.files)) {
      return MAPI_USER_ABORT;
    }
  }
  platform::MailMessage mail;
  mail.from = MailFromAddress();
  mail.to = SplitRecipients(recipients);
  mail.subject = subject;
  mail.text = text;
  // Read from the message's own flags, not from the flags argument that asks for the dialog.
  mail.receiptRequested = (message.flFlags & MAPI_RECEIPT_REQUESTED) != 0;
  for (const MapiFileDesc& file : message.files) {
    mail.attachments.push_back({file.lpszPathName, file.lpszFileName});
  }
  // Tested after the dialog, since the message may come without recipients, as from
  // MAPISendDocuments, and the clerk may leave the field empty.
  if (mail.to.empty()) return MAPI_E_FAILURE;
  return ResultOf(platform::SendMailMessage(mail, SendmailWords()));
}

// Builds a message of files only, without recipient, subject or text; the clerk fills these in
// through the dialog.
MapiResult MAPISendDocuments(std::uint32_t window, const char* delimiters, const char* paths,
                             const char* names, std::uint32_t) {
  // A null or empty delimiter text falls back to ";". Each character of a longer one separates by
  // itself.
  const std::string separators = delimiters != nullptr && *delimiters ? delimiters : ";";
  const std::vector<std::string> pathList = SplitAt(paths != nullptr ? paths : "", separators);
  const std::vector<std::string> nameList = SplitAt(names != nullptr ? names : "", separators);
  MapiMessage message;
  for (std::size_t i = 0; i < pathList.size(); ++i) {
    // Skipped without closing the gap in the index: paths "a;;c" with names "x;y;z" send a as x
    // and c as z.
    if (pathList[i].empty()) continue;
    MapiFileDesc file;
    file.lpszPathName = pathList[i];
    // A missing or empty name falls back to the full path.
    file.lpszFileName = i < nameList.size() && !nameList[i].empty() ? nameList[i] : pathList[i];
    message.files.push_back(file);
  }
  // MAPI_DIALOG is needed here: without it the send would end at once for lack of recipients.
  return MAPISendMail(0, window, message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
}

// Answers like an empty mailbox, so a caller's loop over messages ends at its first step; the
// identifier is made an empty string.
MapiResult MAPIFindNext(LHANDLE, std::uint32_t, const char*, const char*, std::uint32_t,
                        std::uint32_t, char* messageId) {
  if (messageId != nullptr) *messageId = '\0';
  return MAPI_E_NO_MESSAGES;
}

// The pointer is cleared so that a caller that ignores the result does not follow an old value.
MapiResult MAPIReadMail(LHANDLE, std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                        MapiMessage** message) {
  if (message != nullptr) *message = nullptr;
  return MAPI_E_NOT_SUPPORTED;
}

MapiResult MAPISaveMail(LHANDLE, std::uint32_t, const MapiMessage&, std::uint32_t, std::uint32_t,
                        char*) {
  return MAPI_E_NOT_SUPPORTED;
}

MapiResult MAPIDeleteMail(LHANDLE, std::uint32_t, const char*, std::uint32_t, std::uint32_t) {
  return MAPI_E_NOT_SUPPORTED;
}

// Count and list are cleared together, so a caller that walks them regardless finds no entries.
MapiResult MAPIAddress(LHANDLE, std::uint32_t, std::uint32_t* count, MapiRecipDesc** recipients) {
  if (count != nullptr) *count = 0;
  if (recipients != nullptr) *recipients = nullptr;
  return MAPI_E_NOT_SUPPORTED;
}

MapiResult MAPIDetails(LHANDLE, std::uint32_t, const MapiRecipDesc&, std::uint32_t, std::uint32_t) {
  return MAPI_E_NOT_SUPPORTED;
}
