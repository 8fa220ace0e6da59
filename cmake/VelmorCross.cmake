# Cross builds (Windows, WebAssembly): the build machine's header-only JSON library, seen through a
# folder of its own (its /usr/include would put the build machine's C library before the
# target's), and GoogleTest built from its sources with the target's compiler.
find_path(VELMOR_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(_velmor_ospite "${CMAKE_BINARY_DIR}/ospite/include")
file(MAKE_DIRECTORY "${_velmor_ospite}")
file(CREATE_LINK "${VELMOR_JSON_INCLUDE}/nlohmann" "${_velmor_ospite}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_velmor_ospite}")

# WebAssembly: the C++ library's templates (std::string's above all) compiled into the program's
# own optimized code. Debian's prebuilt emscripten library holds them unoptimized, every small
# member a call of its own, which made the module's work on texts several times slower.
if(EMSCRIPTEN)
  add_compile_definitions(_LIBCPP_DISABLE_EXTERN_TEMPLATE)
endif()

set(VELMOR_GTEST_SORGENTI /usr/src/googletest CACHE PATH "GoogleTest's sources, for the cross builds' tests")
if(NOT VELMOR_BUILD_TESTS STREQUAL "AUTO" AND NOT VELMOR_BUILD_TESTS)
  return()
endif()
if(NOT EXISTS "${VELMOR_GTEST_SORGENTI}/CMakeLists.txt")
  if(VELMOR_BUILD_TESTS STREQUAL "AUTO")
    return()
  endif()
  message(FATAL_ERROR "GoogleTest's sources not found in ${VELMOR_GTEST_SORGENTI} (./scripts/install-deps.sh --cross)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ${EMSCRIPTEN} CACHE BOOL "" FORCE)
add_subdirectory("${VELMOR_GTEST_SORGENTI}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
if(NOT TARGET GTest::gtest_main)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()
