// The document kind and letter kind of the XML exchange file; the letter kind counts only
// for the kind "函".
#pragma once

#include <cstdint>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class ComboBox;

class QELInfo3Selector : public platform::TDialog {
 public:
  enum { IDD_QEL_INFO3 = 271, IDC_LETTER_KIND = 501, IDC_XML_KIND = 502 };

  /// -1 for either index means not set (see the runner).
  QELInfo3Selector(platform::TWindow* parent, std::int32_t letterKind, std::int32_t xmlKind);

  void SetupWindow() override;
  /// Takes the names typed; the letter kind becomes 0 once a kind other than "函" was picked.
  void CmOk() override;

  std::int32_t GetLetterKind() const { return letterKind; }
  std::int32_t GetXmlKind() const { return xmlKind; }

 private:
  void XmlKindPicked();
  void EnableLetterKind(bool letter);

  ComboBox* letterBox;
  ComboBox* xmlBox;
  StringList letterKinds;
  StringList xmlKinds;
  std::int32_t letterKind;
  std::int32_t xmlKind;
  bool letterKindCounts = true;
};

/// True on OK, and then both indices are written. A letter kind of -1 opens as 0; an XML kind
/// of -1 opens on "函" with letter kind 0.
[[nodiscard]] bool RunQELInfo3Selector(platform::TWindow* parent, std::int32_t* letterKind,
                                       std::int32_t* xmlKind);
