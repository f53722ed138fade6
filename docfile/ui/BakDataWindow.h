// The history viewer: a floating text window that lists, for one field of the active
// document, the changes of each editing run of the document's field history, and hands the
// latest change run of the current editing run back for undoing. At most one exists.
#pragma once

#include <cstdint>
#include <string>

#include "base/FloatingPlacement.h"
#include "base/ui/TextWindow.h"

class BakDateData;
class BakDateList;
class BakFramedata;
class FloatingFrame;

class BakDataWindow : public TextWindow {
 public:
  /// The commands of the viewer's context menu.
  static constexpr unsigned kRestoreItem = 1284;
  static constexpr unsigned kCloseItem = 1283;

  /// Where the viewer goes: the frame's screen position and the viewer's size.
  using Placement = FloatingPlacement;
  /// The stored settings of [BakDataView] that exist, and the screen.
  using PlacementInput = FloatingPlacementInput;
  /// The stored size when usable, else 10 by 15 font heights; the stored position when both
  /// values exist, else the top right corner; kept on the screen (PlaceFloating).
  static Placement Place(const PlacementInput& input);

  /// Closes an open viewer, then keeps the owner of the viewers to come and the commands
  /// they send (null, -1, -1 detaches).
  static void Register(platform::TWindow* owner, int restoreCommand, int secondCommand);
  /// With a name and both objects: opens the viewer (when an owner is registered) and shows
  /// the field's changes in every run; otherwise closes the viewer.
  static void ShowHistory(BakDateList* history, BakDateData* currentRun, const char* fieldName,
                          std::int32_t value);
  /// An empty name closes the viewer; else, with an owner registered, opens it and switches
  /// to the field.
  static void ShowField(const char* fieldName);
  static void Close();
  static bool IsOpen();
  /// Renders the content again.
  static void Refresh();
  /// Takes the last change run of the current run's entry of the field out of the entry
  /// and returns its text; null without a viewer or without changes.
  static const char* TakeRestoreText();
  /// The lowest position, kind and record count of the run last taken; false without a
  /// viewer.
  static bool GetRestoreInfo(std::int32_t& position, std::int32_t& kind, std::int32_t& count);
  static void SetFonts(int chineseFont, int englishFont);
  static void SetFootnoteType(int type);
  static void SetDisplayType(int type);
  /// The open viewer, or null.
  static BakDataWindow* GetViewer();
  /// The frame that holds the viewer, or null.
  static FloatingFrame* GetFrame();

  BakDataWindow(int restoreCommand, int secondCommand);
  ~BakDataWindow() override;

  /// Each character with the viewer's fonts: a double-byte one a font height wide, a
  /// single-byte one as wide as the English font makes it.
  void Draw(GDI& gdi) override;
  /// Saves the placement and lets go of the history: the viewer is closed.
  void CleanupWindow() override;
  /// The right button released inside the client area, while the field has changes of the
  /// current run, opens the menu of 回復 and 關閉 at the pointer.
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override;

 private:
  static bool Open();
  void SetContent(BakDateList* newHistory, BakDateData* run, const char* name,
                  std::int32_t newValue);
  void SwitchField(const char* name);
  void Render();
  const char* TakeLastRun();
  /// Sends the restore command up to the window that holds the viewer.
  void SendRestore();

  BakDateList* history = nullptr;
  BakDateData* currentRun = nullptr;
  BakFramedata* currentEntry = nullptr;
  std::string fieldName;
  std::string undoText;
  std::int32_t undoKind = 0;
  std::int32_t undoPosition = 0;
  std::int32_t undoCount = 0;
  int restoreCommand;
  int secondCommand;
  int chineseFont;
  int englishFont;
  std::int32_t value = 0;
  int footnoteType = 0;
  int displayType = 0;
  bool busy = false;
};
