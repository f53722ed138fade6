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

// Zeroes a section of ours, which its peer may still hold.
void Wipe(platform::SharedSection& section) {
  if (section.IsOpen()) std::memset(section.Data(), 0, section.Size());
}

// Clears the busy flag, puts the cursor back and wipes the request on every way out of a
// request: what it held (a password, say) stays nowhere once the request is over, answered,
// cancelled, quit or left by the program.
class RequestScope {
 public:
  RequestScope(bool& flag, platform::SharedSection& request) : flag_(flag), request_(request) {
    flag_ = true;
  }
  ~RequestScope() {
    Wipe(request_);
    flag_ = false;
    SetCursorShape(CURSOR_ARROW);
  }
  RequestScope(const RequestScope&) = delete;
  RequestScope& operator=(const RequestScope&) = delete;

 private:
  bool& flag_;
  platform::SharedSection& request_;
};

}  // namespace

ProgramLink::ProgramLink(const ProgramLinkNames& linkNames)
    : names(linkNames),
      channel(std::make_unique<platform::ProgramChannel>()),
      requestSection(std::make_unique<platform::SharedSection>()) {}

ProgramLink::~ProgramLink() { Wipe(*requestSection); }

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
  const RequestScope scope(busy, *requestSection);
  if (!PostRequest(text != nullptr ? text : "")) return false;
  platform::ChannelMessage answer;
  if (!WaitForReply(answer, cancel)) return false;
  if (reply == nullptr || answer.lParam <= 0) return true;
  return CopyReply(answer, *reply);
}

bool ProgramLink::PostRequest(const char* text) {
  const std::size_t length = std::strlen(text);
  // A new section for every request, held until the next one (the program reads it after
  // our message); the last one's wiped content goes with it.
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
  if (!channel->Post(peer, kLinkMessage, posted, static_cast<std::int32_t>(channel->Handle()),
                     requestSection.get())) {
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

bool ProgramLink::WaitForReply(platform::ChannelMessage& answer, const std::uint8_t* cancel) {
  const std::uint64_t quits = platform::QuitRequestCount();
  for (int looks = 1;; ++looks) {
    GDI::Pump();
    // A quit ends the wait; it stays posted, so the program's own closing runs after it.
    if (platform::QuitRequestCount() != quits || (cancel != nullptr && *cancel != 0)) {
      replyOwed = true;
      return false;
    }
    // Only the program asked answers this request; anything else is dropped.
    if (channel->Receive(answer, kReplyPollMs) && answer.from == peer &&
        answer.message == kLinkMessage) {
      return true;
    }
    if (looks % kLooksPerPeerCheck == 0 && !platform::ProgramChannel::IsWindow(peer)) {
      PostErrorText("無法送命令給資料庫元件");
      return false;
    }
  }
}

bool ProgramLink::CopyReply(const platform::ChannelMessage& answer, Memory& reply) {
  if (!reply.Open("c")) return false;
  if (answer.section == nullptr) {
    PostErrorText("無法開啟共用記憶體");
    return false;
  }
  const platform::SharedSection& section = *answer.section;
  const std::int32_t length = answer.lParam;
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
  Wipe(*requestSection);
  requestSection->Close();
  peer = 0;
  busy = false;
  replyOwed = false;
  ForgetConnection();
}
