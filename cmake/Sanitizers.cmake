# A build folder of its own under a sanitizer: -DPARKWAY_SANITIZE=address,undefined (or thread).
# Every report stops the program, so a test that triggers one fails. -DPARKWAY_FUZZ=ON (clang
# only) also instruments the code for libFuzzer and builds the fuzz targets in fuzz/.
set(PARKWAY_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
option(PARKWAY_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(PARKWAY_SANITIZE)
  set(sanitize_flags -fsanitize=${PARKWAY_SANITIZE} -fno-omit-frame-pointer)
  if(PARKWAY_SANITIZE MATCHES "undefined")
    list(APPEND sanitize_flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
endif()

if(PARKWAY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PARKWAY_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback for the fuzzers from every library; only the fuzz targets link the driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
  if(PARKWAY_SANITIZE MATCHES "undefined")
    # clang 14 cannot emit the indirect-call type check's prologue beside the coverage counters of
    # a coroutine ("Cannot represent a difference across sections"); every other check stays.
    add_compile_options(-fno-sanitize=function)
    add_link_options(-fno-sanitize=function)
  endif()
endif()
