# cmake -DINPUT=file.txt -DOUTPUT=file.inc -DNAME=identifier -P EmbedText.cmake
# Writes a C++ fragment: constexpr const char NAME[] = "line\n" "line\n" ...; one literal per
# line keeps every piece below compilers' limits on a single literal's length.
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(body "")
foreach(line IN LISTS lines)
  string(REPLACE "\\" "\\\\" line "${line}")
  string(REPLACE "\"" "\\\"" line "${line}")
  string(APPEND body "    \"${line}\\n\"\n")
endforeach()
if(body STREQUAL "")
  set(body "    \"\"\n")
endif()
file(WRITE "${OUTPUT}.tmp" "constexpr const char ${NAME}[] =\n${body};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
