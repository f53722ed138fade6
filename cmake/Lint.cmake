# The checks of the layers: every header compiles alone (the target header_check), the lint's
# own test on a scratch tree, and the link test of the programs without windows, whose names
# the layer table (scripts/layers.txt) lists. Included after every folder's targets.

include(${CMAKE_CURRENT_LIST_DIR}/HeaderCheck.cmake)

find_program(ZV_BASH bash REQUIRED)

add_test(NAME lint_self_test COMMAND ${ZV_BASH} ${CMAKE_SOURCE_DIR}/scripts/tests/lint-test)
set_tests_properties(lint_self_test PROPERTIES LABELS lint)
zv_test_environment(lint_self_test)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME bench_report_test
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/tests/bench-report-test)
  set_tests_properties(bench_report_test PROPERTIES LABELS lint)
  zv_test_environment(bench_report_test)
endif()

# The windowless programs of the table that the build makes so far.
file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/layers.txt program_lines REGEX "^program ")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/layers.txt)
set(windowless_programs)
foreach(line ${program_lines})
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(GET fields 1 name)
  list(GET fields 2 kind)
  if(kind STREQUAL "windowless" AND TARGET ${name})
    list(APPEND windowless_programs "${name}=$<TARGET_FILE:${name}>")
  endif()
endforeach()
if(TARGET platform_ui_tests)
  add_test(NAME windowless_programs_link_no_widgets
    COMMAND ${ZV_BASH} ${CMAKE_SOURCE_DIR}/scripts/tests/windowless-links
            $<TARGET_FILE:platform_ui_tests> ${windowless_programs})
  set_tests_properties(windowless_programs_link_no_widgets PROPERTIES LABELS lint)
  zv_test_environment(windowless_programs_link_no_widgets)
endif()

# The libraries of the document stack link on their own: every object of each, taken whole,
# links with only the libraries below it, so none reaches up to a library it does not name.
file(WRITE ${CMAKE_BINARY_DIR}/link_alone_main.cpp "int main() { return 0; }\n")
foreach(library text content docfile exchange)
  if(TARGET ${library})
    add_executable(link_alone_${library} ${CMAKE_BINARY_DIR}/link_alone_main.cpp)
    target_link_libraries(link_alone_${library} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    set_target_properties(link_alone_${library} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link_alone)
  endif()
endforeach()

# The README's recipe, run as pasted, with the temporary folder in a Chinese path with blanks.
if(TARGET qeltrans)
  add_test(NAME readme_recipe
    COMMAND ${ZV_BASH} ${CMAKE_SOURCE_DIR}/scripts/tests/readme-recipe $<TARGET_FILE_DIR:qeltrans>)
  set_tests_properties(readme_recipe PROPERTIES LABELS batchconv)
  zv_test_environment(readme_recipe)
endif()
