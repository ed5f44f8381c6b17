# Helpers shared by every program folder.

# Copies data/ into the install tree: the message file and chip database to dat/,
# headers to include/, run-time library sources to lib/.
function(qelc_data_files)
  set(src ${CMAKE_SOURCE_DIR}/data)
  add_custom_target(qelc_data ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${src} -DTREE=${QELC_TREE}
            -P ${CMAKE_SOURCE_DIR}/cmake/copy_data.cmake
    COMMENT "Laying out dat/, include/ and lib/")
endfunction()

# qelc_program(name SOURCES...): a program of the toolchain, placed in bin/.
function(qelc_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE qelc_common)
  add_dependencies(${name} qelc_data)
endfunction()

# qelc_unit_test(name SOURCES... [LIBS libs...]): a GoogleTest binary, kept out of bin/.
function(qelc_unit_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} qelc_common GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} qelc_data)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QELC_REGISTRY=/nonexistent/registry")
endfunction()

# qelc_e2e_tests(prefix dir): every folder below dir that holds a "cmd" file is one
# end-to-end case, run by tests/run_case.sh against the install tree.
function(qelc_e2e_tests prefix dir)
  file(GLOB cmds CONFIGURE_DEPENDS ${dir}/*/cmd)
  foreach(cmd ${cmds})
    get_filename_component(case_dir ${cmd} DIRECTORY)
    get_filename_component(case ${case_dir} NAME)
    add_test(NAME ${prefix}/${case}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/run_case.sh ${case_dir} ${QELC_TREE})
  endforeach()
endfunction()

# qelc_sim_cases(prefix dir): every folder below dir that holds a "case" file is a
# program built through the toolchain and run on the simulator by
# tests/sim/run_sim_case.sh, which compares what qelsim prints with its "expected" lines.
function(qelc_sim_cases prefix dir)
  file(GLOB cases CONFIGURE_DEPENDS ${dir}/*/case)
  foreach(file ${cases})
    get_filename_component(case_dir ${file} DIRECTORY)
    get_filename_component(case ${case_dir} NAME)
    add_test(NAME ${prefix}/${case}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/sim/run_sim_case.sh ${case_dir} ${QELC_TREE} $<TARGET_FILE:qelsim>)
    set_tests_properties(${prefix}/${case} PROPERTIES SKIP_RETURN_CODE 77)
  endforeach()
endfunction()

# qelc_fuzz_target(name SOURCES... [LIBS libs...]): a libFuzzer target in <build>/fuzz, made
# only with -DQELC_FUZZ=ON. SOURCES are the target's driver and the program's own sources,
# compiled with fuzz/exit_hook.h forced in (exit() unwinds back to the driver) and main
# renamed to program_main (fuzz/harness.h runs it).
function(qelc_fuzz_target name)
  if(NOT QELC_FUZZ)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/fuzz/exit_hook.h)
  target_compile_definitions(${name} PRIVATE main=program_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} qelc_common)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(${name} qelc_data)
endfunction()

# Tests run python3 hundreds of times. Where python3 on the PATH is a version manager's
# shim (a shell script that starts further programs), each start costs more than the work
# it does, so ctest puts the interpreter itself first on the PATH of every test.
function(qelc_tests_use_real_python)
  find_program(python_launcher python3)
  if(NOT python_launcher)
    return()
  endif()
  execute_process(COMMAND ${python_launcher} -c "import sys; print(sys.executable)"
                  OUTPUT_VARIABLE interpreter OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT EXISTS "${interpreter}")
    return()
  endif()
  set(bin ${CMAKE_BINARY_DIR}/tests/python-bin)
  file(MAKE_DIRECTORY ${bin})
  file(CREATE_LINK ${interpreter} ${bin}/python3 SYMBOLIC)
  set(script ${CMAKE_BINARY_DIR}/tests/python_path.cmake)
  file(WRITE ${script} "set(ENV{PATH} \"${bin}:\$ENV{PATH}\")\n")
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
