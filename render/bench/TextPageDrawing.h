// The generated text pages drawn through the drawing interface, as the text layer draws a run
// of one format: shared by the text-drawing benchmarks and the page rasters.
#pragma once

#include "render/bench/TextPages.h"

class GDI;

namespace textbench {

struct FaceIndices {
  int ming = 0;   ///< in the Chinese table
  int kai = 0;    ///< in the Chinese table
  int arial = 0;  ///< in the all-fonts table
};

/// The font tables of the installed faces, made once (InitGraphics).
const FaceIndices& Faces();

enum class Fonts { One, ChangeEveryLine };

/// The page's lines at their places in document units; in the first font only, or each line
/// in its own.
void DrawPage(GDI& gdi, const TextPage& page, Fonts fonts);

}  // namespace textbench
