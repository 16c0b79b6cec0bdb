# Writes a C++ source that holds every course-material file of CONTENT_DIR (*.txt) as raw bytes,
# by file name. Run at build time: cmake -DCONTENT_DIR=... -DOUTPUT=... -P embed_material.cmake
file(GLOB files RELATIVE "${CONTENT_DIR}" "${CONTENT_DIR}/*.txt")
list(SORT files)

set(body "")
set(table "")
set(index 0)
foreach(name IN LISTS files)
  file(READ "${CONTENT_DIR}/${name}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # One source line per line of the file keeps the generated source manageable for tools.
  string(REPLACE "0x0a," "0x0a,\n" bytes "${bytes}")
  string(APPEND body "const unsigned char kFile${index}[] = {\n${bytes}0x00};\n")
  string(APPEND table "    {\"${name}\", {reinterpret_cast<const char*>(kFile${index}), ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(source "// Generated from the course material files; do not edit.
#include \"core/content/embedded_material.h\"

namespace teclora {
namespace {
${body}
const EmbeddedFile kFiles[] = {
${table}    {\"\", {}},  // keeps the array non-empty; not part of the list
};
}  // namespace

std::span<const EmbeddedFile> embeddedMaterialFiles() { return {kFiles, ${index}}; }

}  // namespace teclora
")

# Rewrite only on change so an unchanged material does not recompile the core.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL source)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${source}")
