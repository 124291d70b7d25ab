include(GoogleTest)

function(qn_sources result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# qn_library(<folder of src> <libraries>...): the library qn_<last part of the folder> from all its sources.
function(qn_library folder)
    cmake_path(GET folder FILENAME name)
    qn_sources(sources ${folder})
    add_library(qn_${name} STATIC ${sources})
    target_include_directories(qn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qn_${name} PUBLIC ${ARGN})
endfunction()

# qn_tests(<folder of tests> <libraries>...): the program test_<last part of the folder>, a ctest entry for each test.
function(qn_tests folder)
    cmake_path(GET folder FILENAME name)
    qn_sources(sources ${folder})
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE qn_test_support ${ARGN})
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# qn_benchmark(<name> <libraries>...): the program bench_<name> from <name>_bench.cpp.
function(qn_benchmark name)
    add_executable(bench_${name} ${name}_bench.cpp)
    target_link_libraries(bench_${name} PRIVATE qn_bench_support ${ARGN})
    set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
