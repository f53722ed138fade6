// What qelview asks of the document program's print road: the document as it stands, once
// per copy, on the printer.
#pragma once

struct PrintRunState;

namespace qelview {

/// The run's options besides the range, the copies and the packing: one principal copy
/// without recipients, every sheet of the range in order, the copies as passes of one copy
/// each, to the printer and never through the background queue, and the pages kept together:
/// one print document per copy with autoPack, else one for all copies.
void SetViewerPrintRun(PrintRunState& run, bool preview);

}  // namespace qelview
