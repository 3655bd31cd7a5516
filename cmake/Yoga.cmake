# Provides yoga::yogacore. Debian 12 has no package of Yoga, so unless one is installed its sources are taken from
# the npm package that carries them, and cached outside the build folder.
find_package(yoga QUIET)
if(yoga_FOUND)
    return()
endif()

set(yogaPackage react-native)
set(yogaVersion 0.81.5)
set(yogaSha256 e31721654764d1ca040bdddc5d6343376cef799f65115098ba250340af7e18b2)
set(yogaCache ${PROJECT_SOURCE_DIR}/.cache/yoga-${yogaVersion})
set(yogaRoot ${yogaCache}/package/ReactCommon/yoga)

if(NOT EXISTS ${yogaCache}/unpacked)
    find_program(NPM_PROGRAM npm REQUIRED)
    message(STATUS "Fetching Yoga")
    file(MAKE_DIRECTORY ${yogaCache})
    execute_process(COMMAND ${NPM_PROGRAM} pack ${yogaPackage}@${yogaVersion} --ignore-scripts --loglevel=error
                    WORKING_DIRECTORY ${yogaCache} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    set(archive ${yogaCache}/${yogaPackage}-${yogaVersion}.tgz)
    file(SHA256 ${archive} digest)
    if(NOT digest STREQUAL yogaSha256)
        message(FATAL_ERROR "${archive} has the SHA-256 ${digest}, expected ${yogaSha256}")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${yogaCache} PATTERNS package/ReactCommon/yoga/yoga)
    file(REMOVE ${archive})
    file(TOUCH ${yogaCache}/unpacked)
endif()

file(GLOB_RECURSE yogaSources ${yogaRoot}/yoga/*.cpp)
add_library(yogacore STATIC ${yogaSources})
target_include_directories(yogacore SYSTEM PUBLIC ${yogaRoot})
add_library(yoga::yogacore ALIAS yogacore)
