# GCC before 13 destroys a lambda or an aggregate made inside a co_await expression twice, and the game's routines are
# full of both. Debian 12 has no later GCC, so Clang is the default wherever it is installed.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(CLANG_CXX NAMES clang++-16)
  find_program(CLANG_C NAMES clang-16)
  if(CLANG_CXX AND CLANG_C)
    set(CMAKE_CXX_COMPILER ${CLANG_CXX})
    set(CMAKE_C_COMPILER ${CLANG_C})
  endif()
endif()
