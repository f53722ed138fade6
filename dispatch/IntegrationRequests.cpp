// The integration-interface program's requests, their messages and their log entries.
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "dispatch/IntegrationClient.h"
#include "dispatch/ReplyLines.h"

namespace {

// Turns each operation into a text request, sends it and judges the first line of the answer. A
// public function builds the command text, picks the Operation constant that says which boxes and
// log entries apply, and hands both to Run, which connects, exchanges and reads the reply. The
// functions that ask for an FTP address then split the accepted line at its commas and fill the
// caller's buffers, which stay untouched when Run fails. UploadFiles chains several operations and
// depends on their order.
constexpr const char* kNotInstalled = "未安裝整合介面程式";
constexpr const char* kNotInstalledLog = "未安裝整合介面";
constexpr const char* kFault = "整合介面有誤";
constexpr const char* kServerFault = "伺服主機連線失敗或整合介面有誤";
constexpr char kMasked[] = "***";

// With kNone no reply text is fetched, so success means only that the program answered; the other
// two give the size of the buffer for the first line.
enum class Reply { kNone, kLine80, kLine256 };
// What the user sees when the reply starts with '0': the program's own line, the fixed server
// text, or nothing.
enum class Refusal { kShowReply, kShowServerFault, kSilent };

// What one operation shows and logs. Null texts show or log nothing.
struct Operation {
  bool logged;               // the request text and the reply line go to the log
  bool connectLogged;        // the connection failure goes to the log too
  const char* requestFault;  // box when the exchange fails
  bool requestFaultLogged;
  const char* emptyBox;  // box when the first reply line is empty
  const char* emptyLog;  // log entry then
  Refusal refusal;
  Reply reply;
};

// Differs from kGdms only in the text for a failed exchange: kFault here, kServerFault there.
constexpr Operation kGdmsFirst{
    true, true, kFault, true, kServerFault, kServerFault, Refusal::kShowReply, Reply::kLine80};
constexpr Operation kGdms{true,         true,         kServerFault,        true,
                          kServerFault, kServerFault, Refusal::kShowReply, Reply::kLine80};
constexpr Operation kGdmsFtp{true,         true,         kServerFault,        true,
                             kServerFault, kServerFault, Refusal::kShowReply, Reply::kLine256};
constexpr Operation kSetFtp{
    true,           true, kServerFault, true, kServerFault, kServerFault, Refusal::kShowServerFault,
    Reply::kLine256};
constexpr Operation kFtpConnect{true,         true,         kServerFault,     true,
                                kServerFault, kServerFault, Refusal::kSilent, Reply::kLine256};
constexpr Operation kFtpDisconnect{true,    true,    nullptr,          false,
                                   nullptr, nullptr, Refusal::kSilent, Reply::kNone};
// Once connected, a failed file raises no box here: an empty reply is logged with the text below,
// a refusal as its own line.
constexpr Operation kFtpSend{true,    false,        nullptr,          false,
                             nullptr, "上傳不成功", Refusal::kSilent, Reply::kLine256};
constexpr Operation kSend{
    false, false, kFault, false, kServerFault, nullptr, Refusal::kShowReply, Reply::kLine80};
constexpr Operation kXqFtp{false,        false,   kServerFault,        false,
                           kServerFault, nullptr, Refusal::kShowReply, Reply::kLine256};
constexpr Operation kXqSend{false,   false,   kServerFault,     false,
                            nullptr, nullptr, Refusal::kSilent, Reply::kNone};
constexpr Operation kVospConnect{
    false,          false, kServerFault, false, kServerFault, nullptr, Refusal::kShowServerFault,
    Reply::kLine256};
constexpr Operation kVospDisconnect{false,   false,   nullptr,          false,
                                    nullptr, nullptr, Refusal::kSilent, Reply::kNone};

// CR LF goes before each argument and none after the last: "CMD" with "x" and "y" gives
// "CMD\r\nx\r\ny". Commands without arguments therefore carry their own CR LF.
std::string Join(const char* command, std::initializer_list<std::string> arguments) {
  std::string text = command;
  for (const std::string& argument : arguments) text += "\r\n" + argument;
  return text;
}

std::string Arg(const char* text) { return OrEmpty(text); }

void Show(const char* text) {
  if (text != nullptr) WarningBox(text);
}

void Log(const char* text) {
  if (text != nullptr) WriteUploadLog(text);
}

// Runs one operation: the connection, the log of the request (as `logText` shows it, the
// request itself when empty), the exchange, the first reply line with its messages. True
// when the reply means success; `line` then holds the reply line.
bool Run(const Operation& op, const std::string& text, std::string& line,
         const std::string& logText = {}, std::string (*maskReply)(const std::string&) = nullptr) {
  line.clear();
  if (!ConnectIntegration()) {
    Show(kNotInstalled);
    if (op.connectLogged) Log(kNotInstalledLog);
    return false;
  }
  // Logged before the exchange, so the entry is there even when no answer comes.
  if (op.logged) Log((logText.empty() ? text : logText).c_str());
  Memory reply;
  // A null reply makes the link wait for the answer without copying its text.
  if (!IntegrationRequest(text.c_str(), op.reply == Reply::kNone ? nullptr : &reply)) {
    Show(op.requestFault);
    if (op.requestFaultLogged) Log(op.requestFault);
    return false;
  }
  if (op.reply == Reply::kNone) return true;
  ReplyLines lines(reply);
  const int size = op.reply == Reply::kLine80 ? 80 : 256;
  // Starts out all zeros, so a buffer that receives nothing reads as an empty line and takes the
  // empty-reply path.
  std::vector<char> buffer(static_cast<std::size_t>(size));
  static_cast<void>(lines.Next(buffer.data(), size));
  line = buffer.data();
  if (line.empty()) {
    Show(op.emptyBox);
    Log(op.emptyLog);
    return false;
  }
  // Written before the status is tested, so refusals are logged as well, masked where the
  // operation asks for it.
  if (op.logged) Log((maskReply != nullptr ? maskReply(line) : line).c_str());
  // Only a leading '0' is a refusal; "1,host" and "2" both succeed, which leaves CheckSend free to
  // tell the codes apart.
  if (line[0] != '0') return true;
  if (op.refusal == Refusal::kShowReply) Show(line.c_str());
  if (op.refusal == Refusal::kShowServerFault) Show(kServerFault);
  return false;
}

// The fields of a reply split at ",", each cut to its buffer on a character boundary; an
// empty field stays empty rather than shifting the next one into its place.
std::vector<std::string> Fields(const std::string& line) {
  // Starts with one empty field, so "1,,x" gives "1", "" and "x", and an empty line gives a single
  // empty field.
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

// A field the reply lacks is written as empty text, so the caller's buffer keeps no old content:
// "1,host" fills the server and empties the rest. A null `out` is skipped.
void PutField(const std::vector<std::string>& fields, std::size_t index, char* out, int size) {
  if (out != nullptr) StrCopyBounded(index < fields.size() ? fields[index].c_str() : "", out, size);
}

// The status and the server address as they came, every later field as "***".
std::string MaskAfterServer(const std::string& line) {
  std::vector<std::string> fields = Fields(line);
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ",";
    // Fields 0 and 1 stay readable: "1,host,u,p" is logged as "1,host,***,***".
    out += i < 2 ? fields[i] : kMasked;
  }
  return out;
}

}  // namespace

// From the reply "1,12345" the caller gets "12345". With a null `number` the request still runs
// and its result is reported.
bool GdmsGetDocNo(const char* a, const char* b, const char* c, const char* d, int n, char* number) {
  std::string line;
  const bool ok =
      Run(kGdmsFirst, Join("GDMS_Get_DOCNO", {Arg(a), Arg(b), Arg(c), Arg(d), std::to_string(n)}),
          line);
  // The number follows a status character and a separator; a shorter line has none.
  if (ok && number != nullptr) StrCopyBounded(line.size() > 2 ? line.c_str() + 2 : "", number, 80);
  return ok;
}

bool GdmsSendCheck(const char* a, const char* b, const char* c) {
  std::string line;
  return Run(kGdmsFirst, Join("GDMS_Send_Check", {Arg(a), Arg(b), Arg(c)}), line);
}

bool GdmsCheckDocNo(const char* a, const char* b, const char* c, const char* d, const char* e) {
  std::string line;
  return Run(kGdms, Join("GDMS_Check_DocNo", {Arg(a), Arg(b), Arg(c), Arg(d), Arg(e)}), line);
}

bool GdmsReceiverList(const char* a, const char* b, const char* c, const char* d, const char* e,
                      const char* f) {
  std::string line;
  return Run(kGdms, Join("GDMS_Receiver_List", {Arg(a), Arg(b), Arg(c), Arg(d), Arg(e), Arg(f)}),
             line);
}

bool GdmsGetFtpIp(const char* a, const char* b, const char* c, const char* d, int n, char* server,
                  char* second, char* third, char* fourth) {
  std::string line;
  if (!Run(kGdmsFtp, Join("GDMS_Get_FTPIP", {Arg(a), Arg(b), Arg(c), Arg(d), std::to_string(n)}),
           line, {}, &MaskAfterServer)) {
    return false;
  }
  // Field 0 is the status, so the outputs start at field 1.
  const std::vector<std::string> fields = Fields(line);
  PutField(fields, 1, server, 30);
  PutField(fields, 2, second, 40);
  PutField(fields, 3, third, 40);
  PutField(fields, 4, fourth, 80);
  return true;
}

// Builds the text twice: the real one goes to the program, the masked one only to the log. A new
// argument has to be added to both.
bool SetFtpIp(const char* server, const char* user, const char* password) {
  std::string line;
  return Run(kSetFtp, Join("SETFTPIP", {Arg(server), Arg(user), Arg(password)}), line,
             Join("SETFTPIP", {Arg(server), kMasked, kMasked}));
}

bool FtpConnect() {
  std::string line;
  return Run(kFtpConnect, "FTP_CONNECT\r\n", line);
}

bool FtpDisconnect() {
  std::string line;
  return Run(kFtpDisconnect, "FTP_DISCONNECT\r\n", line);
}

bool FtpSendFile(const char* name, const char* localPath, int number) {
  std::string line;
  return Run(kFtpSend, Join("FTP_SENDFILE", {Arg(name), Arg(localPath), std::to_string(number)}),
             line);
}

bool XqSendDocument(const char* const first[7], const char* const second[2], int n1,
                    const char* const third[4], int n2) {
  std::string line;
  const std::string one =
      Join("XQ_SEND_DOCUMENT1", {Arg(first[0]), Arg(first[1]), Arg(first[2]), Arg(first[3]),
                                 Arg(first[4]), Arg(first[5]), Arg(first[6])});
  const std::string two =
      Join("XQ_SEND_DOCUMENT2",
           {Arg(first[0]), Arg(second[0]), Arg(second[1]), std::to_string(n1), Arg(third[0]),
            Arg(third[1]), Arg(third[2]), Arg(third[3]), std::to_string(n2)});
  // The second request goes out only when the first was answered. No reply text is read, so true
  // says that both were answered, not that the document was accepted.
  return Run(kXqSend, one, line) && Run(kXqSend, two, line);
}

bool XqGetFtpIp(char* server, char* second, char* third) {
  std::string line;
  if (!Run(kXqFtp, "XQ_Get_FTPIP\r\n", line)) return false;
  const std::vector<std::string> fields = Fields(line);
  PutField(fields, 1, server, 30);
  PutField(fields, 2, second, 40);
  PutField(fields, 3, third, 40);
  return true;
}

// Run has ruled out an empty line and a leading '0', so the first character can be read directly.
// The result 0 covers a failed request as well as another code such as '3'.
int CheckSend(const char* text) {
  std::string line;
  if (!Run(kSend, Join("CheckSend", {Arg(text)}), line)) return 0;
  if (line[0] == '1') return 1;
  if (line[0] == '2') return 2;
  return 0;
}

// Reads exactly 16 entries with no count to check, so the caller's array must hold them all.
bool SendQel(const char* const texts[16]) {
  std::string text = "Sendqel";
  for (int i = 0; i < 16; ++i) text += "\r\n" + Arg(texts[i]);
  std::string line;
  return Run(kSend, text, line);
}

bool SendQelExt(const char* const texts[7]) {
  std::string text = "Sendqelext";
  for (int i = 0; i < 7; ++i) text += "\r\n" + Arg(texts[i]);
  std::string line;
  return Run(kSend, text, line);
}

bool SendQelUnit(const char* a, const char* b, const char* c) {
  std::string line;
  return Run(kSend, Join("Sendqelunit", {Arg(a), Arg(b), Arg(c)}), line);
}

bool SendQelAttach(const char* a, const char* b, const char* c) {
  std::string line;
  return Run(kSend, Join("Sendqelattach", {Arg(a), Arg(b), Arg(c)}), line);
}

bool VospFtpConnect() {
  std::string line;
  return Run(kVospConnect, "VOSP_FTP_CONNECT\r\n", line);
}

bool VospFtpDisconnect() {
  std::string line;
  return Run(kVospDisconnect, "VOSP_FTP_DISCONNECT\r\n", line);
}

bool UploadFiles(const char* server, const char* user, const char* password,
                 const char* localDirectory, StringList& files) {
  // Tested before the program is contacted, so an empty list or a missing text answers false
  // without any box.
  if (files.GetCount() == 0 || *OrEmpty(server) == '\0' || *OrEmpty(user) == '\0' ||
      *OrEmpty(password) == '\0') {
    return false;
  }
  if (!ConnectIntegration()) {
    WarningBox(kNotInstalled);
    return false;
  }
  // A failure here returns without a disconnection request, which is sent only after FtpConnect
  // has succeeded.
  if (!SetFtpIp(server, user, password) || !FtpConnect()) return false;
  bool all = true;
  // `all` ends the loop at the first failure: if the second of three files fails, the third is not
  // requested.
  for (std::int32_t i = 0; all && i < files.GetCount(); ++i) {
    const char* name = files.GetAt(i);
    char path[PathSize];
    all = JoinPath(OrEmpty(localDirectory), name, path) && FtpSendFile(name, path, 1);
  }
  // Sent whether or not every file went; its own result does not change the answer.
  static_cast<void>(FtpDisconnect());
  return all;
}
