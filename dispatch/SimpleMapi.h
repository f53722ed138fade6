// The Simple MAPI entry points of the system's mail, on the local sendmail interface: the
// send dialog is ours (installed by the window library), the message goes to the sendmail
// program of the settings. No mailbox stands behind sendmail: reading, saving, deleting and
// addressing answer "not supported".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using MapiResult = std::uint32_t;
using LHANDLE = std::uint32_t;

// Results, as Simple MAPI numbers them.
inline constexpr MapiResult SUCCESS_SUCCESS = 0;
inline constexpr MapiResult MAPI_USER_ABORT = 1;
inline constexpr MapiResult MAPI_E_FAILURE = 2;
inline constexpr MapiResult MAPI_E_LOGIN_FAILURE = 3;
inline constexpr MapiResult MAPI_E_DISK_FULL = 4;
inline constexpr MapiResult MAPI_E_INSUFFICIENT_MEMORY = 5;
inline constexpr MapiResult MAPI_E_TOO_MANY_SESSIONS = 8;
inline constexpr MapiResult MAPI_E_TOO_MANY_FILES = 9;
inline constexpr MapiResult MAPI_E_TOO_MANY_RECIPIENTS = 10;
inline constexpr MapiResult MAPI_E_ATTACHMENT_NOT_FOUND = 11;
inline constexpr MapiResult MAPI_E_ATTACHMENT_OPEN_FAILURE = 12;
inline constexpr MapiResult MAPI_E_ATTACHMENT_WRITE_FAILURE = 13;
inline constexpr MapiResult MAPI_E_UNKNOWN_RECIPIENT = 14;
inline constexpr MapiResult MAPI_E_NO_MESSAGES = 16;
inline constexpr MapiResult MAPI_E_TEXT_TOO_LARGE = 18;
inline constexpr MapiResult MAPI_E_NOT_SUPPORTED = 26;

// Flags.
inline constexpr std::uint32_t MAPI_LOGON_UI = 0x1;
inline constexpr std::uint32_t MAPI_DIALOG = 0x8;
inline constexpr std::uint32_t MAPI_RECEIPT_REQUESTED = 0x2;
inline constexpr std::uint32_t MAPI_TO = 1;

struct MapiRecipDesc {
  std::uint32_t ulReserved = 0;
  std::uint32_t ulRecipClass = MAPI_TO;
  std::string lpszName;     ///< Big5
  std::string lpszAddress;  ///< empty: the name is the address
};

struct MapiFileDesc {
  std::uint32_t ulReserved = 0;
  std::uint32_t flFlags = 0;
  std::uint32_t nPosition = 0xffffffffu;
  std::string lpszPathName;  ///< Big5 path of the file sent
  std::string lpszFileName;  ///< the name the recipient sees
};

struct MapiMessage {
  std::string lpszSubject;
  std::string lpszNoteText;
  std::uint32_t flFlags = 0;
  std::vector<MapiRecipDesc> recipients;
  std::vector<MapiFileDesc> files;
};

/// The text that refuses an address that is no mail address; the address follows it.
inline constexpr char kBadAddressText[] = "郵件位址不正確：";

/// The typed recipients, one address per piece between ";" or "," (not within a quoted
/// display name), blanks around each dropped, empty pieces left out.
std::vector<std::string> SplitRecipients(const std::string& typed);

/// The send dialog: recipients (one text, addresses separated by ";" or ","), subject, text
/// and the files, edited in place; false when the clerk cancels.
using MailSendHook = bool (*)(std::string& recipients, std::string& subject, std::string& text,
                              const std::vector<MapiFileDesc>& files);
/// Installs the send dialog (the window library does); returns the one before. Without one a
/// send that asks for its dialog answers MAPI_USER_ABORT.
MailSendHook SetMailSendHook(MailSendHook hook);

MapiResult MAPILogon(std::uint32_t window, const char* profile, const char* password,
                     std::uint32_t flags, std::uint32_t reserved, LHANDLE* session);
MapiResult MAPILogoff(LHANDLE session, std::uint32_t window, std::uint32_t flags,
                      std::uint32_t reserved);
MapiResult MAPIFreeBuffer(void* buffer);
MapiResult MAPIResolveName(LHANDLE session, std::uint32_t window, const char* name,
                           std::uint32_t flags, std::uint32_t reserved, MapiRecipDesc* out);
/// With MAPI_DIALOG the send dialog runs first; then the message goes to sendmail. A sender or
/// recipient that is no mail address (platform::IsMailAddress) sends nothing: the answer is
/// MAPI_E_UNKNOWN_RECIPIENT, with kBadAddressText and the address posted.
MapiResult MAPISendMail(LHANDLE session, std::uint32_t window, const MapiMessage& message,
                        std::uint32_t flags, std::uint32_t reserved);
/// The files (full paths and their names, each list joined by one of `delimiters`) in a new
/// message through the send dialog.
MapiResult MAPISendDocuments(std::uint32_t window, const char* delimiters, const char* paths,
                             const char* names, std::uint32_t reserved);
MapiResult MAPIFindNext(LHANDLE session, std::uint32_t window, const char* messageType,
                        const char* seed, std::uint32_t flags, std::uint32_t reserved,
                        char* messageId);
MapiResult MAPIReadMail(LHANDLE session, std::uint32_t window, const char* messageId,
                        std::uint32_t flags, std::uint32_t reserved, MapiMessage** message);
MapiResult MAPISaveMail(LHANDLE session, std::uint32_t window, const MapiMessage& message,
                        std::uint32_t flags, std::uint32_t reserved, char* messageId);
MapiResult MAPIDeleteMail(LHANDLE session, std::uint32_t window, const char* messageId,
                          std::uint32_t flags, std::uint32_t reserved);
MapiResult MAPIAddress(LHANDLE session, std::uint32_t window, std::uint32_t* count,
                       MapiRecipDesc** recipients);
MapiResult MAPIDetails(LHANDLE session, std::uint32_t window, const MapiRecipDesc& recipient,
                       std::uint32_t flags, std::uint32_t reserved);
