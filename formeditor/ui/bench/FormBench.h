// The form view's request in the benchmarks: a form file of the benchmark's own directories,
// opened by user 1 of its system directory.
#pragma once

#include <string>

#include "editor/ui/bench/ViewBenchDirectories.h"
#include "formeditor/FormViewRequest.h"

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
