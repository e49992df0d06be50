#include "run/EchoInputItems.hpp"

#include <iterator>

#include "deck/DeckChecks.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/RunDriverState.hpp"

namespace pf {

namespace {

// The distributor fin numbers of each stream in the order the fin check reads
// them: that of the pad positions (inlet pads 1 and 2, first and last main
// fin, outlet pads 2 and 1, redistributor pads 1 to 3, intermediate
// distributor pads 1 and 2).
constexpr const auto& kDistributorFinOrder = kPadFinSlots;
static_assert(std::size(kDistributorFinOrder) == StreamDistributorFins::Extent2);

void GatherDistributorFins(StreamDistributorFins& fins) {
    for (Int k = 1; k <= StreamDistributorFins::Extent2; ++k)
        for (Int s = 1; s <= StreamDistributorFins::Extent1; ++s)
            fins(s, k) = (distributorGeometry.*kDistributorFinOrder[k - 1])(s);
}

// The fin check replaces data-bank fin numbers by their slots: the distributor
// records take them back.
void ReturnDistributorFins(const StreamDistributorFins& fins) {
    for (Int k = 1; k <= StreamDistributorFins::Extent2; ++k)
        for (Int s = 1; s <= StreamDistributorFins::Extent1; ++s)
            (distributorGeometry.*kDistributorFinOrder[k - 1])(s) = fins(s, k);
}

}  // namespace

void EchoInputItems(RunStatus& status) {
    RunDriverState& d = runDriverState;
    PrintControl& pc = d.printControl;
    ExchangerBlockData& block = exchangerBlockData;
    const Int programCode = programControlBlock.words(kPcbProgramCode);

    CheckDeckOptionItems(pc, d.programName, status);
    block.NumberOfStreams = programCode == kProgramDesign ? -1 : 0;
    CheckDeckStreamProcessItems(pc, block.NumberOfStreams, block.FinMetalCode, status);
    CheckDeckStreamGeometryItems(pc, d.programName, status);
    pc(kPcReportUnitSystem) = calculationOptions.ReportUnitSystem;

    StreamDistributorFins distributorFins{};
    GatherDistributorFins(distributorFins);
    CheckDeckFinItems(pc, programCode, finGeometryInput, block.MainFinSlots, distributorFins, block.EmptyLayerFin,
                      status);
    ReturnDistributorFins(distributorFins);
}

}  // namespace pf
