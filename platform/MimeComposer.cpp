// The MIME text of a mail message: headers that no typed line break can split, UTF-8 parts in
// base64, and file names that keep every character.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/HexText.h"
#include "platform/MailMessage.h"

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

// A typed address taken apart: the display name (unquoted) and the addr-spec.
struct MailAddress {
  std::string name;
  std::string spec;
};

bool IsAtext(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
}

// Atoms joined by single dots, nothing else.
bool IsDotAtom(std::string_view text) {
  bool atomStart = true;
  for (char c : text) {
    if (c == '.') {
      if (atomStart) return false;
      atomStart = true;
    } else if (IsAtext(c)) {
      atomStart = false;
    } else {
      return false;
    }
  }
  return !atomStart;
}

bool IsAddrSpec(std::string_view text) {
  const std::size_t at = text.find('@');
  return at != std::string_view::npos && IsDotAtom(text.substr(0, at)) &&
         IsDotAtom(text.substr(at + 1));
}

std::string_view TrimmedHeaderText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The text of a typed quoted string, or false when the name is not one. Double-byte
// characters are stepped over whole: a Big5 trail byte may be a backslash.
bool Unquote(std::string_view quoted, std::string& out) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  const std::string_view inner = quoted.substr(1, quoted.size() - 2);
  out.clear();
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(inner[i]);
    if (c >= 0x81 && i + 1 < inner.size()) {
      out.append(inner.substr(i, 2));
      ++i;
    } else if (c == '\\' && i + 1 < inner.size()) {
      out.push_back(inner[++i]);
    } else if (c == '"' || c == '\\') {
      return false;
    } else {
      out.push_back(inner[i]);
    }
  }
  return true;
}

bool ParseMailAddress(std::string_view typed, MailAddress& out) {
  for (char c : typed) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  const std::string_view text = TrimmedHeaderText(typed);
  if (text.empty() || text.back() != '>') {
    out.name.clear();
    out.spec.assign(text);
    return IsAddrSpec(text);
  }
  const std::size_t open = text.find('<');
  if (open == std::string_view::npos) return false;
  const std::string_view spec = text.substr(open + 1, text.size() - open - 2);
  const std::string_view name = TrimmedHeaderText(text.substr(0, open));
  if (!IsAddrSpec(spec) || name.find('>') != std::string_view::npos) return false;
  out.spec.assign(spec);
  if (name.starts_with('"')) return Unquote(name, out.name);
  out.name.assign(name);
  return true;
}

// An address for a header: the display name as a quoted string, or as encoded words when it
// holds other characters than ASCII.
std::string AddressHeader(const MailAddress& address) {
  if (address.name.empty()) return address.spec;
  if (!IsAscii(address.name)) return EncodedWords(address.name) + " <" + address.spec + ">";
  std::string quoted = "\"";
  for (char c : address.name) {
    if (c == '"' || c == '\\') quoted.push_back('\\');
    quoted.push_back(c);
  }
  return quoted + "\" <" + address.spec + ">";
}

// The header form of every address of the message; false when one is no mail address.
bool AddressHeaders(const MailMessage& message, std::string& from, std::vector<std::string>& to) {
  MailAddress address;
  if (!message.from.empty()) {
    if (!ParseMailAddress(message.from, address)) return false;
    from = AddressHeader(address);
  }
  for (const std::string& recipient : message.to) {
    if (TrimmedHeaderText(recipient).empty()) continue;
    if (!ParseMailAddress(recipient, address)) return false;
    to.push_back(AddressHeader(address));
  }
  return true;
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
  // "=_" cannot occur in a quoted-printable or base64 body, so the boundary holds even
  // when the random source fails and the hex is empty.
  return "=_zavon_" + RandomHex(12);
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

bool IsMailAddress(std::string_view typed) {
  MailAddress address;
  return ParseMailAddress(typed, address);
}

MailStatus ComposeMimeMessage(const MailMessage& message, std::string& out, std::string boundary) {
  out.clear();
  std::string from;
  std::vector<std::string> recipients;
  if (!AddressHeaders(message, from, recipients)) return MailStatus::kBadAddress;
  if (boundary.empty()) boundary = RandomBoundary();
  if (!from.empty()) out += "From: " + from + "\n";
  std::string to;
  for (const std::string& address : recipients) to += (to.empty() ? "" : ",\n ") + address;
  if (!to.empty()) out += "To: " + to + "\n";
  if (!message.subject.empty()) out += "Subject: " + EncodedWords(message.subject) + "\n";
  if (message.receiptRequested && !from.empty()) {
    out += "Disposition-Notification-To: " + from + "\n";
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
