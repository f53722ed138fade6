// The about-document dialog and its runner.
#include "dialogs/ui/AboutDocInfo.h"

#include <cstdio>

#include "base/Error.h"
#include "base/LinkList.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/PickFromList.h"
#include "text/UpdateInfo.h"

namespace {

// Shows a document's details in a dialog. The constructor takes the values, SetupWindow writes
// them into the controls, and the history command runs ShowHistory. The last entry of the revision
// list fills the fields of the latest change, while the whole list, in its own order, becomes the
// history lines. Both go through FormatStamp, so stamps look alike everywhere.
constexpr int kDateFormat = 12;  // yyyy/mm/dd
constexpr int kTimeFormat = 9;   // hh:mm:ss

}  // namespace

// Null texts become empty strings here, so later code can use them without a check. Inside the
// initialisers a bare name means the parameter, which hides the member.
AboutDocInfo::AboutDocInfo(platform::TWindow* parent, const char* name, std::int32_t words,
                           const char* unit, const char* userName, PackedDate date, PackedTime time,
                           LinkList& revisions, bool hasAttachments)
    : TDialog(parent, IDD_ABOUT_DOC_INFO),
      name(name != nullptr ? name : ""),
      words(words),
      unit(unit != nullptr ? unit : ""),
      userName(userName != nullptr ? userName : ""),
      date(date),
      time(time),
      revisions(revisions),
      hasAttachments(hasAttachments) {
  Responses.AddCommand(IDC_HISTORY, [this] { ShowHistory(); });
}

// Date and time are unpacked and formatted apart, then joined by a blank; the hundredths are
// unpacked but not shown.
std::string AboutDocInfo::FormatStamp(PackedDate date, PackedTime time) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, hundredths = 0;
  UnpackDate(date, year, month, day);
  UnpackTime(time, hour, minute, second, hundredths);
  char dateText[DateTextSize];
  char timeText[DateTextSize];
  FormatDate(kDateFormat, year, month, day, dateText);
  FormatTime(kTimeFormat, hour, minute, second, timeText);
  return std::string(dateText) + " " + timeText;
}

void AboutDocInfo::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_NAME, name.c_str());
  // A 32-bit count needs at most 11 characters and the terminator, so 24 bytes are enough.
  char count[24];
  std::snprintf(count, sizeof count, "%ld", static_cast<long>(words));
  SetDlgItemText(IDC_WORDS, count);
  SetDlgItemText(IDC_CREATE_UNIT, unit.c_str());
  SetDlgItemText(IDC_CREATE_NAME, userName.c_str());
  SetDlgItemText(IDC_CREATE_DATE, FormatStamp(date, time).c_str());
  // A null last entry leaves the three fields of the latest change unwritten. The cast is
  // unchecked, so the list must hold UpdateInfo objects.
  if (auto* last = static_cast<UpdateInfo*>(revisions.Last())) {
    SetDlgItemText(IDC_MODIFY_UNIT, last->GetUnit());
    SetDlgItemText(IDC_MODIFY_NAME, last->GetUserName());
    SetDlgItemText(IDC_MODIFY_DATE, FormatStamp(last->GetDate(), last->GetTime()).c_str());
  }
  SetDlgItemText(IDC_ATTACHMENTS, hasAttachments ? "內含附件" : "不含附件");
  CenterWindow(this);
}

void AboutDocInfo::ShowHistory() {
  if (revisions.IsEmpty()) {
    WarningBox("本文件尚無修改歷史記錄");
    return;
  }
  // Drops an error left pending from before, so that the check after the loop concerns the
  // building of the lines.
  ClearError();
  StringList lines;
  for (Object* at = revisions.First(); at != nullptr; at = revisions.Next(at)) {
    const auto* record = static_cast<UpdateInfo*>(at);
    const std::string line = FormatStamp(record->GetDate(), record->GetTime()) + " " +
                             record->GetUserName() + " (" + record->GetUnit() + ")";
    // A failed Add ends the loop, and ShowError below then returns before a partial history is
    // offered.
    if (!lines.Add(line.c_str())) break;
  }
  if (ShowError()) return;
  char picked[2] = "";  // the choice is not used
  static_cast<void>(PickFromList(this, lines, picked, sizeof picked, "修改歷史一覽表"));
}

void RunAboutDocInfo(platform::TWindow* parent, const char* name, std::int32_t words,
                     const char* unit, const char* userName, PackedDate date, PackedTime time,
                     LinkList& revisions, bool hasAttachments) {
  AboutDocInfo dialog(parent, name, words, unit, userName, date, time, revisions, hasAttachments);
  // The dialog only displays, so its result is dropped.
  static_cast<void>(dialog.Execute());
}
