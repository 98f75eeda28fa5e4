# em++ is a Python program: every file it compiles pays for a Python start-up on top of
# clang's own work (twice through the compiler cache, which preprocesses first). The page's
# files compile with the clang em++ itself calls, given the flags em++ would give it
# (em++ --cflags); em++ still links. Without em-config, em++ compiles as before.
find_program(DRILLTRAIN_EM_CONFIG em-config HINTS ${EMSCRIPTEN_ROOT_PATH})
if(NOT DRILLTRAIN_EM_CONFIG)
  return()
endif()
execute_process(COMMAND ${DRILLTRAIN_EM_CONFIG} LLVM_ROOT
  OUTPUT_VARIABLE llvm_root OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE root_status)
execute_process(COMMAND ${DRILLTRAIN_EM_CONFIG} CLANG_ADD_VERSION
  OUTPUT_VARIABLE clang_version OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
# The flags of a compile with exceptions on, as the project compiles (-fexceptions).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} --cflags -fexceptions
  OUTPUT_VARIABLE em_cflags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE flags_status)
set(clang "${llvm_root}/clang++")
if(clang_version)
  string(APPEND clang "-${clang_version}")
endif()
if(NOT root_status EQUAL 0 OR NOT flags_status EQUAL 0 OR NOT EXISTS "${clang}")
  message(STATUS "The page compiles through em++ (no clang or flags from em-config)")
  return()
endif()
string(REPLACE ";" " " em_cflags "${em_cflags}")
set(CMAKE_CXX_COMPILE_OBJECT
  "${clang} ${em_cflags} <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")
message(STATUS "The page's files compile with ${clang} directly")
