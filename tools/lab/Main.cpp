#include "lab/CommandLine.h"

#include <iostream>

int main(int argc, char** argv) {
    return burraco::lab::Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
