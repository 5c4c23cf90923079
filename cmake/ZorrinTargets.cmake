# Helpers shared by the libraries' CMake files.
#
# Build cost: a cold build must stay cheap as the code grows (see
# scripts/build-cost.sh). Headers every unit includes are precompiled once per
# library and once for all test programs, and test code is not optimised for
# speed (see zorrin_add_test_folders). CMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# turns the precompiled headers off, e.g. to check that each file includes
# what it uses.
#
# Most of a unit's compile time goes to the standard, GoogleTest and project
# headers it includes, so sources are also compiled in batches (unity builds,
# see zorrin_unity_batches): a batch parses those headers once. The files of a
# batch share one translation unit, so names in anonymous namespaces must be
# unique within their folder. ZORRIN_UNITY_BUILD=OFF compiles every file on
# its own, e.g. to check that each file includes what it uses.
option(ZORRIN_UNITY_BUILD "Compile sources in batches of one folder (unity builds)" ON)
set(ZORRIN_UNITY_BATCH_SIZE 24 CACHE STRING "Most source files compiled in one unity batch")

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

# zorrin_unity_batches(<target> [<batches-var>])
# Compiles the sources of <target> in unity batches: the files of one folder,
# in name order, split evenly into batches of at most ZORRIN_UNITY_BATCH_SIZE.
# Batches never span folders, so a new file can only clash with names of its
# own folder. Sets <batches-var>, if given, to the number of batches (0 without
# ZORRIN_UNITY_BUILD).
function(zorrin_unity_batches target)
  if(ARGC GREATER 1)
    set(${ARGV1} 0 PARENT_SCOPE)
  endif()
  if(NOT ZORRIN_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  list(SORT sources)
  set(groups "")
  foreach(src IN LISTS sources)
    get_filename_component(dir "${src}" DIRECTORY)
    file(RELATIVE_PATH group "${PROJECT_SOURCE_DIR}" "${dir}")
    string(MAKE_C_IDENTIFIER "${group}" group)
    list(APPEND groups ${group})
    list(APPEND files_${group} "${src}")
  endforeach()
  list(REMOVE_DUPLICATES groups)
  set(total 0)
  foreach(group IN LISTS groups)
    list(LENGTH files_${group} count)
    math(EXPR batches "(${count} + ${ZORRIN_UNITY_BATCH_SIZE} - 1) / ${ZORRIN_UNITY_BATCH_SIZE}")
    math(EXPR total "${total} + ${batches}")
    set(index 0)
    foreach(src IN LISTS files_${group})
      math(EXPR batch "${index} * ${batches} / ${count}")
      math(EXPR index "${index} + 1")
      set_property(SOURCE "${src}" DIRECTORY "${source_dir}" PROPERTY UNITY_GROUP "${group}_${batch}")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A batch includes its sources, so the compiler takes each for a header and
  # warns about every test fixture kept in an anonymous namespace.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  if(ARGC GREATER 1)
    set(${ARGV1} ${total} PARENT_SCOPE)
  endif()
endfunction()

# The test programs' optimisation: test code runs once per build, so it is
# not optimised (-O0, which also compiles fastest) in any configuration; the
# libraries it tests keep the configuration's optimisation.
set(ZORRIN_TEST_OPTIMIZATION "$<$<NOT:$<CONFIG:Debug>>:-O0>")

# lld links the many test programs several times faster than the default
# linker; without it the default one is used.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" ZORRIN_HAVE_LLD)
if(ZORRIN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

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
# Builds the GoogleTest programs of the .cpp files found in the sub-folders of
# <tests-dir>, linked to <library>, and registers their tests with CTest.
# Header-only test helpers live in <tests-dir>/common. Also compiles <library>
# in unity batches and, if it has none yet and more than a few batches, with
# the common precompiled headers.
#
# Each file has a program of its own, <library>_<File>, to build and run one
# test file alone. With ZORRIN_UNITY_BUILD those are left out of the default
# build, and CTest runs the tests from one program per folder instead,
# <library>_<folder>_tests, compiled in unity batches: the programs of single
# files would each compile and link the same headers and fixtures again.
# CTest still runs each test in a process of its own.
function(zorrin_add_test_folders lib tests_dir)
  zorrin_unity_batches(${lib} lib_batches)
  # A precompiled header costs about as much as it saves in eight batches.
  get_target_property(lib_pch ${lib} PRECOMPILE_HEADERS)
  if(NOT lib_pch AND (lib_batches EQUAL 0 OR lib_batches GREATER 8))
    zorrin_precompile_library(${lib})
  endif()
  if(NOT ZORRIN_BUILD_TESTS)
    return()
  endif()
  _zorrin_test_pch_target()
  if(ZORRIN_UNITY_BUILD AND NOT TEST UnityBatches.FileLocalFunctionsAreNamedApart)
    # Overloads that meet in a unity batch change calls without an error.
    add_test(NAME UnityBatches.FileLocalFunctionsAreNamedApart
      COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/check-unity-names.sh" "${PROJECT_SOURCE_DIR}")
  endif()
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
  set(folders "")
  foreach(src IN LISTS sources)
    get_filename_component(name "${src}" NAME_WE)
    _zorrin_test_program(${lib} "${tests_dir}" ${lib}_${name} "${test_modules}" "${src}")
    if(ZORRIN_UNITY_BUILD)
      set_target_properties(${lib}_${name} PROPERTIES EXCLUDE_FROM_ALL ON)
      get_filename_component(folder "${src}" DIRECTORY)
      get_filename_component(folder "${folder}" NAME)
      list(APPEND folders ${folder})
      list(APPEND folder_sources_${folder} "${src}")
    else()
      _zorrin_register_tests(${lib}_${name})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    set(exe ${lib}_${folder}_tests)
    _zorrin_test_program(${lib} "${tests_dir}" ${exe} "${test_modules}" ${folder_sources_${folder}})
    zorrin_unity_batches(${exe})
    _zorrin_register_tests(${exe})
  endforeach()
endfunction()

# A test program <exe> of <library> built from the given test sources.
function(_zorrin_test_program lib tests_dir exe test_modules)
  add_executable(${exe} ${ARGN})
  target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${exe} PRIVATE "${PROJECT_SOURCE_DIR}" "${tests_dir}")
  target_compile_definitions(${exe} PRIVATE ZORRIN_TEST_DATA_DIR="${tests_dir}/data"
    ZORRIN_TEST_PROGRAM_NAME="${exe}")
  target_compile_options(${exe} PRIVATE ${ZORRIN_TEST_OPTIMIZATION})
  target_precompile_headers(${exe} REUSE_FROM ZorrinTestPch)
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(test_modules)
    add_dependencies(${exe} ${test_modules})
  endif()
endfunction()

function(_zorrin_register_tests exe)
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZORRIN_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
endfunction()
