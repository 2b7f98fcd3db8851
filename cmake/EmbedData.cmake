# Writes OUT, a C++ source that holds every *.json of DIR byte for byte, so that the program carries
# the shipped data files themselves as its fallback and no second copy of them is kept by hand.
# Run as: cmake -DDIR=<folder> -DOUT=<file.cpp> -P EmbedData.cmake
file(GLOB files RELATIVE "${DIR}" "${DIR}/*.json")
list(SORT files)

set(arrays "")
set(entries "")
set(index 0)
foreach(name ${files})
  file(READ "${DIR}/${name}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "// ${name}\nconstexpr unsigned char kFile${index}[] = {\n    ${bytes}0x00};\n\n")
  string(APPEND entries "    {\"${name}\", kFile${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(text "// Generated from assets/data at build time by cmake/EmbedData.cmake: edit the data files, not this.
#include \"content/data/EmbeddedData.h\"

namespace content {
namespace {

${arrays}struct Entry {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

constexpr Entry kFiles[] = {
${entries}};

}  // namespace

std::optional<std::string_view> EmbeddedDataFile(std::string_view fileName) {
    for (const Entry& e : kFiles)
        if (fileName == e.name) return std::string_view(reinterpret_cast<const char*>(e.bytes), e.size);
    return std::nullopt;
}

}  // namespace content
")

file(WRITE "${OUT}" "${text}")
