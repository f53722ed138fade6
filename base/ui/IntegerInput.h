// The number dialog: a label, the value in an edit with an up-down, and its unit; the value is
// a whole number, or a length in 0.1 mm shown in centimetres.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/TDialog.h"

class IntegerInput : public platform::TDialog {
 public:
  enum {
    IDD_INTEGER_INPUT = 105,
    IDC_LABEL = 500,
    IDC_VALUE = 501,
    IDC_SPIN = 502,
    IDC_UNIT = 503
  };
  enum class Mode { Integer, Centimetres };

  /// `label`, `unit` and `caption` are Big5; a null caption keeps the resource's.
  IntegerInput(platform::TWindow* parent, std::int32_t value, std::int32_t minimum,
               std::int32_t maximum, const char* label, const char* unit, const char* caption,
               Mode mode);

  /// The value accepted by OK; the value given until then.
  std::int32_t GetValue() const { return value_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  std::string Shown(std::int64_t value) const;
  std::int64_t Read() const;
  void Step(int delta);

  std::int32_t value_;
  std::int32_t minimum_;
  std::int32_t maximum_;
  std::string label_;
  std::string unit_;
  Mode mode_;
};

/// Asks for a whole number from minimum to maximum; true with the value written on OK.
[[nodiscard]] bool InputInteger(platform::TWindow* parent, std::int32_t& value,
                                std::int32_t minimum, std::int32_t maximum, const char* label,
                                const char* unit, const char* caption = nullptr);
/// Asks for a length in 0.1 mm, shown and typed in centimetres with two decimals.
[[nodiscard]] bool InputCentimetres(platform::TWindow* parent, std::int32_t& value,
                                    std::int32_t minimum, std::int32_t maximum, const char* label,
                                    const char* unit = "公分", const char* caption = nullptr);
