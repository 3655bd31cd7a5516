set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# Fused multiply-adds would make scores and fingerprints differ between x86 and Arm.
add_compile_options(-ffp-contract=off)

# Settings for the project's own code, which third-party sources do not get.
add_library(BurracoOptions INTERFACE)
target_compile_options(BurracoOptions INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these falsely inside the standard library once it optimises.
    target_compile_options(BurracoOptions INTERFACE -Wno-restrict -Wno-maybe-uninitialized)
else()
    target_compile_options(BurracoOptions INTERFACE -Wno-unknown-warning-option -fconstexpr-steps=16777216)
endif()
target_compile_definitions(BurracoOptions INTERFACE QT_NO_KEYWORDS)

add_library(BurracoSanitizers INTERFACE)
if(BURRACO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(BurracoSanitizers INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(BurracoSanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(BurracoSanitizers INTERFACE ${sanitizers})
endif()
