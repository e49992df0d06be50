#include "stores/run/RunDriverState.hpp"

#include <string>

#include "stores/run/ProgramCodes.hpp"

namespace pf {

RunDriverState runDriverState;

void FillProgramName(Int programCode, FixedText<5>& programName) {
    // The program's letters and the digit of its default run type.
    const ProgramCodeRow* program = FindProgramCode(programCode);
    if (program == nullptr) return;
    programName = std::string(program->letters) + std::to_string(program->defaultRunType);
}

}  // namespace pf
