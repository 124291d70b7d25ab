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

# qn_rules(<folder of src> <libraries>...): the library qn_<last part of the folder> from its sources outside its ui/
# folders. It opens no window and prints on no printer: neither it nor a library of ours that it links may link QtWidgets
# or Qt6::PrintSupport (qn_check_rules).
function(qn_rules folder)
    cmake_path(GET folder FILENAME name)
    qn_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/ui/")
    add_library(qn_${name} STATIC ${sources})
    target_include_directories(qn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qn_${name} PUBLIC ${ARGN})
    set_property(GLOBAL APPEND PROPERTY qn_rules_targets qn_${name})
endfunction()

# qn_windows(<folder of src> <libraries>...): the library qn_<last part of the folder>_ui from the sources in the
# folder's ui/ folders, over the library of its rules.
function(qn_windows folder)
    cmake_path(GET folder FILENAME name)
    qn_sources(sources ${folder})
    list(FILTER sources INCLUDE REGEX "/ui/")
    add_library(qn_${name}_ui STATIC ${sources})
    target_link_libraries(qn_${name}_ui PUBLIC qn_${name} ${ARGN})
endfunction()

# Fails the configuration when a library of rules links QtWidgets, Qt's print support (which links QtWidgets in turn)
# or a library of windows, itself or through a library of ours, or when one of its files includes a header of these.
function(qn_check_rules)
    set(window_headers QPdfView)
    foreach(module Widgets PrintSupport)
        get_target_property(module_folders Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
        foreach(folder ${module_folders})
            if(folder MATCHES "/Qt${module}$")
                file(GLOB headers RELATIVE ${folder} ${folder}/Q*)
                list(FILTER headers INCLUDE REGEX "^Q[A-Z][A-Za-z]*$")
                list(APPEND window_headers ${headers})
            endif()
        endforeach()
    endforeach()
    get_property(rules GLOBAL PROPERTY qn_rules_targets)
    foreach(rule ${rules})
        get_target_property(sources ${rule} SOURCES)
        foreach(source ${sources})
            # Such as the catalogue's resources, made while building.
            if(NOT IS_ABSOLUTE ${source} OR NOT EXISTS ${source})
                continue()
            endif()
            file(STRINGS ${source} includes REGEX "^#include <")
            foreach(include ${includes})
                string(REGEX REPLACE "^#include <(Qt[A-Za-z]+/)?([^>]*)>.*" "\\2" header "${include}")
                if(header IN_LIST window_headers)
                    message(FATAL_ERROR "${source} belongs to ${rule}, which opens no window, but includes <${header}>: "
                                        "windows and printing belong in the ui/ folders and their qn_*_ui library")
                endif()
            endforeach()
        endforeach()
        set(pending ${rule})
        set(seen "")
        while(pending)
            list(POP_FRONT pending target)
            if(target IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${target})
            get_target_property(links ${target} LINK_LIBRARIES)
            get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
            foreach(link IN LISTS links interface)
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
                if(link MATCHES "^Qt6?::(.*Widgets|PrintSupport)$" OR link MATCHES "^qn_.*_ui$")
                    message(FATAL_ERROR "${rule} opens no window, but links ${link} (through ${target}): "
                                        "windows and printing belong in the ui/ folders and their qn_*_ui library")
                endif()
                if(link MATCHES "^qn_" AND TARGET ${link})
                    list(APPEND pending ${link})
                endif()
            endforeach()
        endwhile()
    endforeach()
endfunction()

# qn_tests(<folder of tests> <libraries>...): the program test_<last part of the folder> from the tests outside the
# folder's ui/ folders, a ctest entry for each test. They test rules: like a library of rules, the program links no
# widget and prints on no printer (qn_check_rules), and it runs over a QGuiApplication.
function(qn_tests folder)
    cmake_path(GET folder FILENAME name)
    qn_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/ui/")
    qn_test_program(test_${name} ${name} qn_test_main "${sources}" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY qn_rules_targets test_${name})
endfunction()

# qn_window_tests(<folder of tests> [WHOLE] <libraries>...): the program test_<last part of the folder>_ui from the
# tests in the folder's ui/ folders, which drive windows over a QApplication; with WHOLE, test_<last part> from all the
# folder's tests, as for the programs and the examples, which are windows throughout.
function(qn_window_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 tests "WHOLE" "" "")
    cmake_path(GET folder FILENAME name)
    qn_sources(sources ${folder})
    if(NOT tests_WHOLE)
        list(FILTER sources INCLUDE REGEX "/ui/")
        set(name ${name}_ui)
    endif()
    qn_test_program(test_${name} ${name} qn_test_main_ui "${sources}" ${tests_UNPARSED_ARGUMENTS})
endfunction()

function(qn_test_program target prefix main sources)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${main} qn_test_support ${ARGN})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${target} TEST_PREFIX ${prefix}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# qn_benchmark(<name> <libraries>...): the program bench_<name> from <name>_bench.cpp.
function(qn_benchmark name)
    add_executable(bench_${name} ${name}_bench.cpp)
    target_link_libraries(bench_${name} PRIVATE qn_bench_support ${ARGN})
    set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
