// The texts of the mail results, and whether mail is available.
#include <cstdlib>

#include "base/Error.h"
#include "base/Settings.h"
#include "dispatch/EMailer.h"
#include "dispatch/MailSettings.h"
#include "platform/Process.h"
#include "platform/StateReset.h"

namespace {

// Decides whether mail can be used and turns mail result codes into pending errors. The first call
// of IsMapiAvailable stores the answer of FindMapiLibrary, and later calls reuse it until the
// state reset clears it. PostMapiResult only posts the error; CheckMapiResult also shows it.
struct Availability {
  bool tested = false;
  bool available = false;
};

Availability gAvailability;

[[maybe_unused]] const bool kMapiResultTextResetRegistered =
    platform::RegisterStateReset("mail availability", [] { gAvailability = Availability(); });

}  // namespace

bool FindMapiLibrary() {
  char value[80] = "";
  // A key that is present decides alone, without looking for the program: "1" gives true, while
  // "0" or a text with no leading number gives false.
  if (GetSetting("Mail", "MAPI", value, sizeof value)) return std::atoi(value) != 0;
  // Without the key the mail system's installation answers.
  const std::vector<std::string> words = SendmailWords();
  // Only the first word names the program; the rest are its arguments. The empty test protects
  // words[0].
  return !words.empty() && platform::ProgramExists(words[0]);
}

bool IsMapiAvailable() {
  if (!gAvailability.tested) {
    gAvailability.available = FindMapiLibrary();
    gAvailability.tested = true;
  }
  return gAvailability.available;
}

bool PostMapiResult(MapiResult result) {
  switch (result) {
    case SUCCESS_SUCCESS:
      return true;
    case MAPI_USER_ABORT:
    // A failed login is reported with the same text as a cancellation by the user.
    case MAPI_E_LOGIN_FAILURE:
      PostErrorText("使用者中斷");
      break;
    case MAPI_E_FAILURE:
      PostErrorText("MAPI 呼叫程式無法正常使用");
      break;
    case MAPI_E_DISK_FULL:
      PostError(ERR_DISK_FULL);
      break;
    case MAPI_E_INSUFFICIENT_MEMORY:
      PostError(ERR_NO_MEMORY);
      break;
    case MAPI_E_TOO_MANY_SESSIONS:
      PostErrorText("已開啟太多Mail節區");
      break;
    case MAPI_E_TOO_MANY_FILES:
      PostErrorText("訊息中包含太多檔案");
      break;
    case MAPI_E_TOO_MANY_RECIPIENTS:
      PostErrorText("訊息中有太多受文者");
      break;
    case MAPI_E_ATTACHMENT_NOT_FOUND:
      PostErrorText("找不到指定之資料檔");
      break;
    case MAPI_E_ATTACHMENT_OPEN_FAILURE:
      PostErrorText("資料檔無法開啟");
      break;
    case MAPI_E_ATTACHMENT_WRITE_FAILURE:
      PostError(ERR_WRITE);
      break;
    case MAPI_E_UNKNOWN_RECIPIENT:
      PostErrorText("郵件位址不正確");
      break;
    case MAPI_E_TEXT_TOO_LARGE:
      PostErrorText("訊息文字太長");
      break;
    case MAPI_E_NOT_SUPPORTED:
      PostErrorText("Mail系統不支援本功能");
      break;
    // A code without a case of its own still posts an error, so a false result has one pending.
    default:
      PostError(ERR_UNKNOWN);
      break;
  }
  return false;
}

void CheckMapiResult(MapiResult result) {
  if (!PostMapiResult(result)) static_cast<void>(ShowError());
}
