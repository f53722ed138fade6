// Mail through the local sendmail interface: the stand-in for the mail program behind Simple
// MAPI. A message is written as MIME into the private temporary directory and handed to the
// sendmail program on its standard input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MailAttachment {
  std::string path;  ///< Big5 path of the file sent
  std::string name;  ///< Big5 file name the recipient sees
};

/// Texts are Big5; addresses are the typed texts, each one mail address (IsMailAddress).
struct MailMessage {
  std::string from;  ///< the sender's address; empty: the mail system's own
  std::vector<std::string> to;
  std::string subject;
  std::string text;
  bool receiptRequested = false;  ///< asks for a read receipt to `from` (nothing without it)
  std::vector<MailAttachment> attachments;
};

enum class MailStatus {
  kSent,                  ///< the sendmail program took the message (exit status 0)
  kFailed,                ///< it could not be started or ended with another status
  kAttachmentMissing,     ///< an attachment does not exist
  kAttachmentUnreadable,  ///< an attachment cannot be read
  kDiskFull,              ///< the message could not be written for want of space
  kWriteFailed,           ///< the message could not be written otherwise
  kBadAddress,            ///< the sender or a recipient is not one mail address
};

struct MailResult {
  MailStatus status = MailStatus::kFailed;
  int exitCode = -1;    ///< the sendmail program's exit status; -1 when it did not run or end
  std::string message;  ///< what it wrote on its standard error (Big5, at most 1 KiB); for
                        ///< kBadAddress the address refused, as typed
};

/// Whether a typed address (Big5; blanks around it do not count) is one mail address that a
/// header carries as it was meant: "local@domain" of ASCII dot-atoms (RFC 5322), alone or in
/// angle brackets after a display name. The display name is any text without control
/// characters, '<' or '>', or one quoted string; the header has it quoted, or as RFC 2047
/// words when it holds other characters than ASCII. A line break, a second address, a group
/// or a name without an address is none.
bool IsMailAddress(std::string_view typed);

/// The whole MIME text of the message (UTF-8 parts in base64, RFC 2047 headers, RFC 2231 file
/// names, LF line ends), with the attachments read. kSent when every attachment was read;
/// kBadAddress, with nothing composed, when the sender or a recipient is no mail address;
/// `boundary` separates the parts (random when empty).
MailStatus ComposeMimeMessage(const MailMessage& message, std::string& out,
                              std::string boundary = {});

/// Composes the message, writes it with exclusive create into the private temporary
/// directory, starts `sendmailWords` followed by "-t" and "-i" with the file as standard
/// input, waits for it and removes the file; what the program says on its standard error
/// comes back as the result's message. An address that is no mail address is refused
/// (kBadAddress, the address as the result's message) before anything is written or started.
MailResult SendMailMessage(const MailMessage& message,
                           const std::vector<std::string>& sendmailWords);

}  // namespace platform
