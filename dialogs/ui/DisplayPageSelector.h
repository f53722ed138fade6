// The page the document view should show (dialog 227): a number from 1 to the page count,
// typed, stepped or set to the first or the last page.
#pragma once

#include <cstdint>

#include "platform/ui/TDialog.h"

class DisplayPageSelector : public platform::TDialog {
 public:
  enum {
    IDD_DISPLAY_PAGE = 227,
    IDC_FIRST_PAGE = 500,
    IDC_LAST_PAGE = 501,
    IDC_RANGE = 502,
    IDC_PAGE_SPIN = 503,
    IDC_PAGE = 504,
  };
  /// Bytes of the page box's text.
  static constexpr int kPageTextSize = 80;

  DisplayPageSelector(platform::TWindow* parent, std::int32_t page, std::int32_t pageCount);

  /// The page OK accepted.
  std::int32_t GetPage() const { return page; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  std::int32_t page;
  std::int32_t pageCount;
};

/// True on OK with a page from 1 to `pageCount`, which is then in `page`.
[[nodiscard]] bool RunDisplayPageSelector(platform::TWindow* parent, std::int32_t* page,
                                          std::int32_t pageCount);
