#include "stores/run/RunDriverState.hpp"

namespace pf {

RunDriverState runDriverState;

void FillProgramName(Int programCode, FixedText<5>& programName) {
    constexpr std::string_view names = "DARV2TAVU2WOTH2ZEBL1";
    if (programCode < 1 || programCode > 4) return;
    programName = names.substr(static_cast<std::size_t>(5 * (programCode - 1)), 5);
}

}  // namespace pf
