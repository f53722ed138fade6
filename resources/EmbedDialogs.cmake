# Writes resource texts into a C++ include as byte arrays (UTF-8, converted to Big5 when they
# are read), so the programs carry their dialogs and menus with them.
# Called with -DOUTPUT=<file> -DINPUTS=<file|file|...> -DPREFIX=<Dialog|Menu>: the include
# defines k<PREFIX>Texts, an array of EmbeddedText.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(body "// Made by resources/EmbedDialogs.cmake from resources/; do not edit.\n")
set(table "")
set(index 0)
foreach(input ${INPUTS})
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  get_filename_component(name ${input} NAME)
  string(APPEND body "constexpr unsigned char k${PREFIX}Text${index}[] = {${bytes}};\n")
  string(APPEND table "    {\"${name}\", k${PREFIX}Text${index}, sizeof k${PREFIX}Text${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "constexpr EmbeddedText k${PREFIX}Texts[] = {\n${table}};\n")
file(WRITE ${OUTPUT}.new "${body}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
