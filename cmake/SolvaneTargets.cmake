# Each source folder builds one library from the files it holds, so adding a
# class never means touching another folder's build file.

function(solvane_sources out dir)
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.qrc")
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# solvane_library(name dir [EXCLUDE files...] [LINK libs...]) - a static
# library of the folder's sources; does nothing while the folder has no source.
function(solvane_library name dir)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;LINK" ${ARGN})
    solvane_sources(all "${dir}")
    foreach(skip ${ARG_EXCLUDE})
        list(REMOVE_ITEM all "${dir}/${skip}")
    endforeach()
    set(sources ${all})
    list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# solvane_test(name dir [QT [MAIN lib]] [LINK libs...]) - one GoogleTest
# executable for a test folder. Every test main starts the process as the
# program's main does (solvane_test_main). QT tests get a QApplication and
# run offscreen, on the screens their main library sets up
# (solvane_test_qt_main: one desktop screen).
function(solvane_test name dir)
    cmake_parse_arguments(ARG "QT" "MAIN" "LINK" ${ARGN})
    if(NOT ARG_MAIN)
        set(ARG_MAIN solvane_test_qt_main)
    endif()
    solvane_sources(sources "${dir}")
    list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
    if(NOT sources)
        return()
    endif()
    solvane_sources(all "${dir}")
    add_executable(${name} ${all})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE ${ARG_LINK} ${ARG_MAIN} Qt6::Test GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LINK} solvane_test_main GTest::gtest GTest::gmock)
    endif()
    target_compile_definitions(${name} PRIVATE SOLVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}")
    # The cases run in a few processes a folder, each taking every n-th case
    # (GoogleTest's shards), rather than in a process of their own: a widget
    # test's process takes 0.4 s to start under the sanitizers, which over
    # some 1,400 cases cost more than the cases themselves. A shard for about
    # every eight test files keeps both cores busy to the end.
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources files)
    math(EXPR shards "(${files} + 7) / 8")
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${name})
        # The sanitizers' own defaults (leak checking on) are what the tests
        # run with.
        set_tests_properties(${name}.${shard} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}"
            TIMEOUT 900)
    endforeach()
endfunction()
