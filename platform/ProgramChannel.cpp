// The program channel on Unix datagram sockets with sender credentials.
#include "platform/ProgramChannel.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/RandomBytes.h"
#include "platform/SystemDirectories_p.h"

namespace platform {
namespace {

constexpr std::size_t kMessageSize = 12;

bool IsPrivateDirectory(const std::string& dir) {
  struct stat st;
  return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 07777) == 0700;
}

// The directory's own directory must exist; only the last level is made here.
bool MakePrivateDirectory(const std::string& dir) {
  if (::mkdir(dir.c_str(), 0700) == 0) ::chmod(dir.c_str(), 0700);
  return IsPrivateDirectory(dir);
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

// The handle at the start of a socket's name ("<handle>.<title>"); 0 when it has none.
std::uint32_t HandleOfName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == 0 || dot == std::string_view::npos || dot > 10) return 0;
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < dot; ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    value = value * 10 + static_cast<unsigned>(name[i] - '0');
  }
  return value >= 1 && value <= 0x7fffffffu ? static_cast<std::uint32_t>(value) : 0;
}

// Whether a socket's window is open: connecting to one whose owner has gone is refused.
// Any other failure (a passing shortage, say) leaves the window taken as open, so that a
// live window's file is never removed.
bool SocketTakesDatagrams(const std::string& path) {
  sockaddr_un address;
  if (!FillAddress(path, address)) return false;
  const int probe = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return true;
  const bool refused =
      ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
      (errno == ECONNREFUSED || errno == ENOENT);
  ::close(probe);
  return !refused;
}

// The path of the open window whose name `accept`s, in directory order; closed windows met
// on the way are removed.
template <typename Accept>
std::string FindSocket(Accept accept) {
  const std::string dir = ProgramChannel::Directory();
  if (dir.empty()) return {};
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return {};
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name(entry->d_name);
    if (HandleOfName(name) != 0 && accept(name)) names.emplace_back(name);
  }
  ::closedir(listing);
  for (const std::string& name : names) {
    const std::string path = dir + "/" + name;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
    if (SocketTakesDatagrams(path)) return path;
    ::unlink(path.c_str());
  }
  return {};
}

std::uint32_t NewHandle() {
  std::uint32_t value = 0;
  while (value == 0) {
    if (!RandomBytes(&value, sizeof value)) return 0;
    value &= 0x7fffffffu;
  }
  return value;
}

void PutValue(unsigned char* out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t GetValue(const unsigned char* in) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | in[i];
  return value;
}

// Room for the sender's credentials and a few descriptors: a message carries one at most,
// and what comes beyond the room is closed by the system (the message is then dropped).
constexpr std::size_t kMaxDescriptors = 4;
constexpr std::size_t kControlSize =
    CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(sizeof(int) * kMaxDescriptors);

// What came beside a datagram: whether its sender is this user, and the descriptors it
// carried (ours to close).
struct Ancillary {
  bool sameUser = false;
  std::vector<int> descriptors;
};

Ancillary TakeAncillary(msghdr& header) {
  Ancillary extra;
  for (cmsghdr* item = CMSG_FIRSTHDR(&header); item != nullptr; item = CMSG_NXTHDR(&header, item)) {
    if (item->cmsg_level != SOL_SOCKET) continue;
    if (item->cmsg_type == SCM_CREDENTIALS && item->cmsg_len >= CMSG_LEN(sizeof(ucred))) {
      ucred credentials;
      std::memcpy(&credentials, CMSG_DATA(item), sizeof credentials);
      extra.sameUser = credentials.uid == ::geteuid();
    } else if (item->cmsg_type == SCM_RIGHTS) {
      const std::size_t count = (item->cmsg_len - CMSG_LEN(0)) / sizeof(int);
      for (std::size_t i = 0; i < count; ++i) {
        int descriptor;
        std::memcpy(&descriptor, CMSG_DATA(item) + i * sizeof(int), sizeof descriptor);
        extra.descriptors.push_back(descriptor);
      }
    }
  }
  return extra;
}

// The handle in the name of the socket a datagram came from; 0 for an unbound sender.
std::uint32_t SenderHandle(const sockaddr_un& sender, socklen_t length) {
  const std::size_t pathOffset = offsetof(sockaddr_un, sun_path);
  if (length <= pathOffset || sender.sun_path[0] == '\0') return 0;
  const std::string_view senderPath(sender.sun_path, strnlen(sender.sun_path, length - pathOffset));
  const std::size_t slash = senderPath.rfind('/');
  return HandleOfName(slash == std::string_view::npos ? senderPath : senderPath.substr(slash + 1));
}

}  // namespace

std::string ProgramChannel::Directory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string base;
  if (runtime != nullptr && runtime[0] == '/') {
    base = runtime;
  } else {
    base = detail::NativeTempDirectory();
    if (base.empty()) return {};
    base += "/channel";
    if (!MakePrivateDirectory(base)) return {};
    return base;
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  const std::string dir = base + "/zavon";
  return MakePrivateDirectory(dir) ? dir : std::string();
}

ProgramChannel::~ProgramChannel() { Close(); }

bool ProgramChannel::Register(std::string_view title) {
  Close();
  if (title.find('/') != std::string_view::npos || title.find('\0') != std::string_view::npos)
    return false;
  const std::string dir = Directory();
  if (dir.empty()) return false;
  const int sock = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (sock < 0) return false;
  const int on = 1;
  if (::setsockopt(sock, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0) {
    ::close(sock);
    return false;
  }
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::uint32_t candidate = NewHandle();
    if (candidate == 0) break;
    const std::string candidatePath =
        dir + "/" + std::to_string(candidate) + "." + std::string(title);
    sockaddr_un address;
    if (!FillAddress(candidatePath, address)) break;
    // A taken name (a handle in use) fails the bind; another handle is tried.
    if (::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      fd = sock;
      handle = candidate;
      path = candidatePath;
      return true;
    }
    if (errno != EADDRINUSE) break;
  }
  ::close(sock);
  return false;
}

void ProgramChannel::Close() {
  if (fd >= 0) {
    ::close(fd);
    ::unlink(path.c_str());
  }
  fd = -1;
  handle = 0;
  path.clear();
}

bool ProgramChannel::Post(std::uint32_t to, std::uint32_t message, std::int32_t wParam,
                          std::int32_t lParam, const SharedSection* section) {
  if (fd < 0 || to == 0) return false;
  if (section != nullptr && section->Descriptor() < 0) return false;
  const std::string prefix = std::to_string(to) + ".";
  const std::string target = FindSocket(
      [&prefix](std::string_view name) { return name.substr(0, prefix.size()) == prefix; });
  sockaddr_un address;
  if (target.empty() || !FillAddress(target, address)) return false;
  unsigned char datagram[kMessageSize];
  PutValue(datagram, message);
  PutValue(datagram + 4, static_cast<std::uint32_t>(wParam));
  PutValue(datagram + 8, static_cast<std::uint32_t>(lParam));
  iovec part{datagram, sizeof datagram};
  msghdr header{};
  header.msg_name = &address;
  header.msg_namelen = sizeof address;
  header.msg_iov = &part;
  header.msg_iovlen = 1;
  alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(int))] = {};
  if (section != nullptr) {
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    cmsghdr* item = CMSG_FIRSTHDR(&header);
    item->cmsg_level = SOL_SOCKET;
    item->cmsg_type = SCM_RIGHTS;
    item->cmsg_len = CMSG_LEN(sizeof(int));
    const int descriptor = section->Descriptor();
    std::memcpy(CMSG_DATA(item), &descriptor, sizeof descriptor);
  }
  ssize_t sent;
  do {
    sent = ::sendmsg(fd, &header, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(sizeof datagram);
}

bool ProgramChannel::Receive(ChannelMessage& out, int timeoutMs) {
  out = ChannelMessage();
  if (fd < 0) return false;
  pollfd waiting{fd, POLLIN, 0};
  if (::poll(&waiting, 1, timeoutMs < 0 ? 0 : timeoutMs) <= 0) return false;
  unsigned char datagram[kMessageSize + 1];
  sockaddr_un sender;
  std::memset(&sender, 0, sizeof sender);
  iovec part{datagram, sizeof datagram};
  alignas(cmsghdr) unsigned char control[kControlSize];
  msghdr header{};
  header.msg_name = &sender;
  header.msg_namelen = sizeof sender;
  header.msg_iov = &part;
  header.msg_iovlen = 1;
  header.msg_control = control;
  header.msg_controllen = sizeof control;
  const ssize_t got = ::recvmsg(fd, &header, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
  if (got < 0) return false;
  const Ancillary extra = TakeAncillary(header);
  if (got != static_cast<ssize_t>(kMessageSize) ||
      (header.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0 || !extra.sameUser ||
      extra.descriptors.size() > 1) {
    for (const int descriptor : extra.descriptors) ::close(descriptor);
    return false;
  }
  out.message = GetValue(datagram);
  out.wParam = static_cast<std::int32_t>(GetValue(datagram + 4));
  out.lParam = static_cast<std::int32_t>(GetValue(datagram + 8));
  out.from = SenderHandle(sender, header.msg_namelen);
  if (!extra.descriptors.empty()) {
    out.section = std::make_unique<SharedSection>();
    if (!out.section->Adopt(extra.descriptors.front())) out.section.reset();
  }
  return true;
}

std::uint32_t ProgramChannel::FindWindow(std::string_view title) {
  // Built by appending: g++ 12 at -O3 reports a false overlap on "." + std::string(title).
  std::string suffix(1, '.');
  suffix.append(title);
  const std::string found = FindSocket([&suffix](std::string_view name) {
    const std::size_t dot = name.find('.');
    return dot != std::string_view::npos && dot > 0 && name.substr(dot) == suffix;
  });
  if (found.empty()) return 0;
  return HandleOfName(std::string_view(found).substr(found.rfind('/') + 1));
}

bool ProgramChannel::IsWindow(std::uint32_t to) {
  if (to == 0) return false;
  const std::string prefix = std::to_string(to) + ".";
  return !FindSocket([&prefix](std::string_view name) {
            return name.substr(0, prefix.size()) == prefix;
          }).empty();
}

}  // namespace platform
