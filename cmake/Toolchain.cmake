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

# Counting a set's cards is the engines' commonest step, and the x86-64 baseline has no instruction for it, so each
# count is a call. A program built with the instruction dies at its first count on a processor without it (QEMU's
# default model, for one), so it is used only when the machine that configures the build has it; a build meant for
# other machines turns the option off. The count, and so every byte the engines write, is the same either way.
option(BURRACO_POPCNT "Count bits with the x86-64 instruction where the configuring machine has it" ON)
if(BURRACO_POPCNT AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND NOT CMAKE_CROSSCOMPILING)
    include(CheckCXXCompilerFlag)
    include(CheckCXXSourceRuns)
    check_cxx_compiler_flag(-mpopcnt BURRACO_HAS_MPOPCNT)
    check_cxx_source_runs("int main() { return __builtin_cpu_supports(\"popcnt\") ? 0 : 1; }" BURRACO_CPU_HAS_POPCNT)
    if(BURRACO_HAS_MPOPCNT AND BURRACO_CPU_HAS_POPCNT)
        add_compile_options(-mpopcnt)
    endif()
endif()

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
