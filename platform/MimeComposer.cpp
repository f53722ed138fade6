// The MIME text of a mail message: headers that no typed line break can split, UTF-8 parts in
// base64, and file names that keep every character.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/MailMessage.h"
#include "platform/RandomBytes.h"

namespace platform {
namespace {

constexpr std::size_t kBase64LineChars = 76;
// An encoded word of 39 bytes is "=?UTF-8?B?" + 52 base64 characters + "?=": after
// "Subject: " the first line stays within 76 characters, as each continuation line does.
constexpr std::size_t kWordBytes = 39;
// A piece of an RFC 2231 file name stays short enough for a folded line with its
// " filename*NN*=UTF-8''" prefix.
constexpr std::size_t kNamePieceChars = 48;

const char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      out.push_back(k <= n ? kBase64Digits[(group >> (18 - 6 * k)) & 63] : '=');
    }
  }
  return out;
}

std::string Base64Lines(std::string_view bytes) {
  const std::string flat = Base64(bytes);
  std::string out;
  for (std::size_t i = 0; i < flat.size(); i += kBase64LineChars) {
    out.append(flat, i, kBase64LineChars);
    out.push_back('\n');
  }
  return out;
}

// Control characters (a typed CR or LF above all) become blanks: a header value stays one
// header.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return out;
}

// The length of the UTF-8 character that starts with this byte.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  if (lead >= 0xc0) return 2;
  return 1;
}

// RFC 2047 encoded words, one per folded line, each cut between UTF-8 characters.
std::string EncodedWords(std::string_view big5) {
  const std::string utf8 = Big5ToUtf8(OneLine(big5));
  std::string out;
  std::size_t start = 0;
  while (start < utf8.size()) {
    std::size_t end = start;
    while (end < utf8.size()) {
      const std::size_t next = end + Utf8Length(static_cast<unsigned char>(utf8[end]));
      if (next - start > kWordBytes) break;
      end = next;
    }
    if (!out.empty()) out += "\n ";
    out += "=?UTF-8?B?" + Base64(std::string_view(utf8).substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// An address as typed; a display name in other characters ("名稱 <a@b>") is encoded.
std::string AddressHeader(std::string_view typed) {
  std::string address = OneLine(typed);
  while (!address.empty() && address.front() == ' ') address.erase(0, 1);
  while (!address.empty() && address.back() == ' ') address.pop_back();
  if (IsAscii(address)) return address;
  const std::size_t open = address.rfind('<');
  if (open == std::string::npos) return EncodedWords(address);
  std::string name = address.substr(0, open);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return EncodedWords(name) + " " + address.substr(open);
}

bool IsAttrChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$&+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// The RFC 2231 form of a file name: UTF-8, percent-encoded, in numbered pieces when long.
std::string FileNameParameter(std::string_view big5Name) {
  const std::string utf8 = Big5ToUtf8(OneLine(big5Name));
  static const char kHex[] = "0123456789ABCDEF";
  std::vector<std::string> pieces(1);
  for (unsigned char c : utf8) {
    std::string encoded = IsAttrChar(c) ? std::string(1, static_cast<char>(c))
                                        : std::string{'%', kHex[c >> 4], kHex[c & 15]};
    // Pieces break between characters: a reader that decodes each piece alone still can.
    const bool continuation = (c & 0xc0) == 0x80;
    if (!continuation && pieces.back().size() + encoded.size() > kNamePieceChars - 9) {
      pieces.emplace_back();
    }
    pieces.back() += encoded;
  }
  if (pieces.size() == 1) return " filename*=UTF-8''" + pieces[0];
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    out += "\n filename*" + std::to_string(i) + "*=" + (i == 0 ? "UTF-8''" : "") + pieces[i];
    if (i + 1 < pieces.size()) out += ";";
  }
  return out;
}

MailStatus ReadAttachment(const std::string& big5Path, std::string& out) {
  const std::string native = NativePath(big5Path);
  const int fd = native.empty() ? -1 : ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return (native.empty() || errno == ENOENT || errno == ENOTDIR)
               ? MailStatus::kAttachmentMissing
               : MailStatus::kAttachmentUnreadable;
  }
  out.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return MailStatus::kAttachmentUnreadable;
    }
    out.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return MailStatus::kSent;
}

std::string RandomBoundary() {
  unsigned char bytes[12] = {};
  static_cast<void>(RandomBytes(bytes, sizeof bytes));
  std::string out = "=_zavon_";
  static const char kHex[] = "0123456789abcdef";
  for (unsigned char b : bytes) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

// Big5 text with CR LF or CR line ends, as UTF-8 with LF.
std::string TextBody(std::string_view big5) {
  std::string text;
  for (std::size_t i = 0; i < big5.size(); ++i) {
    if (big5[i] == '\r') {
      text.push_back('\n');
      if (i + 1 < big5.size() && big5[i + 1] == '\n') ++i;
    } else {
      text.push_back(big5[i]);
    }
  }
  return Big5ToUtf8(text);
}

}  // namespace

MailStatus ComposeMimeMessage(const MailMessage& message, std::string& out, std::string boundary) {
  if (boundary.empty()) boundary = RandomBoundary();
  out.clear();
  if (!message.from.empty()) out += "From: " + AddressHeader(message.from) + "\n";
  std::string to;
  for (const std::string& recipient : message.to) {
    const std::string address = AddressHeader(recipient);
    if (address.empty()) continue;
    to += (to.empty() ? "" : ",\n ") + address;
  }
  if (!to.empty()) out += "To: " + to + "\n";
  if (!message.subject.empty()) out += "Subject: " + EncodedWords(message.subject) + "\n";
  if (message.receiptRequested && !message.from.empty()) {
    out += "Disposition-Notification-To: " + AddressHeader(message.from) + "\n";
  }
  out += "MIME-Version: 1.0\n";
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\n\n";
  out += "--" + boundary + "\n";
  out += "Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: base64\n\n";
  out += Base64Lines(TextBody(message.text));
  for (const MailAttachment& attachment : message.attachments) {
    std::string bytes;
    const MailStatus read = ReadAttachment(attachment.path, bytes);
    if (read != MailStatus::kSent) return read;
    out += "--" + boundary + "\n";
    out += "Content-Type: application/octet-stream\nContent-Transfer-Encoding: base64\n";
    out += "Content-Disposition: attachment;" + FileNameParameter(attachment.name) + "\n\n";
    out += Base64Lines(bytes);
  }
  out += "--" + boundary + "--\n";
  return MailStatus::kSent;
}

}  // namespace platform
