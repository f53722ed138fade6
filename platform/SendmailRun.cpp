// Handing a composed message to the sendmail program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/HexText.h"
#include "platform/MailMessage.h"
#include "platform/Process.h"
#include "platform/SystemDirectories_p.h"

namespace platform {
namespace {

constexpr std::size_t kMessageLimit = 1024;

// A new file of ours in the private temporary directory, made with exclusive create.
int CreateMessageFile(std::string& path, const char* suffix) {
  const std::string dir = detail::NativeTempDirectory();
  if (dir.empty()) return -1;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string random = RandomHex(6);
    if (random.empty()) return -1;
    path = dir + "/mail-" + random + suffix;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

MailStatus WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return errno == ENOSPC || errno == EDQUOT ? MailStatus::kDiskFull : MailStatus::kWriteFailed;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return MailStatus::kSent;
}

// The start of what the program wrote on its standard error, without its final line end.
std::string ProgramMessage(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text(kMessageLimit, '\0');
  const ssize_t got = ::read(fd, text.data(), text.size());
  ::close(fd);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return Utf8ToBig5(text);
}

// The sender or the first recipient that is no mail address, as typed.
std::string FirstBadAddress(const MailMessage& message) {
  if (!message.from.empty() && !IsMailAddress(message.from)) return message.from;
  for (const std::string& recipient : message.to) {
    if (recipient.find_first_not_of(' ') != std::string::npos && !IsMailAddress(recipient))
      return recipient;
  }
  return {};
}

// Starts the program on the message file with its standard error kept, and waits.
void RunSendmail(const std::vector<std::string>& words, const std::string& messagePath,
                 MailResult& result) {
  std::string errorPath;
  const int errorFd = CreateMessageFile(errorPath, ".err");
  if (errorFd >= 0) ::close(errorFd);
  const long pid = StartProcessWithInput(words, Big5Path(messagePath),
                                         errorFd >= 0 ? Big5Path(errorPath) : std::string());
  result.exitCode = pid > 0 ? WaitProcess(pid) : -1;
  result.status = result.exitCode == 0 ? MailStatus::kSent : MailStatus::kFailed;
  if (errorFd >= 0) {
    result.message = ProgramMessage(errorPath);
    ::unlink(errorPath.c_str());
  }
}

}  // namespace

MailResult SendMailMessage(const MailMessage& message,
                           const std::vector<std::string>& sendmailWords) {
  MailResult result;
  std::string text;
  result.status = ComposeMimeMessage(message, text);
  if (result.status == MailStatus::kBadAddress) result.message = FirstBadAddress(message);
  if (result.status != MailStatus::kSent) return result;
  if (sendmailWords.empty()) {
    result.status = MailStatus::kFailed;
    return result;
  }
  std::string path;
  const int fd = CreateMessageFile(path, ".eml");
  if (fd < 0) {
    result.status = errno == ENOSPC ? MailStatus::kDiskFull : MailStatus::kWriteFailed;
    return result;
  }
  result.status = WriteAll(fd, text);
  if (::close(fd) != 0 && result.status == MailStatus::kSent) {
    result.status = errno == ENOSPC ? MailStatus::kDiskFull : MailStatus::kWriteFailed;
  }
  if (result.status == MailStatus::kSent) {
    std::vector<std::string> words = sendmailWords;
    words.push_back("-t");  // the recipients come from the headers
    words.push_back("-i");  // a line of a lone dot does not end the message
    RunSendmail(words, path, result);
  }
  ::unlink(path.c_str());
  return result;
}

}  // namespace platform
