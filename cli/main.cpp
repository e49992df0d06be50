// pfhx: the command-line host of the plate-fin exchanger engine.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return pfhx::RunCommand(args, std::cout, std::cerr);
}
