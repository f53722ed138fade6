// Value helpers, line reader, copies and scrambling shared by every byte stream.
#include "base/BaseFileIO.h"

#include <algorithm>

#include "base/Big5View.h"
#include "base/Error.h"

namespace {

constexpr std::int32_t kCopyPiece = 512;
constexpr unsigned char kCtrlZ = 26;

}  // namespace

bool BaseFileIO::ReadLine(char* buffer, int size, bool strip) {
  // One Read per byte; the end is asked of the stream first, so that the line reader never
  // reads beyond the data (which posts an error on every stream).
  class StreamBytes : public LineBytes {
   public:
    explicit StreamBytes(BaseFileIO& s) : stream(s) {}
    bool Get(unsigned char& byte) override { return !stream.IsEof() && stream.Read(&byte, 1) == 1; }
    // A stream that refuses the move has failed, and its next read says so.
    void Back() override { static_cast<void>(stream.Seek(-1, 1)); }
    void ToEnd() override { static_cast<void>(stream.Seek(0, 2)); }

   private:
    BaseFileIO& stream;
  };
  StreamBytes bytes(*this);
  return ReadLineFrom(bytes, buffer, size, strip);
}

bool BaseFileIO::ReadLineFrom(LineBytes& bytes, char* buffer, int size, bool strip) {
  if (buffer == nullptr || size < 1) return false;
  int stored = 0;
  bool afterLead = false;  // the byte before started a character as a lead byte
  // Whether a trail byte comes next (it is left in the stream): then the lead byte just
  // taken starts a double-byte character.
  const auto trailFollows = [&bytes] {
    unsigned char next = 0;
    if (!bytes.Get(next)) return false;
    bytes.Back();
    return Big5View::IsTrailByte(next);
  };
  unsigned char c = 0;
  while (stored < size - 1 && bytes.Get(c)) {
    if (c == kCtrlZ) {
      bytes.ToEnd();
      break;
    }
    if (c == '\r' || c == '\n') {
      buffer[stored++] = '\n';
      unsigned char following = 0;
      if (c == '\r' && bytes.Get(following) && following != '\n') bytes.Back();
      break;
    }
    const bool lead = !(afterLead && Big5View::IsTrailByte(c)) && Big5View::IsLeadByte(c);
    if (lead && stored > 0 && stored == size - 2 && trailFollows()) {
      // The character does not fit: it starts the next line instead.
      bytes.Back();
      break;
    }
    afterLead = lead;
    buffer[stored++] = static_cast<char>(c);
  }
  buffer[stored] = '\0';
  if (stored == 0) return false;
  if (strip && buffer[stored - 1] == '\n') buffer[stored - 1] = '\0';
  return true;
}

bool BaseFileIO::WriteChar(char value) { return Write(&value, 1); }

bool BaseFileIO::WriteShort(std::int16_t value) {
  return WriteUShort(static_cast<std::uint16_t>(value));
}

bool BaseFileIO::WriteUShort(std::uint16_t value) {
  const unsigned char bytes[2] = {static_cast<unsigned char>(value),
                                  static_cast<unsigned char>(value >> 8)};
  return Write(bytes, 2);
}

bool BaseFileIO::WriteLong(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                  static_cast<unsigned char>(v >> 16),
                                  static_cast<unsigned char>(v >> 24)};
  return Write(bytes, 4);
}

bool BaseFileIO::WriteBool(bool flag) { return WriteChar(flag ? 1 : 0); }

bool BaseFileIO::WriteLine(const char* text) {
  std::int32_t length = 0;
  if (text != nullptr)
    while (text[length] != '\0') ++length;
  const bool wroteText = Write(text, length);
  return Write("\r\n", 2) && wroteText;
}

std::uint8_t BaseFileIO::ReadUChar() {
  unsigned char byte = 0;
  static_cast<void>(Read(&byte, 1));  // bytes not delivered read as 0
  return byte;
}

std::uint16_t BaseFileIO::ReadUShort() {
  unsigned char bytes[2] = {0, 0};
  static_cast<void>(Read(bytes, 2));
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::int16_t BaseFileIO::ReadShort() { return static_cast<std::int16_t>(ReadUShort()); }

std::int32_t BaseFileIO::ReadLong() {
  unsigned char bytes[4] = {0, 0, 0, 0};
  static_cast<void>(Read(bytes, 4));
  const std::uint32_t v =
      bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<std::int32_t>(v);
}

bool BaseFileIO::ReadBool() { return ReadUChar() != 0; }

std::int32_t BaseFileIO::GetRemaining() {
  const std::int32_t position = Tell();
  const std::int32_t size = GetSize();
  return size > position ? size - position : 0;
}

void BaseFileIO::StartScramble(std::uint32_t seed) {
  Seed(seed);
  scrambled = true;
}

void BaseFileIO::ScrambleEach(unsigned char* bytes, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) bytes[i] ^= static_cast<unsigned char>(Next());
}

bool BaseFileIO::CopyBytes(BaseFileIO& from, BaseFileIO& to, std::int32_t n) {
  unsigned char piece[kCopyPiece];
  while (n > 0) {
    const std::int32_t want = std::min(n, kCopyPiece);
    // A stream may deliver less than asked without being at its end; only nothing at all
    // means the bytes are not there.
    std::int32_t got = 0;
    while (got < want) {
      const std::int32_t delivered = from.Read(piece + got, want - got);
      if (delivered <= 0) return false;
      got += delivered;
    }
    if (!to.Write(piece, want)) return false;
    n -= want;
  }
  return true;
}

bool BaseFileIO::CopyTo(BaseFileIO& other, std::int32_t n) {
  if (!Open("r")) return false;
  bool copied = true;
  if (n <= 0) {
    n = GetSize();
    copied = other.WriteLong(n);
  }
  if (n > GetRemaining()) {
    PostError(ERR_READ);
    copied = false;
  }
  copied = copied && CopyBytes(*this, other, n);
  return Close() && copied;
}

bool BaseFileIO::CopyFrom(BaseFileIO& other, std::int32_t n) {
  if (!Open("cd")) return false;
  if (n <= 0) n = other.ReadLong();
  bool copied = true;
  if (n < 0 || n > other.GetRemaining()) {
    // A stored count that the stream cannot hold is bad data, not a size to copy.
    PostError(ERR_READ);
    copied = false;
  }
  copied = copied && CopyBytes(other, *this, n);
  return Close() && copied;
}
