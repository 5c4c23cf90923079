# Helpers shared by the libraries' CMake files.

# zorrin_add_test_folders(<library> <tests-dir>)
# Builds one GoogleTest executable per .cpp file found in the sub-folders of
# <tests-dir> (named <File>), linked to <library>, and registers its tests
# with CTest. One program per file keeps a broken test file from hiding the
# others. Header-only test helpers live in <tests-dir>/common.
function(zorrin_add_test_folders lib tests_dir)
  if(NOT ZORRIN_BUILD_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${tests_dir}/*/*.cpp")
  foreach(src IN LISTS sources)
    get_filename_component(name "${src}" NAME_WE)
    set(exe "${lib}_${name}")
    add_executable(${exe} "${src}")
    target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
    target_include_directories(${exe} PRIVATE "${PROJECT_SOURCE_DIR}" "${tests_dir}")
    target_compile_definitions(${exe} PRIVATE ZORRIN_TEST_DATA_DIR="${tests_dir}/data")
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ZORRIN_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  endforeach()
endfunction()
