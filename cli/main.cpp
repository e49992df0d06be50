// pfhx: the command-line host of the plate-fin exchanger engine.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "cli/StandardOutput.hpp"
#include "cli/StopRequest.hpp"

int main(int argc, char** argv) {
    // Ctrl-C, SIGTERM, a hang-up and Ctrl-\ ask pfhx to stop from here on,
    // never end it unasked; a file-size limit and a closed pipe fail a write.
    pfhx::CatchStopSignalsForLife();
    std::vector<std::string> args(argv + 1, argv + argc);
    // Standard output keeps the reason of a write it lost, which the command
    // says (a full disk under `pfhx execute ... > file`). Neither it nor
    // standard error holds off a stop while their reader does not read;
    // standard error goes out in whole lines, so that a stop cuts none.
    pfhx::DescriptorOutput standardOutput(STDOUT_FILENO, pfhx::StopAsked);
    std::ostream out(&standardOutput);
    pfhx::DescriptorOutput standardError(STDERR_FILENO, pfhx::StopAsked, pfhx::Flushed::WholeLines);
    std::streambuf* const errorBuffer = std::cerr.rdbuf(&standardError);
    int status = pfhx::kExitErrors;
    try {
        status = pfhx::RunCommand(args, out, std::cerr);
    } catch (const std::exception& e) {
        // The engine object guards its own operations; this catches what the
        // host itself runs directly (the batch run) so that a fault is named.
        std::cerr << "pfhx: the run stopped on an internal fault: " << e.what() << '\n';
    }
    std::cerr.rdbuf(errorBuffer);
    return status;
}
