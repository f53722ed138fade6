// The link with the integration-interface program, which talks to the government
// document-management system and its FTP server: document numbers, receivers, sending, and
// uploads. It speaks the address book's request/reply protocol under its own names, and
// notes what it sends and receives in the upload log (passwords replaced by "***").
#pragma once

#include <cstdint>

#include "base/Memory.h"
#include "base/StringList.h"

/// Our window and the program's, as ConnectAddressBook; the first attempt of a run also opens
/// the upload log, and starts "vantel.exe /A" from the system directory when the program's
/// window is missing. "vyqeldde 無法建立通訊視窗" in the warning box when our window cannot be
/// made.
bool ConnectIntegration();
/// One exchange; the posted length leaves the terminating zero out.
[[nodiscard]] bool IntegrationRequest(const char* text, Memory* reply);

/// Starts the log: made with its header line when missing (owner-only), and checked for
/// writing; off for the rest of the run when that fails.
void OpenUploadLog();
/// The time stamp, the text and an empty line at the log's end, when the log is on.
void WriteUploadLog(const char* text);
bool IsUploadLogEnabled();

/// The document number into `number` (80 bytes): the reply from its third character.
bool GdmsGetDocNo(const char* a, const char* b, const char* c, const char* d, int n, char* number);
bool GdmsSendCheck(const char* a, const char* b, const char* c);
bool GdmsCheckDocNo(const char* a, const char* b, const char* c, const char* d, const char* e);
bool GdmsReceiverList(const char* a, const char* b, const char* c, const char* d, const char* e,
                      const char* f);
/// The FTP server (30 bytes) and three further fields (40, 40 and 80 bytes).
bool GdmsGetFtpIp(const char* a, const char* b, const char* c, const char* d, int n, char* server,
                  char* second, char* third, char* fourth);
/// The server address, then two texts that the log shows as "***".
bool SetFtpIp(const char* server, const char* user, const char* password);
bool FtpConnect();
bool FtpDisconnect();
bool FtpSendFile(const char* name, const char* localPath, int number);
/// Two requests: the seven texts; then the first of them again, two texts, a number, four
/// texts and a number.
bool XqSendDocument(const char* const first[7], const char* const second[2], int n1,
                    const char* const third[4], int n2);
/// Three fields (30, 40 and 40 bytes).
bool XqGetFtpIp(char* server, char* second, char* third);
/// 1 or 2 by the reply's first character, else 0.
int CheckSend(const char* text);
bool SendQel(const char* const texts[16]);
bool SendQelExt(const char* const texts[7]);
bool SendQelUnit(const char* a, const char* b, const char* c);
bool SendQelAttach(const char* a, const char* b, const char* c);
bool VospFtpConnect();
bool VospFtpDisconnect();
/// Asks the program to end; on success the next request looks for (and starts) it again.
bool ExitIntegration();

/// Sends the files of the list, in order, from the local directory to the FTP server: the
/// server texts first, then a connection, one request per file (stopping at the first that
/// fails), and the disconnection. True when every file went.
bool UploadFiles(const char* server, const char* user, const char* password,
                 const char* localDirectory, StringList& files);

/// Closes the link, forgets the connection and the log, as at the start of a run. For tests.
void ResetIntegrationLink();
