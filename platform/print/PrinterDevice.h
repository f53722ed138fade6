// A printer as a drawing device: the pages are drawn as vector PDF, handed to the printing
// system's queue as one job when the document ends, or written to a file for the file
// printer, whose file is replaced only by a whole document. Coordinates are device dots from
// the corner of the printable area, as on a printer; with logic units they are thousandths of
// an inch with y pointing up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FileFailure.h"
#include "platform/draw/DrawDevice.h"
#include "platform/print/PrintFileContext.h"
#include "platform/print/PrinterTypes.h"

namespace platform {

/// Asks where the file printer writes a document titled `big5Title`, printed by a run that
/// told `context`: a Big5 path, or "" to cancel the document. Without a hook the file printer
/// cannot print.
using PrintFileHook =
    std::function<std::string(std::string_view big5Title, const PrintFileContext& context)>;
void SetPrintFileHook(PrintFileHook hook);

/// The printable area of a page printed with `settings` on a printer offering `caps`, in
/// dots: left and top the unprintable offsets from the paper's corner, right and bottom
/// those plus the printable size. The paper's margins turn with it in landscape.
Rect PrintableAreaOf(const PrinterCaps& caps, const PrintSettings& settings);

class PrinterDevice final : public DrawDevice {
 public:
  PrinterDevice();
  /// An unfinished document is abandoned as by AbortDocument.
  ~PrinterDevice() override;

  /// Opens a document with `settings` for its first page. The queue's resolution and the
  /// paper's margins come from the printer catalogue; the file printer's hook is asked for
  /// the file with `context`. False when a document is open, the queue cannot be asked, the
  /// hook gives no path (Cancelled) or none is installed, or no file can be made.
  [[nodiscard]] bool StartDocument(const PrintSettings& settings, std::string_view big5Title,
                                   const PrintFileContext& context = {});
  /// Settings for the pages started from now on. A queue takes one paper size and one tray
  /// for the whole job (its media and media-source), so for a queue only the orientation
  /// can change: false, with nothing changed, when the paper or the tray differs from the
  /// job's, and the pages must go into a job of their own. The file printer's pages each
  /// have their own size.
  [[nodiscard]] bool ChangeSettings(const PrintSettings& settings);
  [[nodiscard]] bool StartPage();
  [[nodiscard]] bool EndPage();
  /// Ends the document and hands it over: to the queue as one job with its title, copies,
  /// collation, first paper and bin, or in place of the file printer's file (replaced in one
  /// step). False when nothing was printed or the hand-over failed: the file is as it was.
  [[nodiscard]] bool EndDocument();
  /// Abandons the document: nothing reaches the printer or the file.
  void AbortDocument();
  /// Whether the last StartDocument failed because the hook gave no file: the user chose
  /// none, which is no error.
  bool Cancelled() const { return cancelled_; }
  /// The file printer's file of the document started last (Big5); "" for a queue.
  const std::string& FileTarget() const { return fileTarget_; }
  /// Why the file printer's file could not be made or replaced by the last StartDocument or
  /// EndDocument; kNone when it could.
  FileFailure FileTargetFailure() const { return fileFailure_; }
  /// Whether that file could not even be begun (a folder missing or closed to us), rather
  /// than written.
  bool FileTargetNotCreated() const { return fileNotCreated_; }

  /// Thousandths of an inch with y up (on) or device dots (off, as made).
  void SetLogicUnits(bool on) { logicUnits_ = on; }
  bool LogicUnits() const { return logicUnits_; }
  /// The printable area of the current page in dots: left and top the unprintable offsets
  /// from the paper's corner, right and bottom the offsets plus the printable size.
  Rect PrintableArea() const;

  /// Not a raster device; the size is the printable size of the current page in dots.
  DeviceCaps Caps() const override;
  void SetPen(const Pen& pen) override;
  void SetBrush(const Brush& brush) override;
  void SetRop2(Rop2 rop) override;
  void SetClipRect(const Rect& rect) override;
  void ClearClip() override;
  void Line(Point from, Point to) override;
  void Rectangle(const Rect& rect) override;
  void FillRect(const Rect& rect, const Brush& brush) override;
  void Ellipse(const Rect& box) override;
  void PolyPolygon(std::span<const Point> points, std::span<const int> counts) override;
  void SelectFont(const Font* font) override;
  void SetTextColor(Colour colour) override;
  void TextOut(Point at, std::string_view big5Text) override;
  Size GetTextExtent(std::string_view big5Text) override;
  void NumberedSymbolOut(Point at, const NumberedSymbol& symbol) override;
  void UnicodeTextOut(Point at, std::u32string_view text) override;
  void DrawBitmap(Point at, const Bitmap& bitmap) override;
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap) override;

 private:
  struct Impl;
  Point Map(Point p) const;
  Rect Map(const Rect& r) const;
  int MapLength(int length) const;
  std::unique_ptr<Impl> impl_;
  bool logicUnits_ = false;
  bool cancelled_ = false;
  std::string fileTarget_;
  FileFailure fileFailure_ = FileFailure::kNone;
  bool fileNotCreated_ = false;
};

}  // namespace platform
