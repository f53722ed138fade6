// The key definitions dialog (253): one line per key with its bound text, the chosen key's
// text edited and put back with "修改". The caller's texts are changed in place; the caller
// decides whether to store them.
#pragma once

#include <cstdint>
#include <span>

#include "base/KeyCode.h"
#include "platform/ui/TDialog.h"

class StringList;

class DefineKeyEditor : public platform::TDialog {
 public:
  enum {
    IDD_DEFINE_KEY = 253,
    IDC_TEXT = 500,
    IDC_KEYS = 501,
    IDC_CHANGE = 502,
    IDC_KEY_NAME = 503,
  };
  /// Bytes of a text, its zero included.
  static constexpr int kTextSize = 80;

  /// `keys` and `texts` in the same order and of the same count.
  DefineKeyEditor(platform::TWindow* parent, std::span<const KeyCode> keys, StringList& texts);

  void SetupWindow() override;

 private:
  void Refill();
  void ShowSelected();
  void TakeCaretLine();
  void Change();

  std::span<const KeyCode> keys;
  StringList& texts;
  std::int32_t selected = 0;
};

/// True when "確定" closed the dialog; the texts are edited in place.
bool RunDefineKeyEditor(platform::TWindow* parent, std::span<const KeyCode> keys,
                        StringList& texts);
