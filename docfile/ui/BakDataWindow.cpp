// The history viewer: one per program, opened in a floating frame beside the owner, placed
// where it was last closed, rendering the change runs of one field run by run.
#include "docfile/ui/BakDataWindow.h"

#include <cstdio>
#include <vector>

#include "base/DateTime.h"
#include "base/ui/FloatingWindowSlot.h"
#include "base/ui/FontLineDrawing.h"
#include "docfile/BakDateData.h"
#include "docfile/BakDateList.h"
#include "docfile/BakFramedata.h"
#include "docfile/BakWordList.h"
#include "docfile/ui/BakChangeRun.h"
#include "platform/StateReset.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/WindowMessages.h"
#include "render/FontTables.h"

namespace {

// Shows the recorded changes of one field and hands the newest ones back for undo. Register must
// name an owner before anything opens; the static operations then reach the single viewer through
// the slot they share. Showing a field stores plain pointers into the caller's history, and Render
// reads them to rebuild the lines from grouped records. Taking a run removes its records from the
// current entry and keeps its text and numbers in the viewer, from which GetRestoreInfo answers
// afterwards. Closing clears the pointers.
constexpr char kSection[] = "BakDataView";
constexpr char kCaption[] = "歷史文字修改資訊顯示視窗";

FloatingWindowSlot gViewerSlot(kSection);

void ResetViewerState() { gViewerSlot.Reset(); }

[[maybe_unused]] const bool kBakDataWindowResetRegistered =
    platform::RegisterStateReset("history viewer", &ResetViewerState);

// Any kind besides 0 and 1 falls through to the last label, so 2 and 7 both read as 修改.
const char* KindLabel(std::int16_t kind) {
  if (kind == 0) return "新增：";
  if (kind == 1) return "刪除：";
  return "修改：";
}

// Numbers are printed without leading zeros, so nine seconds past 7:08 reads 7:8:9. The stamp
// opens with the bracket that closes the user's name; hundredths are unpacked because the call
// wants them and are not shown.
std::string RunHeader(const BakDateData& run) {
  PackedDate date = 0;
  PackedTime time = 0;
  run.GetDateTime(date, time);
  int year, month, day, hour, minute, second, hundredths;
  UnpackDate(date, year, month, day);
  UnpackTime(time, hour, minute, second, hundredths);
  char stamp[80];
  std::snprintf(stamp, sizeof stamp, "] [%d/%d/%d  %d:%d:%d]", year, month, day, hour, minute,
                second);
  return std::string("單位=[") + run.GetUnit() + "] 使用者=[" + run.GetUser() + stamp;
}

}  // namespace

BakDataWindow::Placement BakDataWindow::Place(const PlacementInput& input) {
  return PlaceFloating(input, {10, 15, false});
}

BakDataWindow::BakDataWindow(int restoreCommand, int secondCommand)
    : TextWindow(nullptr, kCaption),
      restoreCommand(restoreCommand),
      secondCommand(secondCommand),
      chineseFont(GetDefaultChineseFont()),
      englishFont(GetDefaultEnglishFont()) {
  Responses.AddCommand(kRestoreItem, [this] { SendRestore(); });
  Responses.AddCommand(kCloseItem, [this] { gViewerSlot.CloseFrom(this); });
}

// Deleted with its frame, also when the owner deletes the frame with itself.
BakDataWindow::~BakDataWindow() { gViewerSlot.Forget(this); }

// --- program-wide operations ---

void BakDataWindow::Register(platform::TWindow* owner, int restoreCommand, int secondCommand) {
  gViewerSlot.SetOwner(owner, restoreCommand, secondCommand);
}

// Callers use GetViewer right after a true result without a null test. Closed frames are deleted
// first, and a frame that is still there is kept as it is, without a second viewer.
bool BakDataWindow::Open() {
  gViewerSlot.DeleteClosed();
  if (gViewerSlot.Frame() != nullptr) return true;
  if (gViewerSlot.Owner() == nullptr) return false;
  auto* viewer = new BakDataWindow(gViewerSlot.PickCommand(), gViewerSlot.SecondCommand());
  viewer->AddLine("顯示各欄位修改記錄");
  return gViewerSlot.Open(viewer, Place(gViewerSlot.ReadPlacementInput()));
}

void BakDataWindow::ShowHistory(BakDateList* history, BakDateData* currentRun,
                                const char* fieldName, std::int32_t value) {
  if (fieldName == nullptr || fieldName[0] == '\0' || history == nullptr || currentRun == nullptr) {
    Close();
    return;
  }
  if (!Open()) return;
  GetViewer()->SetContent(history, currentRun, fieldName, value);
}

void BakDataWindow::ShowField(const char* fieldName) {
  if (fieldName == nullptr || fieldName[0] == '\0') {
    Close();
    return;
  }
  if (!Open()) return;
  GetViewer()->SwitchField(fieldName);
}

void BakDataWindow::Close() { gViewerSlot.Close(); }

bool BakDataWindow::IsOpen() { return GetViewer() != nullptr; }

void BakDataWindow::Refresh() {
  if (GetViewer() != nullptr) GetViewer()->Render();
}

// The text belongs to the viewer: the pointer holds until the next run is taken or the viewer is
// deleted.
const char* BakDataWindow::TakeRestoreText() {
  return GetViewer() != nullptr ? GetViewer()->TakeLastRun() : nullptr;
}

// Without a viewer the three outputs stay untouched. With one they repeat the last successful
// take, or zeros before the first.
bool BakDataWindow::GetRestoreInfo(std::int32_t& position, std::int32_t& kind,
                                   std::int32_t& count) {
  const BakDataWindow* viewer = GetViewer();
  if (viewer == nullptr) return false;
  position = viewer->undoPosition;
  kind = viewer->undoKind;
  count = viewer->undoCount;
  return true;
}

void BakDataWindow::SetFonts(int chineseFont, int englishFont) {
  BakDataWindow* viewer = GetViewer();
  if (viewer == nullptr ||
      (viewer->chineseFont == chineseFont && viewer->englishFont == englishFont))
    return;
  viewer->chineseFont = chineseFont;
  viewer->englishFont = englishFont;
  viewer->Invalidate(true);
}

void BakDataWindow::SetFootnoteType(int type) {
  if (GetViewer() == nullptr) return;
  GetViewer()->footnoteType = type;
  GetViewer()->Invalidate(true);
}

void BakDataWindow::SetDisplayType(int type) {
  if (GetViewer() == nullptr) return;
  GetViewer()->displayType = type;
  GetViewer()->Invalidate(true);
}

BakDataWindow* BakDataWindow::GetViewer() { return gViewerSlot.Get<BakDataWindow>(); }

FloatingFrame* BakDataWindow::GetFrame() { return gViewerSlot.Frame(); }

// --- the viewer's content ---

void BakDataWindow::SetContent(BakDateList* newHistory, BakDateData* run, const char* name,
                               std::int32_t newValue) {
  history = newHistory;
  currentRun = run;
  value = newValue;
  fieldName = name;
  // Adds an empty entry to the run when it has none for this field, so merely showing a field can
  // extend the history.
  currentEntry = currentRun->FindOrAddFrame(name);
  Render();
}

// The same name returns before any work, even if records have changed since; Refresh is the call
// that redraws those.
void BakDataWindow::SwitchField(const char* name) {
  if (fieldName == name) return;
  ClearLines();
  fieldName = name;
  currentEntry = currentRun != nullptr ? currentRun->FindOrAddFrame(name) : nullptr;
  Render();
}

// The busy flag makes a Render that is reached from within this one return at once, so the lines
// are not cleared halfway through the loop.
void BakDataWindow::Render() {
  if (busy) return;
  busy = true;
  ClearLines();
  AddLine(("顯示[" + fieldName + "]欄位修改記錄").c_str());
  if (history != nullptr) {
    for (Object* object = history->First(); object != nullptr; object = history->Next(object)) {
      auto* run = static_cast<BakDateData*>(object);
      BakFramedata* entry = run->FindOrAddFrame(fieldName.c_str());
      // The lookup adds an entry to runs that lacked one; an entry without records gets no header
      // line.
      if (entry == nullptr || entry->GetWords().GetCount() == 0) continue;
      AddLine(RunHeader(*run).c_str());
      for (const BakChangeRun& change : GroupChangeRuns(entry->GetWords())) {
        AddLine((KindLabel(change.kind) + change.text).c_str());
      }
    }
  }
  AddLine("\n");
  busy = false;
}

const char* BakDataWindow::TakeLastRun() {
  if (currentEntry == nullptr) return nullptr;
  BakWordList& words = currentEntry->GetWords();
  const std::vector<BakChangeRun> runs = GroupChangeRuns(words);
  if (runs.empty()) return nullptr;
  const BakChangeRun& last = runs.back();
  // Copied into the viewer because the grouped runs are local and the returned pointer must
  // outlive them.
  undoText = last.text;
  undoKind = last.kind;
  undoPosition = last.position;
  undoCount = last.count;
  // Each deletion moves the later records down one, so the same index is deleted count times: with
  // first 3 and count 2, records 3 and 4 go.
  for (std::int32_t i = 0; i < last.count; ++i) words.DeleteAt(last.first);
  return undoText.c_str();
}

void BakDataWindow::SendRestore() {
  if (restoreCommand == -1 || GetParent() == nullptr) return;
  GetParent()->RouteCommand(static_cast<unsigned>(restoreCommand));
}

// --- window ---

void BakDataWindow::MouseInput(unsigned message, int x, int y, unsigned keyState) {
  TextWindow::MouseInput(message, x, y, keyState);
  if (message != platform::WM_RBUTTONUP) return;
  int left = 0, top = 0, width = 0, height = 0;
  GetClientArea(left, top, width, height);
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Without changes of the current run there is nothing to undo, and the menu stays shut.
  if (currentEntry == nullptr || currentEntry->GetWords().GetCount() == 0) return;
  platform::TMenu menu;
  menu.AppendItem(kRestoreItem, "回復");
  menu.AppendItem(kCloseItem, "關閉");
  // x and y count from the client area's corner, so its offset in the window is added. The result
  // is dropped because the chosen item comes back as a command.
  static_cast<void>(platform::TrackPopupMenu(menu, *this, {left + x, top + y}));
}

void BakDataWindow::Draw(GDI& gdi) {
  DrawLinesInFonts(*this, gdi, {chineseFont, englishFont, footnoteType, displayType});
}

void BakDataWindow::CleanupWindow() {
  gViewerSlot.Closing(this);
  history = nullptr;
  currentRun = nullptr;
  currentEntry = nullptr;
  fieldName.clear();
  TextWindow::CleanupWindow();
}
