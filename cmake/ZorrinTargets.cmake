# Helpers shared by the libraries' CMake files.

# zorrin_add_test_folders(<library> <tests-dir>)
# Builds one GoogleTest executable per sub-folder of <tests-dir> (named
# <library>Tests_<folder>) from the .cpp files in it, linked to <library>,
# and registers its tests with CTest. Tests run in a scratch folder of their own.
function(zorrin_add_test_folders lib tests_dir)
  if(NOT ZORRIN_BUILD_TESTS)
    return()
  endif()
  file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true "${tests_dir}/*")
  foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY "${folder}")
      continue()
    endif()
    get_filename_component(area "${folder}" NAME)
    file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(NOT sources)
      continue()
    endif()
    set(exe "${lib}Tests_${area}")
    add_executable(${exe} ${sources})
    target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
    target_include_directories(${exe} PRIVATE "${PROJECT_SOURCE_DIR}" "${tests_dir}")
    target_compile_definitions(${exe} PRIVATE ZORRIN_TEST_DATA_DIR="${tests_dir}/data")
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ZORRIN_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  endforeach()
endfunction()
