// The printer device: a PDF device underneath, drawing into a private temporary file whose
// document goes to the queue, or takes the place of the file printer's file, when it ends.
#include "platform/print/PrinterDevice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/FileIO.h"
#include "platform/FileReplace.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"
#include "platform/draw/Font.h"
#include "platform/draw/PdfDevice.h"
#include "platform/print/PrinterCatalogue.h"

namespace platform {
namespace {

// An empty function stands for no hook; StartDocument then refuses the file printer.
PrintFileHook& FileHook() {
  static PrintFileHook hook;
  return hook;
}

void ResetFileHook() { FileHook() = nullptr; }

[[maybe_unused]] const bool kPrinterDeviceResetRegistered =
    RegisterStateReset("print file hook", &ResetFileHook);

// An inch is 254 tenths of a millimetre. The product is taken in 64 bits and the fraction dropped:
// 2100 tenths at 600 dpi give 4960 dots.
int TenthsMmToDots(int tenths, int dpi) {
  return static_cast<int>(static_cast<long long>(tenths) * dpi / 254);
}

// A matching media name wins over the paper code, whatever the order of the list. Code 256 does
// not count as a match, so such a paper is found by its media name or not at all. The result
// points into `caps`; null leaves the page without margins.
const PrinterPaper* FindPaper(const PrinterCaps& caps, const PrintSettings& settings) {
  for (const auto& paper : caps.papers)
    if (!settings.media.empty() && paper.media == settings.media) return &paper;
  for (const auto& paper : caps.papers)
    if (paper.code == settings.paperCode && paper.code != 256) return &paper;
  return nullptr;
}

// Unprintable margins of the page in dots (left, top, right, bottom), turned with it.
Rect Margins(const PrinterCaps& caps, const PrintSettings& settings) {
  const PrinterPaper* paper = FindPaper(caps, settings);
  if (paper == nullptr) return {};
  // The sheet's top edge becomes the left one and its right edge the top: margins of 10, 20, 30,
  // 40 turn into 20, 30, 40, 10.
  if (settings.landscape) return {paper->top, paper->right, paper->bottom, paper->left};
  return {paper->left, paper->top, paper->right, paper->bottom};
}

// The finished document copied into the target through a temporary file beside it, renamed
// over the target only when whole; `failure` says why it was not.
ReplaceResult ReplaceWithFile(const std::string& target, const std::string& source,
                              FileFailure& failure) {
  failure = FileFailure::kNone;
  const int in = OpenFile(source, kOpenRead);
  if (in < 0) {
    failure = LastFileFailure();
    return ReplaceResult::kFailed;
  }
  const ReplaceResult result = ReplaceFile(target, [in](int out) {
    char buffer[1 << 16];
    std::int64_t got = 0;
    while ((got = ReadFile(in, buffer, sizeof buffer)) > 0)
      if (WriteFile(out, buffer, got) != got) return false;
    // Zero is the end of the file, a negative count a read error. Returning false for the error
    // keeps a cut-off copy from replacing the target.
    return got == 0;
  });
  // Taken before the source is closed, so that closing cannot disturb the reason.
  if (result != ReplaceResult::kReplaced) failure = LastFileFailure();
  static_cast<void>(CloseFile(in));  // only read
  return result;
}

// Landscape swaps the sides before the conversion, so each one is scaled by the resolution of the
// axis it ends up on.
Size PaperDots(const PrinterCaps& caps, const PrintSettings& settings) {
  const int w = settings.landscape ? settings.height : settings.width;
  const int h = settings.landscape ? settings.width : settings.height;
  return {TenthsMmToDots(w, caps.dpiX), TenthsMmToDots(h, caps.dpiY)};
}

}  // namespace

void SetPrintFileHook(PrintFileHook hook) { FileHook() = std::move(hook); }

Rect PrintableAreaOf(const PrinterCaps& caps, const PrintSettings& settings) {
  const Size paper = PaperDots(caps, settings);
  const Rect m = Margins(caps, settings);
  // The far edges are held at or beyond the near ones: 100 dots of paper with margins of 60 on
  // both sides give left 60 and right 60, an empty area and not an inverted one.
  return {m.left, m.top, std::max(m.left, paper.width - m.right),
          std::max(m.top, paper.height - m.bottom)};
}

// State of the document being printed. A non-null `pdf` is what counts as open; `caps` and `page`
// outlive the document, so the printable area can still be asked for afterwards.
struct PrinterDevice::Impl {
  std::unique_ptr<PdfDevice> pdf;
  // Settings the document was started with; the hand-over takes queue, copies, collation, media
  // and source from here, whatever later pages changed.
  PrintSettings job;
  // Settings of the current page, which decide its size, margins and orientation.
  PrintSettings page;
  PrinterCaps caps;
  std::string title;
  std::string path;    // Big5: the temporary file the document is drawn into
  std::string target;  // Big5: the file printer's file, which the document replaces
  bool toFile = false;
  bool pageOpen = false;
  int pages = 0;
  // Remembered even while no document is open, since StartDocument selects it into the new PDF.
  Pen pen;
  /// Fonts made in thousandths of an inch, remade in the PDF's dots; the last few kept.
  std::vector<std::unique_ptr<Font>> dotFonts;

  // Fonts are compared by their converted spec, so two requests that round to the same dots share
  // one font: at 600 dpi, heights 166 and 165 both become 99. The result belongs to `dotFonts` and
  // lives until TrimFonts drops it.
  const Font* InDots(const Font& font) {
    FontSpec spec = font.Spec();
    spec.height = static_cast<int>(static_cast<long long>(spec.height) * caps.dpiY / 1000);
    spec.width = static_cast<int>(static_cast<long long>(spec.width) * caps.dpiX / 1000);
    for (const auto& made : dotFonts)
      if (made->Spec() == spec) return made.get();
    dotFonts.push_back(std::make_unique<Font>(spec));
    return dotFonts.back().get();
  }
  /// Past a few fonts, forgets all but the one selected.
  void TrimFonts(const Font* selected) {
    constexpr std::size_t kKept = 8;
    // Up to eight fonts stay; the ninth leaves only the selected one.
    if (dotFonts.size() <= kKept) return;
    std::erase_if(dotFonts, [selected](const auto& made) { return made.get() != selected; });
  }

  bool Open() const { return pdf != nullptr; }
  // Lets go of the PDF before deleting its temporary file. It may be called in any state and more
  // than once: without a device or a path the matching step is skipped. EndDocument also uses it
  // after a hand-over, when only the file is left to delete.
  void Discard() {
    if (pdf) pdf->AbortDocument();
    pdf.reset();
    if (!path.empty()) static_cast<void>(DeleteFile(path));
    path.clear();
    pageOpen = false;
  }
};

PrinterDevice::PrinterDevice() : impl_(std::make_unique<Impl>()) {}

PrinterDevice::~PrinterDevice() { AbortDocument(); }

bool PrinterDevice::StartDocument(const PrintSettings& settings, std::string_view big5Title,
                                  const PrintFileContext& context) {
  // Refused before anything is reset, so the running document keeps its state and its file target.
  if (impl_->Open()) return false;
  Impl& d = *impl_;
  cancelled_ = false;
  fileTarget_.clear();
  fileFailure_ = FileFailure::kNone;
  fileNotCreated_ = false;
  // Back to the defaults, which the file printer uses; otherwise it would inherit the resolution
  // and papers of the queue used before.
  d.caps = PrinterCaps{};
  // An empty queue name selects the file printer.
  d.toFile = settings.queue.empty();
  if (!d.toFile && !Printers().Capabilities(settings.queue, d.caps)) return false;
  if (d.toFile) {
    // A missing hook fails without setting cancelled_, which tells it apart from a hook that
    // returned no path.
    if (!FileHook()) return false;
    d.target = fileTarget_ = FileHook()(big5Title, context);
    cancelled_ = d.target.empty();
    if (cancelled_) return false;
  }
  if (!CreateUniqueFile(TempDirectory(), "prn", ".pdf", d.path)) {
    fileFailure_ = LastFileFailure();
    // With no path left, a later Discard has nothing to delete.
    d.path.clear();
    return false;
  }
  d.pdf = std::make_unique<PdfDevice>(d.caps.dpiX);
  if (!d.pdf->StartDocument(d.path, big5Title)) {
    d.Discard();
    return false;
  }
  d.job = d.page = settings;
  d.title = std::string(big5Title);
  d.pages = 0;
  d.pdf->SetPen(d.pen);
  return true;
}

// Sizes are compared as given, before any turning: a job on 2100 by 2970 accepts the same sizes in
// landscape but refuses 1480 by 2100. Map reads the new settings at once, so the call belongs
// between pages.
bool PrinterDevice::ChangeSettings(const PrintSettings& settings) {
  Impl& d = *impl_;
  const bool sameSheet =
      d.toFile || (settings.media == d.job.media && settings.source == d.job.source &&
                   settings.width == d.job.width && settings.height == d.job.height);
  if (!sameSheet) return false;
  // The document stays with its queue even if the new settings name another.
  const std::string queue = d.page.queue;
  d.page = settings;
  d.page.queue = queue;
  return true;
}

bool PrinterDevice::StartPage() {
  Impl& d = *impl_;
  if (!d.Open() || d.pageOpen) return false;
  if (!d.pdf->StartPage(PaperDots(d.caps, d.page))) return false;
  d.pageOpen = true;
  // Counted only once the PDF has taken the page; EndDocument discards a document whose count is
  // still zero.
  ++d.pages;
  // A clip set on the page before must not cut off this one.
  ClearClip();
  return true;
}

bool PrinterDevice::EndPage() {
  if (!impl_->pageOpen) return false;
  // Cleared first, so a page whose ending fails is not ended a second time by EndDocument.
  impl_->pageOpen = false;
  return impl_->pdf->EndPage();
}

bool PrinterDevice::EndDocument() {
  Impl& d = *impl_;
  if (!d.Open()) return false;
  if (d.pageOpen) static_cast<void>(EndPage());
  if (d.pages == 0 || !d.pdf->EndDocument()) {
    d.Discard();
    return false;
  }
  // The writer is gone before the file is read, but d.path stays set for the hand-over and the
  // clean-up after it.
  d.pdf.reset();
  bool handed = true;
  if (d.toFile) {
    const ReplaceResult result = ReplaceWithFile(d.target, d.path, fileFailure_);
    handed = result == ReplaceResult::kReplaced;
    // Both results are reported as a file that could not be begun; other failures leave the flag
    // false.
    fileNotCreated_ = result == ReplaceResult::kNotCreated || result == ReplaceResult::kReadOnly;
  } else {
    // Zero or negative copies are sent as 1.
    std::vector<PrintOption> options{{"copies", std::to_string(std::max(1, d.job.copies))},
                                     {"collate", d.job.collate ? "true" : "false"}};
    if (!d.job.media.empty()) options.push_back({"media", d.job.media});
    if (!d.job.source.empty()) options.push_back({"media-source", d.job.source});
    handed = Printers().Submit(d.job.queue, NativePath(d.path), d.title, options);
  }
  // The temporary file goes whether or not the hand-over worked, so Submit must have finished
  // reading it when it returns.
  d.Discard();
  return handed;
}

void PrinterDevice::AbortDocument() { impl_->Discard(); }

Rect PrinterDevice::PrintableArea() const { return PrintableAreaOf(impl_->caps, impl_->page); }

// Device dots of the PDF page, which starts at the paper's corner, from the coordinates
// of the caller, which start at the printable area's corner.
Point PrinterDevice::Map(Point p) const {
  // Margins are already in dots and are added after the scaling. With logic units at 600 dpi and
  // margins of 50, the point (1000, -500) becomes (650, 350): y is negated because it points up.
  const Rect m = Margins(impl_->caps, impl_->page);
  if (logicUnits_) {
    p.x = static_cast<int>(static_cast<long long>(p.x) * impl_->caps.dpiX / 1000);
    p.y = static_cast<int>(-static_cast<long long>(p.y) * impl_->caps.dpiY / 1000);
  }
  return {p.x + m.left, p.y + m.top};
}

Rect PrinterDevice::Map(const Rect& r) const {
  const Point a = Map(Point{r.left, r.top});
  const Point b = Map(Point{r.right, r.bottom});
  if (!logicUnits_) return {a.x, a.y, b.x, b.y};
  // Turning y over can put the top below the bottom, so the corners are sorted again. Without
  // logic units the rectangle keeps the order it came in.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A length has no position, so no margin is added; it is scaled by the horizontal resolution: 10
// thousandths at 600 dpi are 6 dots.
int PrinterDevice::MapLength(int length) const {
  if (!logicUnits_) return length;
  return static_cast<int>(static_cast<long long>(length) * impl_->caps.dpiX / 1000);
}

DeviceCaps PrinterDevice::Caps() const {
  const Rect area = PrintableArea();
  return {impl_->caps.dpiX,       impl_->caps.dpiY,       false,
          area.right - area.left, area.bottom - area.top, 0};
}

void PrinterDevice::SetPen(const Pen& pen) {
  // Stored before the check, so a pen set between documents is not lost.
  impl_->pen = pen;
  if (!impl_->Open()) return;
  Pen mapped = pen;
  mapped.width = MapLength(pen.width);
  impl_->pdf->SetPen(mapped);
}

// Unlike the pen, a brush set while no document is open is dropped and must be set again after
// StartDocument.
void PrinterDevice::SetBrush(const Brush& brush) {
  if (impl_->Open()) impl_->pdf->SetBrush(brush);
}

void PrinterDevice::SetRop2(Rop2 rop) {
  if (impl_->Open()) impl_->pdf->SetRop2(rop);
}

void PrinterDevice::SetClipRect(const Rect& rect) {
  if (impl_->Open()) impl_->pdf->SetClipRect(Map(rect));
}

void PrinterDevice::ClearClip() {
  if (impl_->Open()) impl_->pdf->ClearClip();
}

void PrinterDevice::Line(Point from, Point to) {
  if (impl_->Open()) impl_->pdf->Line(Map(from), Map(to));
}

void PrinterDevice::Rectangle(const Rect& rect) {
  if (impl_->Open()) impl_->pdf->Rectangle(Map(rect));
}

void PrinterDevice::FillRect(const Rect& rect, const Brush& brush) {
  if (impl_->Open()) impl_->pdf->FillRect(Map(rect), brush);
}

void PrinterDevice::Ellipse(const Rect& box) {
  if (impl_->Open()) impl_->pdf->Ellipse(Map(box));
}

void PrinterDevice::PolyPolygon(std::span<const Point> points, std::span<const int> counts) {
  if (!impl_->Open()) return;
  std::vector<Point> mapped;
  mapped.reserve(points.size());
  // The points keep their order and number, so `counts` still divides them into the same polygons.
  for (const Point& p : points) mapped.push_back(Map(p));
  impl_->pdf->PolyPolygon(mapped, counts);
}

// A font made for logic units has its size in thousandths of an inch.
void PrinterDevice::SelectFont(const Font* font) {
  if (!impl_->Open()) return;
  // Sizes already in dots need no conversion, and null goes through unchanged. In both cases the
  // PDF gets the caller's own pointer instead of a font from `dotFonts`.
  if (!logicUnits_ || font == nullptr) {
    impl_->pdf->SelectFont(font);
    return;
  }
  const Font* inDots = impl_->InDots(*font);
  impl_->pdf->SelectFont(inDots);
  // Only now that the new font is selected may the others go.
  impl_->TrimFonts(inDots);
}

void PrinterDevice::SetTextColor(Colour colour) {
  if (impl_->Open()) impl_->pdf->SetTextColor(colour);
}

void PrinterDevice::TextOut(Point at, std::string_view big5Text) {
  if (impl_->Open()) impl_->pdf->TextOut(Map(at), big5Text);
}

// The PDF measures in dots; with logic units the size is turned back into thousandths, so 300 dots
// at 600 dpi are 500. Both sides keep their sign, as an extent has no direction. Without an open
// document the size is empty.
Size PrinterDevice::GetTextExtent(std::string_view big5Text) {
  if (!impl_->Open()) return {};
  Size size = impl_->pdf->GetTextExtent(big5Text);
  if (logicUnits_) {
    size.width = static_cast<int>(static_cast<long long>(size.width) * 1000 / impl_->caps.dpiX);
    size.height = static_cast<int>(static_cast<long long>(size.height) * 1000 / impl_->caps.dpiY);
  }
  return size;
}

void PrinterDevice::NumberedSymbolOut(Point at, const NumberedSymbol& symbol) {
  if (impl_->Open()) impl_->pdf->NumberedSymbolOut(Map(at), symbol);
}

void PrinterDevice::UnicodeTextOut(Point at, std::u32string_view text) {
  if (impl_->Open()) impl_->pdf->UnicodeTextOut(Map(at), text);
}

// Only the position is mapped here; the bitmap goes on without a target size. StretchBitmap maps
// the whole target rectangle, so there the logic units also set the printed size.
void PrinterDevice::DrawBitmap(Point at, const Bitmap& bitmap) {
  if (impl_->Open()) impl_->pdf->DrawBitmap(Map(at), bitmap);
}

void PrinterDevice::StretchBitmap(const Rect& dest, const Bitmap& bitmap) {
  if (impl_->Open()) impl_->pdf->StretchBitmap(Map(dest), bitmap);
}

}  // namespace platform
