# GoogleTest from Debian's sources, cross-built with the rest; tests run under Wine.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(t gtest gtest_main gmock gmock_main)
    target_compile_options(${t} PRIVATE -w)
endforeach()

# vexilo_add_test(name SOURCES a.cpp ... [LIBS lib ...])
# One executable, one ctest entry; it runs in bin/ so the DLLs under test are found.
function(vexilo_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE vexilo_flags gtest_main gmock ${T_LIBS})
    # Shared support is included as "support/...".
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# vexilo_add_plugin_test(name SOURCES a.cpp ... [NO_COMPONENT])
# A test of the plug-in's code in a program of its own: the plug-in's code library, its
# resources (the program stands in for the plug-in's instance), the plug-in's globals as
# attach leaves them and every message box captured (tests/support/plugin_globals.cpp).
# The component is built first, unless the program must run without it.
function(vexilo_add_plugin_test name)
    cmake_parse_arguments(T "NO_COMPONENT" "" "SOURCES" ${ARGN})
    file(GLOB _resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*.rc)
    vexilo_add_test(${name}
        SOURCES ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/plugin_globals.cpp ${_resources}
        LIBS vexilo_code vexilo_test_support)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/res)
    if(NOT T_NO_COMPONENT)
        add_dependencies(${name} component)
    endif()
endfunction()
