// The message channel between our programs and their peers: the stand-in for a program's
// window that another program finds by its title and posts messages to.
//
// Wire format, for outside programs:
// - Every window is a Unix datagram socket bound in the channel directory,
//   $XDG_RUNTIME_DIR/zavon/ (else "channel" in the private temporary directory); the
//   directory is the user's own, mode 0700.
// - A window's socket is named "<handle>.<title>": <handle> a decimal number from 1 to
//   2147483647 that names the window in messages, <title> its title (ASCII, no '/'; it may be
//   empty). A program finds a window by its title by looking for a name ending in ".<title>"
//   whose socket takes datagrams (a file whose socket is gone is a closed window).
// - A message is one datagram of exactly 12 bytes, three little-endian 32-bit values: the
//   message number (unsigned), then wParam and lParam (signed). Other sizes are dropped.
// - A message must be sent from the sender's own bound window socket: the receiver takes the
//   sender's handle from the socket's name. The receiver checks the sender's user with the
//   socket credentials (SO_PASSCRED) and drops a message of another user.
// - A message that announces a shared section carries it as one descriptor (SCM_RIGHTS) of
//   an anonymous memory file (memfd) that the sender wrote before posting; the receiver maps
//   it at the file's own size. A message with more than one descriptor is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/SharedSection.h"

namespace platform {

/// One message as it arrived.
struct ChannelMessage {
  std::uint32_t message = 0;
  std::int32_t wParam = 0;
  std::int32_t lParam = 0;
  std::uint32_t from = 0;  ///< the sender's window handle; 0 when it sent from no window
  /// The section the message carried, mapped for reading; null when it carried none, or one
  /// that is no section of this user.
  std::unique_ptr<SharedSection> section;
};

class ProgramChannel {
 public:
  ProgramChannel() = default;
  /// Closes the window (its socket goes).
  ~ProgramChannel();
  ProgramChannel(const ProgramChannel&) = delete;
  ProgramChannel& operator=(const ProgramChannel&) = delete;

  /// Opens a window under the title with a fresh handle; false when the channel directory or
  /// the socket cannot be made, or the title holds '/' or a zero byte.
  [[nodiscard]] bool Register(std::string_view title);
  void Close();
  bool IsOpen() const { return fd >= 0; }
  /// This window's handle; 0 while closed.
  std::uint32_t Handle() const { return handle; }

  /// Posts a message to the window with that handle, with the section when one is given;
  /// false when there is no such window or the datagram is refused.
  [[nodiscard]] bool Post(std::uint32_t to, std::uint32_t message, std::int32_t wParam,
                          std::int32_t lParam, const SharedSection* section = nullptr);

  /// Waits at most `timeoutMs` milliseconds (real time) for a message of this user; false
  /// when none came. `out` is replaced (its earlier section let go).
  [[nodiscard]] bool Receive(ChannelMessage& out, int timeoutMs);

  /// The handle of an open window with that title; 0 when there is none. The files of closed
  /// windows that it meets are removed.
  static std::uint32_t FindWindow(std::string_view title);
  /// Whether a window with that handle is open.
  static bool IsWindow(std::uint32_t handle);
  /// The channel directory (native form), made when missing; empty when it cannot be had
  /// safely.
  static std::string Directory();

 private:
  int fd = -1;
  std::uint32_t handle = 0;
  std::string path;
};

}  // namespace platform
