# The AFL++ configuration of the fuzz targets (ZV_AFL), which scripts/fuzz configures in
# build/afl with CMAKE_CXX_COMPILER=afl-g++: each target links the persistent-mode driver
# (fuzz/FuzzAflDriver.cpp) and AFL++'s runtime instead of our seeded driver, and registers no
# tests. The rest of the tree builds as in a release build, instrumented by afl-g++.

option(ZV_AFL "Build the fuzz targets for AFL++ (configure with CMAKE_CXX_COMPILER=afl-g++)" OFF)

if(ZV_AFL)
  if(ZV_SANITIZE)
    message(FATAL_ERROR "ZV_AFL builds without the sanitizers: their finds replay in a "
                        "ZV_SANITIZE build (scripts/fuzz does both)")
  endif()
  get_filename_component(zv_afl_compiler "${CMAKE_CXX_COMPILER}" NAME)
  if(NOT zv_afl_compiler MATCHES "^afl-")
    message(FATAL_ERROR "ZV_AFL needs CMAKE_CXX_COMPILER=afl-g++, not ${CMAKE_CXX_COMPILER}")
  endif()
  # afl-g++ instruments through its assembler and brings no runtime of its own: the fork
  # server, the persistent loop and the shared-memory input come from the compiler runtime.
  # afl-g++ drops an argument that names that file when it links, so the targets link a copy.
  find_file(ZV_AFL_COMPILER_RT afl-compiler-rt.o
            PATHS /usr/lib/afl /usr/local/lib/afl NO_DEFAULT_PATH REQUIRED)
  set(ZV_AFL_RUNTIME ${CMAKE_BINARY_DIR}/zv-afl-runtime.o)
  configure_file(${ZV_AFL_COMPILER_RT} ${ZV_AFL_RUNTIME} COPYONLY)
endif()
