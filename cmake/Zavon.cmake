# Helpers that give every folder the same compiler settings, tests and labels.

set(ZV_WARNINGS -Wall -Wextra)
if(ZV_WERROR)
  list(APPEND ZV_WARNINGS -Werror)
endif()

# The system's own code: sources are UTF-8, string literals become Big5 (code page 950).
set(ZV_SYSTEM_CHARSET -finput-charset=UTF-8 -fexec-charset=CP950)

# Test programs build strings from long literals and repeated characters freely ("x" +
# std::string(300, 'y')) and grow vectors of bytes; GCC 12's optimiser misjudges the copies
# inside the inlined members of std::string and std::vector on them (-Warray-bounds,
# -Wstringop-overflow, -Wstringop-overread, -Wrestrict), which stopped every Release build of
# the tests. Those checks stay on for the system's own code; the tests run under
# AddressSanitizer, which finds a real overrun of theirs.
set(ZV_TEST_WARNINGS ${ZV_WARNINGS})
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND ZV_TEST_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
       -Wno-restrict)
endif()

# zv_unity_library(<target>)
# A library's sources compile a few at a time as one file: most of each file's compile is the
# standard and platform headers it shares with its neighbours, and the inline functions and
# templates they instantiate alike. Batches follow the files' names, so a new file shifts its
# neighbours: a file's own helpers live in its anonymous namespace under names that say what
# they do in that file, and a using-declaration or macro stays inside the function that needs
# it. -DZV_UNITY=OFF compiles file by file (a quicker rebuild of one changed file).
option(ZV_UNITY "Compile libraries and test programs a few files at a time" ON)
set(ZV_LIBRARY_UNITY_BATCH 8)
function(zv_unity_library target)
  if(ZV_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                               UNITY_BUILD_BATCH_SIZE ${ZV_LIBRARY_UNITY_BATCH})
  endif()
endfunction()

# zv_system_library(<name> [DEPENDS <targets>...])
# One static library from every .cpp in the calling folder (tests/ excluded).
function(zv_system_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    zv_unity_library(${name})
    target_compile_options(${name} PRIVATE ${ZV_WARNINGS} ${ZV_SYSTEM_CHARSET})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# zv_source_charsets(<program> <platform> <sources>...)
# The sources of a test or benchmark program of the system's code compile with the Big5
# execution charset, except files named *_utf8.cpp (they may use <chrono>); programs of
# platform/ (<platform> true) compile without it. The charset is the program's own, so that
# its precompiled header (built with the program's options) fits its sources; a *_utf8.cpp
# puts the charset back to UTF-8 (the last -fexec-charset counts) and does without the
# precompiled header, which the compiler refuses under another charset.
function(zv_source_charsets exe platform)
  if(platform)
    return()
  endif()
  target_compile_options(${exe} PRIVATE ${ZV_SYSTEM_CHARSET})
  foreach(src ${ARGN})
    if(src MATCHES "_utf8\\.cpp$")
      set_source_files_properties(${src} TARGET_DIRECTORY ${exe}
        PROPERTIES COMPILE_OPTIONS "-fexec-charset=UTF-8" SKIP_PRECOMPILE_HEADERS ON
                   SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# zv_test_shards(<program> <label> <source count>)
# Registers a test program with CTest as a few shards, each one process running its share of
# the program's tests (GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX) in random
# order: about one shard for every ZV_TEST_FILES_PER_SHARD test files, at most
# ZV_TEST_SHARDS_MAX. Not one process per test: each start of a sanitized program that loads
# Qt costs more than most tests. GoogleTest takes the seed from GTEST_RANDOM_SEED when set
# (scripts/test sets it) and prints it; every shard of a program shuffles with the seed the
# same way, so a shard runs again as it ran (the test <program>:<k>/<n> is index k - 1):
#   GTEST_TOTAL_SHARDS=<n> GTEST_SHARD_INDEX=<k - 1> build/tests/<program> --gtest_shuffle \
#     --gtest_random_seed=<seed>
# (the test main prints that line when a test fails).
set(ZV_TEST_FILES_PER_SHARD 6)
set(ZV_TEST_UNITY_BATCH 8)
set(ZV_TEST_SHARDS_MAX 6)
# What every test runs with: a home of the tests' own in the build tree with the XDG folders in
# it, and no ZAVON_WINDIR, so that no test reads or writes the settings (ZAVON_WINDIR, else
# $XDG_CONFIG_HOME/zavon; the default programs of file types), the desktop's per-user data
# (the recently-used list, file types) or the caches of whoever runs the tests. Every
# add_test takes both through zv_test_environment; the test main puts the same home in place
# for a test program started by hand (testsupport/TestMain.cpp); scripts/tests/test-home
# checks both. The temporary folder is in that home, and its name holds a blank and a dot,
# as a clerk's often does: every temporary file a test or the programs make passes through
# such a path.
set(ZV_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(ZV_TEST_TMPDIR "${ZV_TEST_HOME}/tmp dir.d")
set(ZV_TEST_ENVIRONMENT ZAVON_TEST=1 HOME=${ZV_TEST_HOME}
    XDG_CONFIG_HOME=${ZV_TEST_HOME}/.config XDG_DATA_HOME=${ZV_TEST_HOME}/.local/share
    XDG_STATE_HOME=${ZV_TEST_HOME}/.local/state XDG_CACHE_HOME=${ZV_TEST_HOME}/.cache
    "TMPDIR=${ZV_TEST_TMPDIR}")
set(ZV_TEST_UNSET ZAVON_WINDIR=unset:)
file(MAKE_DIRECTORY ${ZV_TEST_HOME} ${ZV_TEST_TMPDIR})

# zv_test_environment(<test> [<VAR=value>...])
# The test's environment: ZV_TEST_ENVIRONMENT, then the variables given; ZAVON_WINDIR unset.
function(zv_test_environment test)
  set(environment ${ZV_TEST_ENVIRONMENT} ${ARGN})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}"
                                          ENVIRONMENT_MODIFICATION "${ZV_TEST_UNSET}")
endfunction()

function(zv_test_shards exe label files)
  math(EXPR shards "(${files} + ${ZV_TEST_FILES_PER_SHARD} - 1) / ${ZV_TEST_FILES_PER_SHARD}")
  if(shards GREATER ZV_TEST_SHARDS_MAX)
    set(shards ${ZV_TEST_SHARDS_MAX})
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test "${exe}:${number}/${shards}")
    add_test(NAME ${test} COMMAND ${exe} --gtest_shuffle)
    set_tests_properties(${test} PROPERTIES LABELS ${label})
    zv_test_environment(${test} QT_QPA_PLATFORM=offscreen GTEST_TOTAL_SHARDS=${shards}
                        GTEST_SHARD_INDEX=${index})
  endforeach()
endfunction()

# zv_tests(<label> [EXE <name>] [LIBS <targets>...] [PLATFORM])
# One GoogleTest executable from every .cpp in the folder's tests/, on testsupport's main:
# the program state is reset before each test (testsupport/). CTest runs it in shards
# labelled <label> (zv_test_shards).
# Tests of the system's code compile with the Big5 execution charset; PLATFORM ones without.
# A test file whose name ends in _utf8.cpp also compiles without it (it may use <chrono>).
# A test file whose name holds "Screenshot" writes its pictures only for the on-request
# target `screenshots` (cmake --build build --target screenshots), into build/screenshots/.
# The target <label>_test_programs builds every test program of the label.
function(zv_tests label)
  if(NOT ZV_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "PLATFORM" "EXE" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "${label}_tests")
  if(ARG_EXE)
    set(exe ${ARG_EXE})
  endif()
  add_executable(${exe} ${sources})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${exe} PRIVATE ${ZV_TEST_WARNINGS})
  zv_source_charsets(${exe} "${ARG_PLATFORM}" ${sources})
  # GoogleTest's header weighs more than most test files: parsed once for the program.
  target_precompile_headers(${exe} PRIVATE <gtest/gtest.h>)
  # Most of a test file's compile is the headers it shares with its neighbours and the
  # templates of the assertions: a few files compiled as one parse and instantiate them once
  # (about a fourth of the processor time). Batches follow the files' names, so a new file
  # shifts its neighbours: a file's helpers live in a namespace named after the file, or in the
  # folder's shared test header, and a using-declaration stays inside the file's namespace.
  if(ZV_UNITY)
    set_target_properties(${exe} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZV_TEST_UNITY_BATCH})
  endif()
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} testsupport)
  target_compile_definitions(${exe} PRIVATE
    ZV_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    ZV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZV_BIN_DIR="${ZV_BIN_DIR}")
  list(LENGTH sources count)
  zv_test_shards(${exe} ${label} ${count})

  # One target builds every test program of a label (scripts/coverage builds one folder's).
  string(REPLACE "/" "_" programs "${label}_test_programs")
  if(NOT TARGET ${programs})
    add_custom_target(${programs})
  endif()
  add_dependencies(${programs} ${exe})

  set(shots ${sources})
  list(FILTER shots INCLUDE REGEX "Screenshot[^/]*\\.cpp$")
  if(shots)
    if(NOT TARGET screenshots)
      add_custom_target(screenshots)
    endif()
    set(dir ${CMAKE_BINARY_DIR}/screenshots)
    add_custom_target(${exe}_screenshots
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ZV_SCREENSHOT_DIR=${dir}
              $<TARGET_FILE:${exe}> --gtest_filter=*Screenshot*
      DEPENDS ${exe}
      COMMENT "Pictures of the ${label} tests in ${dir}"
      VERBATIM)
    add_dependencies(screenshots ${exe}_screenshots)
  endif()
endfunction()

# zv_xvfb_program(<name> LIBS <targets>...)
# A GoogleTest program of the folder's tests/xvfb/*.cpp, for tests that need a real X server;
# charsets and definitions as in zv_tests. Register its runs with zv_xvfb_test.
function(zv_xvfb_program exe)
  if(NOT ZV_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/xvfb/*.cpp)
  add_executable(${exe} ${sources})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${exe} PRIVATE ${ZV_TEST_WARNINGS})
  zv_source_charsets(${exe} FALSE ${sources})
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} testsupport)
  target_compile_definitions(${exe} PRIVATE
    ZV_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    ZV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZV_BIN_DIR="${ZV_BIN_DIR}")
endfunction()

# zv_xvfb_test(NAME <name> COMMAND <program> [<args>...] LABELS <labels>... TIMEOUT <seconds>
#              [SCREEN <WxHxD>] [ENVIRONMENT <VAR=value>...] [NEEDS_XVFB])
# One CTest entry under a virtual X server of its own (cmake/xvfb-test, on which the server
# takes a free display number itself) on the xcb platform; the test scripts export the
# offscreen platform for every other window test. Every entry holds the lock x_display: the
# entries share one home, and with it the per-user clipboard store and the settings, so two
# of them at once would read each other's clipboard. The desktop's libraries keep a little
# memory to the end: the leak checker is told which.
# Without Xvfb the program runs as it is and skips itself for want of a display (a skipped
# run counts as skipped); a NEEDS_XVFB entry is then left out.
function(zv_xvfb_test)
  if(NOT ZV_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "NEEDS_XVFB" "NAME;TIMEOUT;SCREEN" "COMMAND;LABELS;ENVIRONMENT" ${ARGN})
  find_program(ZV_XVFB Xvfb)
  find_program(ZV_XAUTH xauth)
  # CTest finds a program target's file only when it comes first, not behind the wrapper.
  set(command ${ARG_COMMAND})
  list(GET command 0 program)
  if(TARGET ${program})
    list(REMOVE_AT command 0)
    list(PREPEND command $<TARGET_FILE:${program}>)
  endif()
  set(leaks ${CMAKE_SOURCE_DIR}/platform/ui/tests/xvfb/leaks.supp)
  set(environment LSAN_OPTIONS=suppressions=${leaks}:print_suppressions=0)
  if(ZV_XVFB AND ZV_XAUTH)
    set(server)
    if(ARG_SCREEN)
      set(server -s "-screen 0 ${ARG_SCREEN}")
    endif()
    set(command ${CMAKE_SOURCE_DIR}/cmake/xvfb-test ${server} ${command})
    list(APPEND environment QT_QPA_PLATFORM=xcb)
  elseif(ARG_NEEDS_XVFB)
    return()
  endif()
  list(APPEND environment ${ARG_ENVIRONMENT})
  add_test(NAME ${ARG_NAME} COMMAND ${command})
  set_tests_properties(${ARG_NAME} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT}
    RESOURCE_LOCK x_display)
  zv_test_environment(${ARG_NAME} ${environment})
  if(NOT ARG_NEEDS_XVFB)
    set_tests_properties(${ARG_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endif()
endfunction()

# zv_benchmarks(<folder> [EXE <name>] [LIBS <targets>...] [PLATFORM])
# One Google Benchmark executable, <folder>_bench (or EXE) in the build tree's bench/, from
# every .cpp in <folder>/bench/; built when ZV_BENCHMARKS is on and never registered with
# CTest. Charsets as in zv_tests. Build and run them in an optimised build of their own:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF
#   cmake --build build/release --target platform_bench
#   build/release/bench/platform_bench
# (--benchmark_filter=<regex> picks benchmarks; --benchmark_repetitions=5 steadies figures.)
function(zv_benchmarks folder)
  if(NOT ZV_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "PLATFORM" "EXE" "LIBS;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/bench/*.cpp)
  # A folder with several benchmark programs names each program's files.
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/${folder}/bench/ OUTPUT_VARIABLE sources)
  endif()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "${folder}_bench")
  if(ARG_EXE)
    set(exe ${ARG_EXE})
  endif()
  add_executable(${exe} ${sources})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_compile_options(${exe} PRIVATE ${ZV_WARNINGS})
  zv_source_charsets(${exe} "${ARG_PLATFORM}" ${sources})
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
