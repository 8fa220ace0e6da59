# Sanitizer and fuzzing instrumentation, applied to every target of the build.
#   VELMOR_SANITIZE: AddressSanitizer + UndefinedBehaviorSanitizer; any report ends the program.
#   VELMOR_FUZZ:     libFuzzer targets under fuzz/ (clang only); the libraries get coverage
#                    instrumentation, the fuzzers link libFuzzer's driver.

if(VELMOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(VELMOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMOR_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++-14)")
  endif()
  if(NOT VELMOR_SANITIZE)
    message(FATAL_ERROR "VELMOR_FUZZ needs VELMOR_SANITIZE: a finding is a sanitizer report too")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
