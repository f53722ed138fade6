// How the text of a frame, a field or a line text is laid out: direction, placement, line
// alignment, English breaks, small-character alignment and rotation mode in six lists, and
// nine layout switches; a mask disables any of them for the whole run.
#pragma once

#include <array>

#include "platform/ui/TDialog.h"

class ComboBox;

class SelectTypeSet : public platform::TDialog {
 public:
  enum {
    IDD_SELECT_TYPE_SET = 244,
    IDC_DIRECTION = 501,
    IDC_ROTATION_MODE = 502,
    IDC_SWITCHES = 503,
    IDC_SMALL_ALIGN = 511,
    IDC_ENGLISH_BREAK = 512,
    IDC_LINE_ALIGN = 513,
    IDC_PLACEMENT = 514,
  };
  /// The lists in the order of the values and of the mask bits 16 to 21.
  enum { kDirection, kPlacement, kLineAlign, kEnglishBreak, kSmallAlign, kRotationMode, kLists };
  /// The check boxes of flag bits 0x001 to 0x100, in bit order (mask bits 0 to 8).
  static constexpr int kSwitchIds[] = {504, 510, 509, 508, 507, 506, 505, 515, 516};

  /// `values` in the list order above; `disableMask` as described there.
  SelectTypeSet(platform::TWindow* parent, const std::array<int, kLists>& values, int flags,
                int disableMask);

  /// The working values: those given, changed by the user's choices.
  const std::array<int, kLists>& GetValues() const { return values; }
  int GetFlags() const { return flags; }

  void SetupWindow() override;

 private:
  void ToggleSwitch(int bit, int id);

  std::array<ComboBox*, kLists> lists{};
  std::array<int, kLists> values;
  int flags;
  int disableMask;
};

/// True on OK, and then all seven values are written; on Cancel nothing is. A value that no
/// list entry stands for comes back unchanged unless the user picks an entry of its list.
[[nodiscard]] bool RunSelectTypeSet(platform::TWindow* parent, int* direction, int* placement,
                                    int* lineAlign, int* englishBreak, int* smallAlign,
                                    int* rotationMode, int* flags, int disableMask);
