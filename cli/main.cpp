// pfhx: the command-line host of the plate-fin exchanger engine.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return pfhx::RunCommand(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // The engine object guards its own operations; this catches what the
        // host itself runs directly (the batch run) so that a fault is named.
        std::cerr << "pfhx: the run stopped on an internal fault: " << e.what() << '\n';
        return pfhx::kExitErrors;
    }
}
