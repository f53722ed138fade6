// The request/reply link with an outside program over the program channel: the request text
// goes into a shared section that the posted message carries, and the program answers with a
// posted message that gives the length of its reply and carries the section holding it. The
// client waits for the answer while the window layer's pump keeps the windows alive.
//
// The request may hold a password (the FTP server's): its section is wiped on every way out
// of the request, answered or not, and when the link ends.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Memory.h"

namespace platform {
class ProgramChannel;
class SharedSection;
struct ChannelMessage;
}  // namespace platform

/// The message of both directions.
inline constexpr std::uint32_t kLinkMessage = 0x400;  // WM_USER
/// The reply is copied in pieces of this size.
inline constexpr std::int32_t kReplyPieceSize = 16384;
/// How long the connection waits for the program's window after starting it (milliseconds).
inline constexpr std::uint32_t kPeerStartWait = 5000;

struct ProgramLinkNames {
  const char* ownTitle;        ///< our window's title
  const char* peerTitle;       ///< the program's window title
  const char* requestSection;  ///< the label of the request's section
  bool lengthCountsZero;       ///< the posted length counts the request's terminating zero
};

class ProgramLink {
 public:
  explicit ProgramLink(const ProgramLinkNames& names);
  ~ProgramLink();
  ProgramLink(const ProgramLink&) = delete;
  ProgramLink& operator=(const ProgramLink&) = delete;

  enum class Connection { kConnected, kFailed, kNoWindow };

  /// Makes sure our window exists and the program's window is known. The first call of a run
  /// looks for the program's window and, when it is missing, calls `startPeer` once and looks
  /// again with short sleeps for kPeerStartWait on the platform clock; later calls give the
  /// first one's answer unless the window is still there. kNoWindow when our own window could
  /// not be made.
  Connection Connect(bool (*startPeer)());

  /// One exchange (see the request texts of the callers): true with the reply in `reply`,
  /// rewound, when one came. Posts "資料庫元件正使用中" while another exchange waits, and
  /// the texts of the sections and the message on failure. A quit during the wait ends it
  /// with false and leaves the quit posted; so does the program's window going away. A set
  /// `cancel` byte ends it with false after a pump.
  [[nodiscard]] bool Request(const char* text, Memory* reply, const std::uint8_t* cancel);

  /// Forgets the first connection attempt, so the next one looks (and starts) again.
  void ForgetConnection();
  /// Back to the state of a fresh run (our window closed). For tests.
  void Reset();

  bool IsBusy() const { return busy; }
  std::uint32_t PeerWindow() const { return peer; }

 private:
  bool PostRequest(const char* text);
  void TakeOwedReply();
  bool WaitForReply(platform::ChannelMessage& answer, const std::uint8_t* cancel);
  static bool CopyReply(const platform::ChannelMessage& answer, Memory& reply);

  ProgramLinkNames names;
  std::unique_ptr<platform::ProgramChannel> channel;
  std::unique_ptr<platform::SharedSection> requestSection;
  std::uint32_t peer = 0;
  bool busy = false;
  bool replyOwed = false;  // a wait ended before the program answered
  bool connectAttempted = false;
  bool connectResult = false;
};
