// The handshake with the image-conversion program.
#include "render/RunImageConverter.h"

#include <cstring>
#include <string>
#include <string_view>

#include "base/Clipboard.h"
#include "base/CursorShape.h"
#include "base/Error.h"
#include "platform/ClipboardStore.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "render/GDI.h"
#include "render/ImageFormats.h"

namespace {

constexpr int kAnswerSize = 257;  // answers of up to 256 bytes
constexpr std::uint32_t kPollInterval = 20;
constexpr const char* kNoAnswer = "無法轉換影像資料格式";

// "wait" under the answer format, leaving whatever else the clipboard holds.
bool PutWaiting() {
  if (!platform::ClipboardOpen()) {
    PostError(ERR_CLIP_OPEN);
    return false;
  }
  const bool put = platform::ClipboardPut(platform::RegisterClipboardFormat(kImageConverterReturn),
                                          std::string_view("wait", 5));
  platform::ClipboardClose();
  if (!put) PostError(ERR_CLIP_PUT);
  return put;
}

// The answer now under the format; false when the clipboard stream cannot be read.
bool ReadAnswer(std::string& answer) {
  Clipboard clipboard;
  clipboard.SetFormat(kImageConverterReturn);
  if (!clipboard.Open("r")) return false;
  char line[kAnswerSize] = "";
  if (!clipboard.ReadLine(line, kAnswerSize, true)) line[0] = '\0';
  static_cast<void>(clipboard.Close());
  answer = line;  // up to the terminating zero
  return true;
}

}  // namespace

bool RunImageConverter(const char* source, const char* target) {
  const std::string& program = ImageConverterPath();
  if (!PutWaiting()) return false;
  // An argument vector: the paths reach the program as two words, whatever they hold.
  const long pid = platform::StartProcess(
      {program, source != nullptr ? source : "", target != nullptr ? target : ""});
  if (pid < 0) {
    PostError(ERR_EXECUTE, program.c_str());
    return false;
  }
  const std::uint32_t started = platform::TickCount();
  SetCursorShape(CURSOR_WAIT);
  bool converted = false;
  for (;;) {
    GDI::Pump();
    static_cast<void>(platform::IsProcessRunning(pid));  // reaps the program once it ended
    if (ClipboardHasFormat(kImageConverterReturn)) {
      std::string answer;
      if (!ReadAnswer(answer)) break;
      if (answer == "ok") {
        converted = true;
        break;
      }
      if (answer != "wait") {
        // An empty answer would otherwise fail without a word.
        PostErrorText(answer.empty() ? kNoAnswer : answer.c_str());
        break;
      }
    }
    // Unsigned difference of the millisecond tick: right across midnight and its wrap.
    if (platform::TickCount() - started >= kImageConverterTimeout) {
      PostErrorText(kNoAnswer);
      break;
    }
    platform::Sleep(kPollInterval);
  }
  SetCursorShape(CURSOR_ARROW);
  // The converter may still be ending after its answer, or not have answered at all.
  platform::ReleaseProcess(pid);
  return converted;
}
