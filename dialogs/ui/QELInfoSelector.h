// A document's type and nature from the catalogue, its access password and its private flag.
// The stored password is never shown: the boxes start with a fixed mask when one is set,
// and the answer says whether to keep it, remove it or set a new text.
#pragma once

#include <cstdint>
#include <string>

#include "base/MaskedPassword.h"
#include "platform/ui/TDialog.h"

class ComboBox;

/// What the dialog asks of the document's password.
using PasswordChange = MaskedPasswordChange;

class QELInfoSelector : public platform::TDialog {
 public:
  enum {
    IDD_QEL_INFO = 220,
    IDC_PRIVATE = 500,
    IDC_TYPE = 501,
    IDC_NATURE = 502,
    IDC_CONFIRM = 503,
    IDC_PASSWORD = 504,
  };
  /// The room of a password with its terminating zero.
  static constexpr int kPasswordSize = 20;
  /// What the boxes show while a password is set and untouched.
  static constexpr const char* kMask = kPasswordMask;
  /// The attribute bit of a private document.
  static constexpr std::int32_t kPrivate = 1;

  /// A type or nature of -1 is one the catalogue lacks: the box shows `ownType` or
  /// `ownNature`, the document's own text, and OK keeps -1 unless a listed name is chosen.
  QELInfoSelector(platform::TWindow* parent, std::int32_t type, std::int32_t nature,
                  std::int32_t attributes, bool hasPassword, const char* ownType = nullptr,
                  const char* ownNature = nullptr);
  ~QELInfoSelector() override;

  void SetupWindow() override;
  /// Refuses two different passwords; otherwise takes the names typed and the password's
  /// change.
  void CmOk() override;

  std::int32_t GetType() const { return type; }
  std::int32_t GetNature() const { return nature; }
  std::int32_t GetAttributes() const { return attributes; }
  PasswordChange GetPasswordChange() const { return change; }
  /// The new password when the change is Set, else empty.
  const char* GetNewPassword() const { return password; }

 private:
  void TogglePrivate();

  ComboBox* typeBox;
  ComboBox* natureBox;
  std::int32_t type;
  std::int32_t nature;
  std::int32_t attributes;
  bool hasPassword;
  std::string ownType;
  std::string ownNature;
  PasswordChange change = PasswordChange::Keep;
  char password[kPasswordSize] = {};
};

/// True on OK; then type, nature and attributes are written and `*change` says what becomes
/// of the password; `newPassword` (kPasswordSize bytes) receives the text for Set. The
/// dialog's own copy of a typed password is wiped before it returns. A type or nature of -1
/// (the catalogue lacks the document's own, `ownType` or `ownNature`) stays -1 unless the
/// clerk chooses a listed one.
[[nodiscard]] bool RunQELInfoSelector(platform::TWindow* parent, std::int32_t* type,
                                      std::int32_t* nature, std::int32_t* attributes,
                                      bool hasPassword, PasswordChange* change, char* newPassword,
                                      const char* ownType = nullptr,
                                      const char* ownNature = nullptr);
