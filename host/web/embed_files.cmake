# Writes a C++ source holding the bytes of files, for a program that serves
# them without reading any file at run time.
#   cmake -DOUTPUT=embedded_page.cpp -DFILES="a.html;b.js" -P embed_files.cmake
set(entries "")
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(MAKE_C_IDENTIFIER ${name} id)
  string(APPEND arrays "const unsigned char ${id}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${name}\", {${id}, sizeof ${id}}},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by embed_files.cmake from the page's files; not edited by hand.
#include \"embedded_page.h\"

namespace web {
namespace {
${arrays}}  // namespace

const std::vector<EmbeddedFile>& embedded_page() {
    static const std::vector<EmbeddedFile> files{
${entries}    };
    return files;
}

}  // namespace web
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
