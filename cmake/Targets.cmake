# A target is a folder: it is built from every source below the CMakeLists.txt that declares it.

function(burraco_folder_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds those of the named sub-folders that declare a target.
function(burraco_add_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB declaration CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        if(declaration)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# burraco_module(Name [PUBLIC libraries...] [PRIVATE libraries...] [EXCLUDE regex])
# A static library whose headers are included from their top folder: "Ui/Label.h", "Support/Ui/UiHarness.h".
function(burraco_module name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "EXCLUDE" "PUBLIC;PRIVATE")
    burraco_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" topFolder ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${topFolder})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} BurracoOptions BurracoSanitizers)
endfunction()

# burraco_program(name libraries...)
function(burraco_program name)
    burraco_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} BurracoOptions BurracoSanitizers)
endfunction()

# burraco_tests(Module libraries... [OWN_SCREEN filter])
# The program ModuleTests. Each of its cases runs in a process of its own, so none sees another's global state. The
# cases that OWN_SCREEN names (a GoogleTest filter without negative patterns) show windows and read back what the
# screen holds of them, which another test's window could cover: they run on a screen of their own, one such test at
# a time.
function(burraco_tests module)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OWN_SCREEN" "")
    burraco_program(${module}Tests ${ARG_UNPARSED_ARGUMENTS} GTest::gmock)
    target_include_directories(${module}Tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    set(shared "*")
    if(ARG_OWN_SCREEN)
        set(shared "-${ARG_OWN_SCREEN}")
        add_test(NAME ${module}.OwnScreen
                 COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1280x24 -noreset"
                         $<TARGET_FILE:${module}Tests> --gtest_filter=${ARG_OWN_SCREEN})
        set_tests_properties(${module}.OwnScreen PROPERTIES RESOURCE_LOCK OwnScreen)
    endif()
    gtest_discover_tests(${module}Tests TEST_PREFIX ${module}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES TEST_FILTER ${shared})
endfunction()
