// The request/reply link with an outside program.
#include "dispatch/ProgramLink.h"

#include <algorithm>
#include <cstring>

#include "base/CursorShape.h"
#include "base/Error.h"
#include "platform/Clock.h"
#include "platform/ProgramChannel.h"
#include "platform/QuitRequest.h"
#include "platform/SharedSection.h"
#include "render/GDI.h"

namespace {

// Between looks for the program's window after starting it.
constexpr std::uint32_t kStartLookInterval = 50;
// A wait for a reply looks at the channel this long between pumps.
constexpr int kReplyPollMs = 10;
// Every so many looks the wait checks that the program's window is still there.
constexpr int kLooksPerPeerCheck = 50;
// How many looks a new request spends on the answer to a request whose wait was given up.
constexpr int kOwedReplyLooks = 100;

// Clears the busy flag and puts the cursor back on every way out of a request.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyScope() {
    flag_ = false;
    SetCursorShape(CURSOR_ARROW);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

ProgramLink::ProgramLink(const ProgramLinkNames& linkNames)
    : names(linkNames),
      channel(std::make_unique<platform::ProgramChannel>()),
      requestSection(std::make_unique<platform::SharedSection>()) {}

ProgramLink::~ProgramLink() = default;

ProgramLink::Connection ProgramLink::Connect(bool (*startPeer)()) {
  if (peer != 0 && platform::ProgramChannel::IsWindow(peer)) return Connection::kConnected;
  if (connectAttempted) return connectResult ? Connection::kConnected : Connection::kFailed;
  connectAttempted = true;
  connectResult = false;
  if (!channel->IsOpen() && !channel->Register(names.ownTitle)) return Connection::kNoWindow;
  peer = platform::ProgramChannel::FindWindow(names.peerTitle);
  if (peer == 0) {
    if (startPeer != nullptr) static_cast<void>(startPeer());
    const std::uint32_t started = platform::TickCount();
    while (peer == 0 && platform::TickCount() - started <= kPeerStartWait) {
      platform::Sleep(kStartLookInterval);
      peer = platform::ProgramChannel::FindWindow(names.peerTitle);
    }
  }
  connectResult = peer != 0;
  return connectResult ? Connection::kConnected : Connection::kFailed;
}

bool ProgramLink::Request(const char* text, Memory* reply, const std::uint8_t* cancel) {
  if (busy) {
    PostErrorText("資料庫元件正使用中");
    return false;
  }
  BusyScope scope(busy);
  if (!PostRequest(text != nullptr ? text : "")) return false;
  std::int32_t length = 0;
  if (!WaitForReply(length, cancel)) return false;
  // Answered, the request is read: what it held (a password, say) does not stay behind.
  std::memset(requestSection->Data(), 0, requestSection->Size());
  if (reply == nullptr || length <= 0) return true;
  return CopyReply(length, *reply);
}

bool ProgramLink::PostRequest(const char* text) {
  const std::size_t length = std::strlen(text);
  // The section stays until the next request: the program reads it after our message.
  if (!requestSection->Create(names.requestSection, length + 1)) {
    PostErrorText("無法建立共用記憶體");
    return false;
  }
  if (requestSection->Size() < length + 1) {
    PostErrorText("無法寫入共用記憶體");
    return false;
  }
  std::memcpy(requestSection->Data(), text, length + 1);
  TakeOwedReply();
  SetCursorShape(CURSOR_WAIT);
  const auto posted = static_cast<std::int32_t>(names.lengthCountsZero ? length + 1 : length);
  if (!channel->Post(peer, kLinkMessage, posted, static_cast<std::int32_t>(channel->Handle()))) {
    PostErrorText("無法送命令給資料庫元件");
    return false;
  }
  return true;
}

// The answers carry no request number: the late answer to a request whose wait was given up
// (a quit, a cancel) is taken away first, for a while, so that it never passes for the next
// request's. Whatever else waits is dropped too.
void ProgramLink::TakeOwedReply() {
  platform::ChannelMessage stale;
  for (int looks = 0; replyOwed && looks < kOwedReplyLooks; ++looks) {
    if (channel->Receive(stale, kReplyPollMs) && stale.from == peer &&
        stale.message == kLinkMessage) {
      replyOwed = false;
    }
  }
  replyOwed = false;
  while (channel->Receive(stale, 0)) {
  }
}

bool ProgramLink::WaitForReply(std::int32_t& length, const std::uint8_t* cancel) {
  const std::uint64_t quits = platform::QuitRequestCount();
  for (int looks = 1;; ++looks) {
    GDI::Pump();
    // A quit ends the wait; it stays posted, so the program's own closing runs after it.
    if (platform::QuitRequestCount() != quits || (cancel != nullptr && *cancel != 0)) {
      replyOwed = true;
      return false;
    }
    platform::ChannelMessage message;
    // Only the program asked answers this request; anything else is dropped.
    if (channel->Receive(message, kReplyPollMs) && message.from == peer &&
        message.message == kLinkMessage) {
      length = message.lParam;
      return true;
    }
    if (looks % kLooksPerPeerCheck == 0 && !platform::ProgramChannel::IsWindow(peer)) {
      PostErrorText("無法送命令給資料庫元件");
      return false;
    }
  }
}

bool ProgramLink::CopyReply(std::int32_t length, Memory& reply) {
  if (!reply.Open("c")) return false;
  platform::SharedSection section;
  if (!section.Open(names.replySection)) {
    PostErrorText("無法開啟共用記憶體");
    return false;
  }
  // The posted length is the program's word; the section's own size bounds it.
  if (static_cast<std::size_t>(length) > section.Size()) {
    PostErrorText("無法讀取共用記憶體");
    return false;
  }
  std::int32_t copied = 0;
  while (copied < length) {
    const std::int32_t piece = std::min(length - copied, kReplyPieceSize);
    if (!reply.Write(section.Data() + copied, piece)) break;
    copied += piece;
  }
  static_cast<void>(reply.Seek(0, 0));
  return copied == length;
}

void ProgramLink::ForgetConnection() {
  connectAttempted = false;
  connectResult = false;
}

void ProgramLink::Reset() {
  channel->Close();
  requestSection->Close();
  platform::SharedSection::Remove(names.requestSection);
  peer = 0;
  busy = false;
  replyOwed = false;
  ForgetConnection();
}
