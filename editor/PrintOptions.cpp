// The print request's share of a print run.
#include "editor/PrintOptions.h"

#include "editor/PrintRunState.h"

void PrintOptions::ApplyTo(PrintRunState& run) const {
  run.copies = copies < 1 ? 1 : copies;
  run.fromSheet = fromSheet;
  run.toSheet = toSheet;
  run.backgroundRequested = background;
}
