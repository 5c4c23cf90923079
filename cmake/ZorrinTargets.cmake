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
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    if(test_modules)
      add_dependencies(${exe} ${test_modules})
    endif()
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ZORRIN_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  endforeach()
endfunction()
