// The 50 generated text pages as a whole process, for the page-raster row of scripts/bench
// (pairs-rasters.sh): printed into our PDF for the peer, and drawn as 300-dpi grey rasters.
#pragma once

#include <string>

/// Prints the pages through the file printer into `path`; 0 when written.
int WriteTextPagesPdf(const std::string& path);
/// Draws every page into a 300-dpi grey page image and reads it back into a raster; 0 when
/// every page was drawn with ink on it.
int RasterTextPages();
