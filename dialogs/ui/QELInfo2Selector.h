// A document's type and nature from the catalogue, with a message about the file concerned.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/TDialog.h"

class ComboBox;

class QELInfo2Selector : public platform::TDialog {
 public:
  enum { IDD_QEL_INFO2 = 247, IDC_TYPE = 501, IDC_NATURE = 502, IDC_MESSAGE = 505 };

  /// `message` may be null (an empty line). A type or nature of -1 is one the catalogue
  /// lacks: the box shows `ownType` or `ownNature`, the document's own text.
  QELInfo2Selector(platform::TWindow* parent, std::int32_t type, std::int32_t nature,
                   const char* message, const char* ownType = nullptr,
                   const char* ownNature = nullptr);

  void SetupWindow() override;
  /// Takes the names typed; a name not in the catalogue keeps the index given.
  void CmOk() override;

  std::int32_t GetType() const { return type; }
  std::int32_t GetNature() const { return nature; }

 private:
  ComboBox* typeBox;
  ComboBox* natureBox;
  std::int32_t type;
  std::int32_t nature;
  std::string message;
  std::string ownType;
  std::string ownNature;
};

/// True on OK, and then type and nature are written. A type or nature of -1 (the
/// catalogue lacks the document's own, `ownType` or `ownNature`) stays -1 unless the clerk
/// chooses a listed one.
[[nodiscard]] bool RunQELInfo2Selector(platform::TWindow* parent, std::int32_t* type,
                                       std::int32_t* nature, const char* message,
                                       const char* ownType = nullptr,
                                       const char* ownNature = nullptr);
