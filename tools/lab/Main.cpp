/*
 * Hands the arguments after the program name to `Run`, with progress allowed only when stderr is a
 * terminal.
 */
#include "lab/CommandLine.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv) {
    return burraco::lab::Run({argv + 1, argv + argc}, {std::cout, std::cerr, isatty(STDERR_FILENO) == 1});
}
