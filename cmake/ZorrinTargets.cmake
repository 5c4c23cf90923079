# Helpers shared by the libraries' CMake files.
#
# Build cost: a cold build must stay cheap as the code grows (see
# scripts/build-cost.sh). Headers every unit includes are precompiled once per
# library and once for all test programs, and test code is not optimised for
# speed (see zorrin_add_test_folders). CMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# turns the precompiled headers off, e.g. to check that each file includes
# what it uses.

# Standard and base headers that nearly every unit includes, precompiled for
# each library and for the test programs.
set(ZORRIN_COMMON_PCH_HEADERS
  <algorithm> <cstdint> <cstring> <functional> <map> <memory> <mutex> <set>
  <string> <string_view> <utility> <vector>
  "${PROJECT_SOURCE_DIR}/base/strings/StdStr.h"
  "${PROJECT_SOURCE_DIR}/base/fs/Path.h")

# zorrin_precompile_library(<library> [<header>...])
# Precompiles the common headers and the given ones (the library's heaviest
# third-party headers, e.g. <rapidjson/document.h>) for every source of
# <library>. zorrin_add_test_folders does it with the common headers alone
# for a library that has none yet, so call this before it.
function(zorrin_precompile_library lib)
  target_precompile_headers(${lib} PRIVATE ${ZORRIN_COMMON_PCH_HEADERS} ${ARGN})
endfunction()

# The test programs' optimisation: test code runs once per build, so it is
# built for debugging (-Og) in every configuration but Debug; the libraries it
# tests keep the configuration's optimisation.
set(ZORRIN_TEST_OPTIMIZATION "$<$<NOT:$<CONFIG:Debug>>:-Og>")

# The one precompiled header of all test programs (GoogleTest and the common
# headers), reused by each of them. Built by an object library compiled like a
# test program (position-independent executable code, test optimisation): a
# precompiled header only serves units compiled with the same such options.
function(_zorrin_test_pch_target)
  if(TARGET ZorrinTestPch)
    return()
  endif()
  set(src "${CMAKE_BINARY_DIR}/ZorrinTestPch.cpp")
  if(NOT EXISTS "${src}")
    file(WRITE "${src}" "// Builds the test programs' precompiled header.\n")
  endif()
  add_library(ZorrinTestPch OBJECT "${src}")
  target_link_libraries(ZorrinTestPch PRIVATE GTest::gtest Threads::Threads)
  target_include_directories(ZorrinTestPch PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_options(ZorrinTestPch PRIVATE ${ZORRIN_TEST_OPTIMIZATION})
  if(CMAKE_POSITION_INDEPENDENT_CODE)
    set_target_properties(ZorrinTestPch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(ZorrinTestPch PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
  endif()
  target_precompile_headers(ZorrinTestPch PRIVATE <gtest/gtest.h> ${ZORRIN_COMMON_PCH_HEADERS})
endfunction()

# zorrin_add_test_folders(<library> <tests-dir>)
# Builds one GoogleTest executable per .cpp file found in the sub-folders of
# <tests-dir> (named <File>), linked to <library>, and registers its tests
# with CTest. One program per file keeps a broken test file from hiding the
# others. Header-only test helpers live in <tests-dir>/common.
function(zorrin_add_test_folders lib tests_dir)
  get_target_property(lib_pch ${lib} PRECOMPILE_HEADERS)
  if(NOT lib_pch)
    zorrin_precompile_library(${lib})
  endif()
  if(NOT ZORRIN_BUILD_TESTS)
    return()
  endif()
  _zorrin_test_pch_target()
  # Test modules: every folder under <tests-dir>/modules/<Name>/ becomes a
  # module <Name>.so (no "lib" prefix) beside the test programs, which load it
  # from their own folder by name.
  set(test_modules "")
  file(GLOB module_dirs CONFIGURE_DEPENDS LIST_DIRECTORIES true "${tests_dir}/modules/*")
  foreach(module_dir IN LISTS module_dirs)
    if(NOT IS_DIRECTORY "${module_dir}")
      continue()
    endif()
    get_filename_component(module "${module_dir}" NAME)
    file(GLOB module_sources CONFIGURE_DEPENDS "${module_dir}/*.cpp")
    if(NOT module_sources)
      continue()
    endif()
    add_library(${module} MODULE ${module_sources})
    target_link_libraries(${module} PRIVATE ${lib})
    target_include_directories(${module} PRIVATE "${PROJECT_SOURCE_DIR}" "${tests_dir}")
    set_target_properties(${module} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    list(APPEND test_modules ${module})
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS "${tests_dir}/*/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/modules/")
  foreach(src IN LISTS sources)
    get_filename_component(name "${src}" NAME_WE)
    set(exe "${lib}_${name}")
    add_executable(${exe} "${src}")
    target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
    target_include_directories(${exe} PRIVATE "${PROJECT_SOURCE_DIR}" "${tests_dir}")
    target_compile_definitions(${exe} PRIVATE ZORRIN_TEST_DATA_DIR="${tests_dir}/data")
    target_compile_options(${exe} PRIVATE ${ZORRIN_TEST_OPTIMIZATION})
    target_precompile_headers(${exe} REUSE_FROM ZorrinTestPch)
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    if(test_modules)
      add_dependencies(${exe} ${test_modules})
    endif()
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ZORRIN_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  endforeach()
endfunction()
