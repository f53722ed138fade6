// The window that shows one page of paper: white on grey at a zoom, with rulers, scroll bars,
// a centimetre grid, a cross-hair, a blinking cursor box, and the one road by which a page is
// recorded, printed, spooled or rendered as an image. Derived views draw the content in Draw.
#pragma once

#include <cstdint>
#include <string>

#include "base/CmDotTranslator.h"
#include "base/ui/BaseWindow.h"
#include "editor/PageViewport.h"
#include "platform/print/PrintFileContext.h"
#include "render/PageSettings.h"

class GDI;
class HorizonalRuler;
class Memory;
class PercentageWindow;
class PrintGDI;
class Puller;
class RulerCorner;
class VerticalRuler;

class PrintWindow : public BaseWindow, public CmDotTranslator {
 public:
  /// Bits of the view flags.
  enum ViewFlag : unsigned {
    kCursorBoxOn = 0x0001,     ///< the cursor box blinks
    kCursorBoxDrawn = 0x0002,  ///< the cursor box is on the screen at this moment
    kRulersShown = 0x0008,
    kHorizontalBar = 0x0010,
    kVerticalBar = 0x0020,
    kCursorBoxAway = 0x0040,  ///< the cursor box was on when the focus went
    kGridShown = 0x0080,
    kCrossHairShown = 0x0100,
    kThinLines = 0x0200,  ///< lines of no width drawn as dotted guides on screen
    kMonoLines = 0x0400,  ///< line and fill colours other than white drawn black
    kMonoText = 0x0800,   ///< text colours other than white drawn black
    kBackgroundPrint = 0x1000,
  };
  static constexpr int kBlinkTimer = -10000;
  /// Hundredths of a second per blink phase.
  static constexpr int kBlinkInterval = 50;
  /// A page rectangle beyond every page: invalidating it repaints the whole view.
  static constexpr int kWholeView = 20000;
  /// Child, visible, border.
  static constexpr unsigned kStyle = 0x50800000;
  static constexpr std::uint32_t kPaperColour = 0xFFFFFF;
  static constexpr std::uint32_t kDeskColour = 0x808080;
  static constexpr int kDocumentNameSize = 80;

  PrintWindow(platform::TWindow* parent, const char* title);
  ~PrintWindow() override;

  // --- the window (PrintWindow.cpp) ---
  /// Blinks the cursor box.
  void TimerExpired(int id) override;
  void SetupWindow() override;
  /// The client area less the rulers.
  void GetClientArea(int& x, int& y, int& width, int& height) override;
  /// Takes the focus on a press, moves the ruler marks and the cross-hair. Derived views call
  /// it before their own handling.
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override;
  /// The window became the active one; the views override it.
  virtual void Activated();
  unsigned GetViewFlags() const { return viewFlags; }
  HorizonalRuler* GetHorizontalRuler() const { return horizontalRuler; }
  VerticalRuler* GetVerticalRuler() const { return verticalRuler; }
  bool HasCornerBox() const { return cornerBox != nullptr; }

  // --- page, zoom and scrolling (PrintWindowZoom.cpp) ---
  /// A built-in paper (its size wins) or, for -1 and codes outside the table, the given
  /// size in 0.1 mm; 1 turns it to landscape.
  void SetPaper(int paperCode, int width, int height, int orientation);
  void GetPageSize(int& width, int& height) const;
  void GetPageSetup(int& paperCode, int& width, int& height, int& orientation) const;
  /// Marks a page rectangle for repainting, as far as it is visible.
  void InvalidatePage(int x1, int y1, int x2, int y2);
  /// 0 actual size, 1 whole page.
  void SetZoomMode(int mode);
  int GetZoomMode() const { return viewport.GetZoomMode(); }
  void ZoomToRect(int x1, int y1, int x2, int y2);
  void ScrollTo(int x, int y);
  void GetVisibleArea(int& x0, int& y0, int& x1, int& y1) const;
  /// After a change of size or scale: the extent, the bars and rulers, and a repaint when
  /// what is shown changed.
  void UpdateView();
  const PageViewport& GetViewport() const { return viewport; }

  // --- display options: each does nothing when the state does not change ---
  void ShowRulers(bool on);
  bool IsRulerShown() const { return (viewFlags & kRulersShown) != 0; }
  void ShowGrid(bool on);
  bool IsGridShown() const { return (viewFlags & kGridShown) != 0; }
  void ShowCrossHair(bool on);
  bool IsCrossHairShown() const { return (viewFlags & kCrossHairShown) != 0; }
  void SetThinLines(bool on) { SetViewFlag(kThinLines, on); }
  void SetMonoLines(bool on) { SetViewFlag(kMonoLines, on); }
  void SetMonoText(bool on) { SetViewFlag(kMonoText, on); }
  void SetTwoPagePrint(bool on) { twoPagePrint = on; }

  // --- painting, cursor box and cross-hair (PrintWindowPaint.cpp) ---
  /// White paper on grey, the derived view's Draw limited to the repainted page window, the
  /// page's edges, the grid, the cursor box, the cross-hair and a living drag tracker.
  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;
  /// Prepares a drawing interface for immediate drawing on this view: the device, the view's
  /// translator, the page area's origin and clip, and the line and text switches.
  void SetupScreenGdi(GDI& gdi, platform::DrawDevice* dc);
  void ShowCursorBox();
  void HideCursorBox();
  void MoveCursorBox(int x, int y);
  void SizeCursorBox(int width, int height);
  /// 0 an outline, 1 a filled box.
  void SetCursorBoxShape(int shape);
  /// Page-area pixels; only while the cross-hair is shown.
  void MoveCrossHair(int x, int y);
  /// The drag tracker that Paint draws again over the page, or null; not owned.
  void SetActivePuller(Puller* puller) { activePuller = puller; }
  /// The number of times Paint ran since the window was made.
  int GetPaintCount() const { return paintCount; }

  // --- page output (PrintWindowOutput.cpp) ---
  /// Records the page (Draw) into a new page-record file.
  bool RecordPage(const char* path);
  /// The page recorded into a new memory stream, the caller's; null on failure.
  Memory* RecordPageToMemory();
  /// The page played into an image file at `resolution` dots per inch, one bit deep
  /// (colour 0) or in colour (1).
  bool RenderPageImage(int imageFormat, const char* outputPath, int resolution, int colour,
                       const bool* cancel, PercentageWindow* progress);
  /// Starts a print run; background printing spools each page to the print queue.
  bool BeginPrint(const char* documentName, int copies, const bool* cancel, bool background,
                  PercentageWindow* progress);
  /// Prints the page as the derived view draws it now with the page's settings.
  bool PrintPage(const PageSettings& settings);
  /// Ends the print run's open document; false with the back-end's error pending when the
  /// document could not be handed to the printer.
  bool EndPrint();
  /// Whether a print run was begun and not yet ended.
  bool IsPrintBegun() const { return printGdi != nullptr; }
  /// What the file printer's hook is told of the documents the print runs start from now
  /// on, queued pages included.
  void SetPrintFileContext(const platform::PrintFileContext& context) {
    printFileContext = context;
  }
  /// Whether a page of the print run failed because the file printer's file was not chosen:
  /// the user cancelled, and no error is pending.
  bool PrintCancelled() const { return printCancelled; }

 protected:
  /// Actual size or the whole page, refitted to the area.
  void ApplyZoom(int mode);
  void LayoutScrollBarsAndRulers();
  void DrawCursorBox(GDI& gdi);

 private:
  void SetViewFlag(unsigned flag, bool on);
  /// The viewport's area from GetClientArea, the screen's resolution.
  void SyncArea();
  /// Copies the viewport's translator to the view and the rulers.
  void PublishTranslator();
  void SetBarPositions();
  void LayoutBar(int axis);
  void LayoutRulers();
  void LayoutCornerBox();
  void EvScroll(int axis, unsigned wParam);
  void EvKillFocus();
  void EvSetFocus();
  void XorCursorBox();
  void EraseCursorBox();
  void RestoreCursorBox();
  /// Tells the input method where the cursor box is in the client area, so that its
  /// candidate window opens beside the caret.
  void PlaceInputMethod();
  void XorCrossHairLines(bool vertical, bool horizontal, int x, int y);
  bool PrintTwoPages(const PageSettings& settings, Memory* record);
  bool PrintOnePage(const PageSettings& settings, Memory* record);
  bool SpoolPage(const PageSettings& settings);
  bool EndOpenDocument();

  PageViewport viewport;
  PrintGDI* printGdi = nullptr;
  bool twoPagePrint = false;
  unsigned viewFlags = kThinLines;
  int cursorX = 0;
  int cursorY = 0;
  int cursorWidth = 0;
  int cursorHeight = 0;
  int cursorShape = 0;
  int crossX = 0;
  int crossY = 0;
  HorizonalRuler* horizontalRuler = nullptr;
  VerticalRuler* verticalRuler = nullptr;
  RulerCorner* cornerBox = nullptr;
  std::string documentName;
  int copies = 1;
  int spoolPageNumber = 1;
  PercentageWindow* progressWindow = nullptr;
  PageSettings lastPageSetup;
  bool hasLastPageSetup = false;
  const bool* cancelFlag = nullptr;
  platform::PrintFileContext printFileContext;
  bool printCancelled = false;
  Puller* activePuller = nullptr;
  int paintCount = 0;
};
