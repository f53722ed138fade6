// Reading and writing the tool bars' settings.
#include "shell/ControlBarSettings.h"

#include <algorithm>
#include <cstring>

#include "base/Big5View.h"
#include "base/Settings.h"

namespace {

// Keeps the tool bars' layout in the settings, one group of keys per bar, and falls back on the
// fixed bar table wherever a value is absent. Loading cuts stored text to the caller's buffer and
// forces positions onto the screen, so hand-edited settings cannot overrun either. Resetting
// depends on that fallback: it stores empty strings, which the loaders then treat as absent. The
// saving functions carry on after a failed write and report it at the end.
constexpr char kSection[] = "ZVQEL";
// The zeros stand at bars 1, 2, 3, 7 and 10, the ones whose default location is floating.
constexpr char kDefaultEnable[] = "100011101101";
constexpr int kMinimumSide = 32;
// The screen's lowest pixels are kept free of bars (the task bar of the desktop).
constexpr int kScreenReserve = 24;

// The order must match the fields in PositionField, since one index picks both the key and the
// field.
const char* const kPositionKeys[] = {"Pos", "X", "Y", "DX", "DY"};

std::int32_t* PositionField(BarPosition& position, int n) {
  std::int32_t* fields[] = {&position.location, &position.x, &position.y, &position.width,
                            &position.height};
  return fields[n];
}

// Cuts a value read into `out` (size bytes) on a character boundary.
void CutValue(char* out, int size) {
  // `size` counts the terminator: 13 keeps at most 12 bytes.
  const std::size_t length = Big5View(out).CutLength(static_cast<std::size_t>(size - 1));
  out[length] = '\0';
}

// Keeps one side of the bar inside the screen's extent along it.
void Clamp(std::int32_t& start, std::int32_t& length, int screenLength) {
  // The length is settled before the start, because the last step needs a length that fits. On a
  // width of 800, start 700 and length 200 give start 600.
  length = std::max(length, kMinimumSide);
  length = std::min(length, static_cast<std::int32_t>(screenLength));
  start = std::max(start, 0);
  if (start + length > screenLength) start = screenLength - length;
}

}  // namespace

std::string ControlBarKey(int bar, const char* suffix) {
  return "ControlBar" + std::to_string(bar) + suffix;
}

void LoadIconBarEnable(char* enable) {
  char stored[256];
  if (!GetSetting(kSection, "IconBarEnable", stored, sizeof stored)) {
    std::strcpy(enable, kDefaultEnable);
    return;
  }
  CutValue(stored, kControlBars + 1);
  std::strcpy(enable, stored);
}

bool SaveIconBarEnable(const char* enable) { return SetSetting(kSection, "IconBarEnable", enable); }

void LoadBarButtons(int bar, char* buttons) {
  // Clearing first leaves a bar outside the table with an empty string, so its callers find no
  // buttons.
  std::memset(buttons, 0, kBarButtonsMax + 1);
  if (bar < 0 || bar >= kControlBars) return;
  char stored[256];
  if (!GetSetting(kSection, ControlBarKey(bar, "").c_str(), stored, sizeof stored)) {
    std::strcpy(buttons, GetDefaultBarButtons(bar));
    return;
  }
  CutValue(stored, kBarButtonsMax + 1);
  std::strcpy(buttons, stored);
}

std::vector<std::int32_t> LoadShownBarCommands(int bar) {
  char buttons[kBarButtonsMax + 1];
  LoadBarButtons(bar, buttons);
  std::vector<std::int32_t> shown;
  // Stored characters past the bar's command list are ignored. Bar 0 with "11110000" gives 1101,
  // 1110, 1112 and 1113.
  for (int i = 0; buttons[i] != '\0' && GetBarButtonCommand(bar, i) != 0; ++i) {
    if (buttons[i] == '1') shown.push_back(GetBarButtonCommand(bar, i));
  }
  return shown;
}

void LoadBarPosition(int bar, BarPosition& position, const BarScreen& screen) {
  bool complete = true;
  for (int n = 0; n < 5 && complete; ++n) {
    complete = GetSettingLong(kSection, ControlBarKey(bar, kPositionKeys[n]).c_str(),
                              *PositionField(position, n));
  }
  // Reading stops at the first absent key with some fields already overwritten, so the defaults
  // replace all five. They are clamped as well: the symbol bar, 552 wide at x 84, moves to x 48 on
  // a screen 600 wide.
  if (!complete) GetDefaultBarPosition(bar, position);
  Clamp(position.x, position.width, screen.width);
  Clamp(position.y, position.height, screen.height - kScreenReserve);
}

bool SaveBarPosition(int bar, const BarPosition& position) {
  // PositionField hands out mutable pointers, hence the copy.
  BarPosition stored = position;
  bool saved = true;
  for (int n = 0; n < 5; ++n) {
    // The write stands before `&& saved` so that an earlier failure does not short-circuit the
    // remaining keys.
    saved = SetSettingLong(kSection, ControlBarKey(bar, kPositionKeys[n]).c_str(),
                           *PositionField(stored, n)) &&
            saved;
  }
  return saved;
}

bool ResetControlBarLayout() {
  bool saved = SetSetting(kSection, "IconBarEnable", "");
  for (int bar = 0; bar < kControlBars; ++bar) {
    BarPosition position;
    GetDefaultBarPosition(bar, position);
    saved = SetSetting(kSection, ControlBarKey(bar, "").c_str(), "") && saved;
    saved = SaveBarPosition(bar, position) && saved;
  }
  return saved;
}

bool SaveBarChoices(const char* enable, const char* enabledBefore, const char* const* buttons) {
  bool saved = SaveIconBarEnable(enable);
  const auto on = [](const char* text, int bar) {
    // The length is tested first, so a string too short to reach the bar counts as off and is not
    // read past its end.
    return static_cast<int>(std::strlen(text)) > bar && text[bar] == '1';
  };
  for (int bar = 0; bar < kControlBars; ++bar) {
    // A bar that comes back appears floating rather than where it was docked long ago.
    if (on(enable, bar) && !on(enabledBefore, bar))
      saved = SetSettingLong(kSection, ControlBarKey(bar, "Pos").c_str(), BAR_FLOATING) && saved;
  }
  // The symbol bar has no button list, so the loop stops before it; `buttons` must hold a string
  // for each bar from 0 to 10.
  for (int bar = 0; bar < kSymbolBar; ++bar)
    saved = SetSetting(kSection, ControlBarKey(bar, "").c_str(), buttons[bar]) && saved;
  return saved;
}
