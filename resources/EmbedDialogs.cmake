# Writes the dialog resource texts into a C++ include as byte arrays (UTF-8, converted to
# Big5 when they are read), so the programs carry their dialogs with them.
# Called with -DOUTPUT=<file> -DINPUTS=<file|file|...>.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(body "// Made by resources/EmbedDialogs.cmake from resources/dialogs/*.dlg; do not edit.\n")
set(table "")
set(index 0)
foreach(input ${INPUTS})
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  get_filename_component(name ${input} NAME)
  string(APPEND body "constexpr unsigned char kDialogText${index}[] = {${bytes}};\n")
  string(APPEND table "    {\"${name}\", kDialogText${index}, sizeof kDialogText${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "constexpr DialogText kDialogTexts[] = {\n${table}};\n")
file(WRITE ${OUTPUT}.new "${body}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
