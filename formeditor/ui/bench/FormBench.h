// What the form view's benchmarks share: the grid table their forms hold, a text put into a
// cell, the view's request for a form file of the benchmark's own directories, opened by
// user 1 of its system directory, the view in its frame, and the two sides timed in turns.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "base/bench/InTurns.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/ui/bench/ViewBenchDirectories.h"
#include "formeditor/FormViewRequest.h"
#include "formeditor/ui/QrnEditView.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowMessages.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

/// A table of rows by columns cells from (100, 100) to (2000, bottom) on the content; null
/// when it could not be made whole.
inline Table* AddGridTable(DocData& content, int rows, int columns, int bottom) {
  Table* table = Table::Create(100, 100, 2000, bottom, 1, 0, 0);
  if (table == nullptr) return nullptr;
  if (!content.GetTables().Append(table)) {
    delete table;
    return nullptr;
  }
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* lowest = nullptr;
  table->GetBorderLines(left, top, right, lowest);
  if (!table->SplitRect(left, top, right, lowest, rows, columns, 1, 0, 0, nullptr) ||
      !table->RebuildCells())
    return nullptr;
  return table;
}

/// The cell gets a text of `words` (Big5); false when it could not be written.
inline bool PutCellText(TableFrame& cell, const std::string& words) {
  auto* text = new FrameText;
  cell.SetText(text);
  return text->InsertText(words.c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor);
}

/// The table of rows by columns cells reaching down to 2800, each cell holding `words` (Big5),
/// on the content; false when it could not be made whole.
inline bool AddFilledGridTable(DocData& content, int rows, int columns, const std::string& words) {
  Table* table = AddGridTable(content, rows, columns, 2800);
  if (table == nullptr) return false;
  LinkList& cells = table->GetCells();
  int count = 0;
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o), ++count) {
    if (!PutCellText(*static_cast<TableFrame*>(o), words)) return false;
  }
  return count == rows * columns;
}

inline FormViewRequest FormBenchRequest(const ViewBenchDirectories& dirs, const std::string& form,
                                        const char* title) {
  FormViewRequest request;
  request.systemDirectory = dirs.system;
  request.userIndex = 1;
  request.sourcePath = form;
  request.title = title;
  request.filePath = form;
  return request;
}

/// A form view for `request` in `frame`, started and shown; null when its window could not
/// be made. The frame owns it.
inline QrnEditView* NewBenchFormView(platform::TWindow& frame, const FormViewRequest& request) {
  auto* made = new QrnEditView(&frame, request);
  made->Attr.W = 980;
  made->Attr.H = 780;
  if (!made->Create()) return nullptr;
  made->Startup();
  made->UpdateWindow();
  platform::PumpMessages();
  return made;
}

/// A frame of 1000 x 800 for a form view; null when it could not be made.
inline std::unique_ptr<platform::TWindow> NewBenchFrame() {
  auto frame = std::make_unique<platform::TWindow>(nullptr, "frame");
  frame->Attr.Style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_VISIBLE;
  frame->Attr.W = 1000;
  frame->Attr.H = 800;
  if (!frame->Create()) return nullptr;
  return frame;
}

/// A form view for `request` in a frame of its own, started and shown; null when a window
/// could not be made. Both live for the benchmark program's life.
inline QrnEditView* NewBenchFormView(const FormViewRequest& request) {
  std::unique_ptr<platform::TWindow> frame = NewBenchFrame();
  return frame != nullptr ? NewBenchFormView(*frame.release(), request) : nullptr;
}

/// The form view's step (ours) and the peer's, one of each a repetition in turns (see
/// bench::TimeTimedStepsInTurns); each step gives its own seconds, negative when it did
/// nothing. The ours benchmark reports `target`.
template <class OurStep, class PeerStep>
void TimeStepsInTurns(benchmark::State& state, bool ours, double target, OurStep ourStep,
                      PeerStep peerStep) {
  bench::TimeTimedStepsInTurns(
      state, ours ? bench::Side::kOurs : bench::Side::kPeer, 1,
      [&ourStep](std::size_t) { return ourStep(); },
      [&peerStep](std::size_t) { return peerStep(); }, "a step did nothing");
  if (ours) state.counters["target"] = target;
}
