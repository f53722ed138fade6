// The deferred error slot, the table of error texts and the warning box.
#include "base/Error.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>
#include <string_view>

#include "platform/Big5.h"
#include "platform/MessageBox.h"
#include "platform/StateReset.h"

namespace {

constexpr std::size_t kTextLimit = 275;             // longest text the slot holds
constexpr std::size_t kBufferSize = kTextLimit + 1;

// Plain pointers on purpose: they outlive every static destructor that might still post.
char* g_pending = nullptr;
char* g_message = nullptr;

[[maybe_unused]] const bool kErrorResetRegistered =
    platform::RegisterStateReset("error slot", &ResetErrorSlot);

enum class Argument { Ignored, Appended, InFront, Formatted };

struct Entry {
  const char* text;
  Argument argument;
};

constexpr Entry kTable[] = {
    {"不知名的錯誤", Argument::Ignored},                  // 0
    {"記憶體不夠", Argument::Ignored},                    // 1
    {"無法開啟檔案", Argument::Appended},                 // 2
    {"無法新建檔案", Argument::Appended},                 // 3
    {"無法讀取資料", Argument::Appended},                 // 4
    {"無法寫入資料", Argument::Appended},                 // 5
    {"磁碟空間已滿", Argument::Ignored},                  // 6
    {"沒有安裝印表機", Argument::Ignored},                // 7
    {"不知名的列印錯誤", Argument::Ignored},              // 8
    {"找不到指定的檔案", Argument::Appended},             // 9
    {"輸入值不合法，請重新輸入", Argument::Ignored},      // 10
    {"資料格式不正確", Argument::InFront},                // 11
    {"無法執行檔案", Argument::Appended},                 // 12
    {"無法建立目錄", Argument::Appended},                 // 13
    {"無法設定為唯讀", Argument::Appended},               // 14
    {"無法設定為允寫", Argument::Appended},               // 15
    {"注意", Argument::Ignored},                          // 16
    {"資料不正確", Argument::InFront},                    // 17
    {"檢查碼不正確", Argument::InFront},                  // 18
    {"無法啟用印表機驅動程式", Argument::Ignored},        // 19
    {"", Argument::Ignored},                              // 20
    {"檔案：<", Argument::Formatted},                     // 21, see kOverwriteTail
    {"不合法的目錄", Argument::Appended},                 // 22
    {"不合法的檔名\n檔名中不可包含下列字元\n\\/:*?\"<>", Argument::Appended},  // 23
    {"無法開啟剪貼簿", Argument::Ignored},                // 24
    {"無法將資料置入剪貼簿中", Argument::Ignored},        // 25
    {"無法清除剪貼簿原來的資料", Argument::Ignored},      // 26
    {"剪貼簿中沒有支援的資料格式", Argument::Ignored},    // 27
    {"找不到系統目錄", Argument::Ignored},                // 28
    {"無法重設印表機資訊", Argument::Ignored},            // 29
    {"新版格式，\n請先更新本軟體後才能讀取", Argument::Ignored},  // 30
    {"", Argument::Ignored},                              // 31
    {"", Argument::Ignored},                              // 32
    {"找不到指定的附件檔案", Argument::Appended},         // 33
};

constexpr const char* kOverwriteTail = ">已存在，\n是否將之覆蓋？";
constexpr const char* kArgumentJoint = "：\n";

// Collects the pieces of a message one byte past the limit, so that the final cut can tell
// whether the byte at the limit would have split a character.
class Composer {
 public:
  void Add(const char* piece) {
    for (; piece != nullptr && *piece != '\0' && length < sizeof(bytes); ++piece)
      bytes[length++] = *piece;
  }
  std::string_view Text() const { return {bytes, length}; }

 private:
  char bytes[kBufferSize + 1] = {};
  std::size_t length = 0;
};

// Copies the text, cut to the limit on a character boundary; the text may overlap the target.
void StoreCut(char* target, const char* text) {
  if (text == nullptr) text = "";
  std::size_t length = 0;
  while (length <= kTextLimit && text[length] != '\0') ++length;
  const std::size_t cut = platform::Big5CutLength(std::string_view(text, length), kTextLimit);
  std::memmove(target, text, cut);
  target[cut] = '\0';
}

bool MessageBufferReady() {
  if (g_message == nullptr) g_message = new (std::nothrow) char[kBufferSize]();
  return g_message != nullptr;
}

}  // namespace

void ClearError() {
  if (g_pending == nullptr) g_pending = new (std::nothrow) char[kBufferSize]();
  if (g_pending != nullptr) g_pending[0] = '\0';
}

bool HasError() { return g_pending != nullptr && g_pending[0] != '\0'; }

const char* GetErrorText() { return g_pending != nullptr ? g_pending : ""; }

void PostErrorText(const char* text) {
  if (!HasError()) SetErrorText(text);
}

void PostError(int code, const char* argument) {
  if (g_pending != nullptr && !HasError()) SetErrorText(ErrorMessage(code, argument));
}

void SetErrorText(const char* text) {
  if (g_pending != nullptr) StoreCut(g_pending, text);
}

void SetErrorCode(int code, const char* argument) {
  if (g_pending != nullptr) SetErrorText(ErrorMessage(code, argument));
}

bool ShowError() {
  if (!HasError()) return false;
  WarningBox(g_pending);
  ClearError();
  return true;
}

const char* ErrorMessage(int code, const char* argument) {
  if (code < 0 || code >= static_cast<int>(std::size(kTable))) return "";
  const Entry& entry = kTable[code];
  if (entry.argument == Argument::Ignored) return entry.text;
  if (!MessageBufferReady()) return "";
  // Composed apart from the buffer: the argument may be an earlier message held in it.
  Composer composer;
  switch (entry.argument) {
    case Argument::Appended:
      composer.Add(entry.text);
      if (argument != nullptr) {
        composer.Add(kArgumentJoint);
        composer.Add(argument);
      }
      break;
    case Argument::InFront:
      composer.Add(argument);
      composer.Add(entry.text);
      break;
    case Argument::Formatted:
      composer.Add(entry.text);
      composer.Add(argument);
      composer.Add(kOverwriteTail);
      break;
    case Argument::Ignored:
      break;
  }
  const std::string_view text = composer.Text();
  const std::size_t cut = platform::Big5CutLength(text, kTextLimit);
  std::memcpy(g_message, text.data(), cut);
  g_message[cut] = '\0';
  return g_message;
}

int WarningBox(const char* text) {
  return platform::ShowMessageBox(text != nullptr ? text : "", "注意",
                                  platform::MB_OK | platform::MB_ICONWARNING |
                                      platform::MB_TASKMODAL);
}

void ResetErrorSlot() {
  delete[] g_pending;
  g_pending = nullptr;
  delete[] g_message;
  g_message = nullptr;
}
