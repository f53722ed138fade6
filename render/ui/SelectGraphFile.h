// The graph-file chooser: a page-record file picked and loaded as a graph-file element.
#pragma once

#include <memory>

class ZVFile;

namespace platform {
class TWindow;
}

/// Asks for a graph file in `directory` (PathSize, updated to the chosen directory) with the
/// desktop's open dialog when the settings ask for it, else the system's own file selector,
/// and loads it behind the wait cursor. `typeIndex` is the graph-file type chosen first (an
/// index outside the type list is taken as 0) and receives the one chosen. None on Cancel;
/// none, with the error shown, when the file cannot be loaded.
std::unique_ptr<ZVFile> SelectGraphFile(platform::TWindow* parent, char* directory, int& typeIndex);
