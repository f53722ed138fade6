// The printer back-end: one printer document of one printer (or a print station's job
// files), into which recorded pages are played record by record, each page repeated for the
// copies the printer cannot make itself. By default the printer is addressed in thousandths
// of an inch with y pointing up, and every operation is turned around for it here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/print/PrintFileContext.h"
#include "render/GDI.h"
#include "render/PageSettings.h"

class BaseFileIO;
class ZVRecordReader;
class ZvnuxGDI;

namespace platform {
class PrinterDevice;
}

class PrintGDI : public GDI {
 public:
  /// Thousandths of an inch per 0.1 mm.
  static constexpr float kLogicScale = 3.937008f;
  /// What a refused spooler call answers here: the printer device tells no reason.
  static constexpr int kSpoolerError = -1;

  PrintGDI();
  /// Ends an open document as EndDoc does.
  ~PrintGDI() override;

  /// Opens the printer document named `documentName` with its first page. False with the
  /// error posted: 19 without a printer, the spooler's error when it refuses, 3 with the
  /// file when the file printer's cannot be made; none when its file was not chosen.
  bool StartDoc(const char* documentName, const PageSettings& settings, int copies);
  /// What the file printer's hook is told of the documents started from now on.
  void SetFileContext(const platform::PrintFileContext& context) { fileContext = context; }
  /// Whether the last StartDoc failed because the file printer's file was not chosen: the
  /// user cancelled, which is no error.
  bool WasCancelled() const { return cancelled; }
  bool StartPage();
  /// Ends the page; a cancelled or refused page aborts the document (false).
  bool EndPage();
  /// Ends the document: handed to the printer when every page opened was played whole and
  /// nothing was cancelled, otherwise aborted (false): no page prints cut short or blank.
  /// A file printer's file that cannot be replaced posts error 5 with the file.
  bool EndDoc();
  /// A new paper setting for the next page of the open document, whose page it starts.
  /// False with no error posted when the printer cannot change to it inside the document
  /// (a queue's job keeps one paper size and one tray): the caller ends the document and
  /// starts another with the new setting.
  bool ChangePaper(const PageSettings& settings);

  /// Opens a page record for playing; the stream stays the caller's. False with the
  /// message posted when it is no page record or one of a newer version.
  bool OpenPageFile(BaseFileIO* stream);
  /// Plays the next record: 1 at the end of the page, 0 otherwise. A cut or inconsistent
  /// record posts error 17 and aborts the printer document: no partial page is printed.
  int PlayRecord();
  /// One record of the page, all passes; true when the page is done. `percent` tells how
  /// much of it (all passes) has been played.
  bool PlayPage(int& percent);
  /// The whole page, each percentage passed to `progress` when given; false when the page
  /// broke off (a cut record, a cancel).
  bool PlayAll(const std::function<void(int)>& progress = nullptr);
  /// Frees the font maps and closes the stream; false when closing failed.
  bool ClosePageFile();
  /// The box of the open page record (0.1 mm).
  void GetPageBox(int& x, int& y, int& width, int& height) const;
  /// The device's drawing state as a new page starts.
  void InitPageDC();

  /// The error code of a refused spooler call: -5 out of memory (1), -4 out of disk (6),
  /// else 8.
  static int PrintErrorCode(int spoolerResult);
  /// The copies the printer makes of each page when `copies` are asked of one that makes
  /// at most `maxCopies` itself: always a divisor of `copies`, so that the passes make up
  /// every copy.
  static int DeviceCopiesFor(int copies, int maxCopies);
  int GetDeviceCopies() const { return deviceCopies; }
  int GetPasses() const { return passes; }
  /// Whether a printer document (or a station's job) is open.
  bool IsDocumentOpen() const;
  /// Whether this document addresses the printer in thousandths of an inch.
  bool IsLogicMode() const { return logicMode; }

  void SetFont(const FontAttr& attr, int fontIndex) override;
  void CharOut(int x, int y, int code) override;
  void LineSegment(int x1, int y1, int x2, int y2) override;
  void FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
               Colour colour2) override;
  void FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                Colour colour2) override;
  void DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour, int* dashIndex,
                int* dashRest) override;
  void DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y, int width,
                  int style, Colour colour, int* dashIndex, int* dashRest) override;
  void DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
               int style, Colour colour, int* dashIndex, int* dashRest) override;
  /// The image turned but not scaled: the device stretches it over the box at its own size
  /// and depth.
  void DrawImage(int x, int y, int width, int height, int reserved, int rotation,
                 ImageData* image) override;
  void BeginPath() override;
  void CloseFigure() override;
  void FillPath(int pattern, int mode, Colour colour, Colour colour2) override;
  void SetClip(int x1, int y1, int x2, int y2) override;
  void ResetClip() override;
  void DrawOleObject(int x1, int y1, int x2, int y2, Site* site) override;

 protected:
  /// The page record open for playing, or null.
  BaseFileIO* GetPageStream() const { return pageStream; }

 private:
  bool Fail(int code);
  bool FailWithFile(int code, const std::string& file);
  /// The file printer's file could not be made or written: its path and why, then the device
  /// goes.
  bool FailWithFileTarget();
  void AbortDocument();
  void SetPageOrigin();
  bool PlayCurrentRecord();
  void PlayFont();
  void PlayImage();
  void Rewind();

  std::unique_ptr<platform::PrinterDevice> printer;
  std::unique_ptr<ZvnuxGDI> station;
  std::unique_ptr<ZVRecordReader> reader;
  std::vector<int> chineseMap;
  std::vector<int> allMap;
  std::int64_t pageSize = 0;
  std::int64_t remaining = 0;
  BaseFileIO* pageStream = nullptr;
  int pageVersion = 0;
  bool pathToggle = false;
  int boxX = 0;
  int boxY = 0;
  int boxWidth = 0;
  int boxHeight = 0;
  int deviceCopies = 1;
  int passes = 1;
  int passesDone = 0;
  std::int64_t pageStart = 0;
  int logicOffsetX[2] = {0, 0};
  int logicOffsetY[2] = {0, 0};
  PageSettings pageSettings;
  platform::PrintFileContext fileContext;
  bool cancelled = false;
  bool logicMode = false;
  /// A record of the page was cut or inconsistent: the document is aborted.
  bool pageBroken = false;
  /// A page record was opened (or tried) and is not yet played through all its passes.
  bool pagePending = false;
};
