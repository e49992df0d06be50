// pfhx: the command-line host of the plate-fin exchanger engine.
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "cli/StopRequest.hpp"

int main(int argc, char** argv) {
    // Ctrl-C and SIGTERM ask pfhx to stop from here on, never end it unasked.
    pfhx::CatchStopSignalsForLife();
    std::vector<std::string> args(argv + 1, argv + argc);
    int status = pfhx::kExitErrors;
    try {
        status = pfhx::RunCommand(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // The engine object guards its own operations; this catches what the
        // host itself runs directly (the batch run) so that a fault is named.
        std::cerr << "pfhx: the run stopped on an internal fault: " << e.what() << '\n';
    }
    // What standard output lost (a full disk under `pfhx execute ... > file`)
    // is a file error, said with the system's reason.
    errno = 0;
    if (!std::cout.flush()) {
        std::cerr << "pfhx: standard output could not be written (" << std::strerror(errno != 0 ? errno : EIO) << ")\n";
        return pfhx::kExitUsage;
    }
    return status;
}
