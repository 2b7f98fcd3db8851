# The browser build (emscripten). Its libraries come as source: SQLite's amalgamation and muParser
# in build/web-deps (fetched by scripts/setup-web), stb from Debian; json is header-only. The SDL
# front end is left out; src/app/web is the browser's.
enable_language(C)
set(HF_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "SQLite and muParser sources (scripts/setup-web)")
if(NOT EXISTS "${HF_WEB_DEPS}/sqlite3/sqlite3.c" OR NOT EXISTS "${HF_WEB_DEPS}/muparser/include/muParser.h")
  message(FATAL_ERROR "The web build needs SQLite and muParser sources in ${HF_WEB_DEPS}: run scripts/setup-web")
endif()
# The benchmarks and the SDL-based tests are the desktop's.
set(HF_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# The assets are packaged into the program's file system at this path.
set(HF_ASSETS_DIR "/assets")
# Platform sources the web build replaces with its own (src/app/web/).
set(HF_WEB_REPLACED "/platform/render/PngFile\\.cpp$")

# Headers of our own folders only: adding /usr/include would put the desktop's C library before
# emscripten's.
set(hf_web_include "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${hf_web_include}")
foreach(dir nlohmann stb)
  if(NOT EXISTS "${hf_web_include}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${hf_web_include}/${dir}" SYMBOLIC)
  endif()
endforeach()

# The standard library of this emscripten lacks a few C++20 pieces the game uses; these headers
# add them (src/app/web/shim/README).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/src/app/web/shim")
# Clang 14 finds the coroutine types through std::experimental and says so on every use.
add_compile_options(-fexceptions -msimd128 -msse2 -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

add_library(hf_sqlite STATIC "${HF_WEB_DEPS}/sqlite3/sqlite3.c")
target_include_directories(hf_sqlite SYSTEM PUBLIC "${HF_WEB_DEPS}/sqlite3")
# Tests of the store include it directly, as the desktop has it on the system path.
include_directories(SYSTEM "${HF_WEB_DEPS}/sqlite3")
target_compile_definitions(hf_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0
                                             SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED)
target_compile_options(hf_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS hf_sqlite)

file(GLOB hf_muparser_srcs "${HF_WEB_DEPS}/muparser/src/*.cpp")
list(FILTER hf_muparser_srcs EXCLUDE REGEX "(muParserTest|muParserDLL)\\.cpp$")
add_library(hf_muparser STATIC ${hf_muparser_srcs})
target_include_directories(hf_muparser SYSTEM PUBLIC "${HF_WEB_DEPS}/muparser/include")
target_compile_definitions(hf_muparser PUBLIC MUPARSER_STATIC)
target_compile_options(hf_muparser PRIVATE -w)
add_library(PkgConfig::MUPARSER ALIAS hf_muparser)

add_library(hf_web_json INTERFACE)
target_include_directories(hf_web_json SYSTEM INTERFACE "${hf_web_include}")
add_library(nlohmann_json::nlohmann_json ALIAS hf_web_json)

# PNG files go through stb (src/app/web/PngFileStb.cpp, added to the platform layer).
add_library(hf_web_png INTERFACE)
target_include_directories(hf_web_png SYSTEM INTERFACE "${hf_web_include}")
add_library(PNG::PNG ALIAS hf_web_png)
add_library(Threads::Threads INTERFACE IMPORTED)

# Programs that run under node (the command-line game, the test suites) see the host's files and
# environment; the assets are found in the source tree unless HATCHFIELD_ASSETS says otherwise.
set(CMAKE_CROSSCOMPILING_EMULATOR "${NODE_JS_EXECUTABLE};--no-experimental-fetch")
set(HF_SOURCE_ASSETS "${CMAKE_SOURCE_DIR}/assets")
configure_file("${CMAKE_SOURCE_DIR}/src/app/web/node-env.js.in" "${CMAKE_BINARY_DIR}/node-env.js" @ONLY)
function(hf_web_node_program target)
  target_link_options(${target} PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=4MB -sNODERAWFS=1
                      -sEXIT_RUNTIME=1 -sENVIRONMENT=node "--pre-js=${CMAKE_BINARY_DIR}/node-env.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_BINARY_DIR}/node-env.js")
endfunction()

# GoogleTest from Debian's sources (libgtest-dev ships them), compiled for the web.
function(hf_web_googletest)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  foreach(lib gtest gtest_main gmock gmock_main)
    target_compile_options(${lib} PRIVATE -w)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endfunction()
