// The control block " %%CONT" and the title block " %%TITL" of the results
// file.
#include <algorithm>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

//! The control block's size: eleven rows of six.
constexpr Int kControlNumbers = 66;
//! The file gives the program as its `ProgramCode` plus this offset.
constexpr Int kFileProgramOffset = 20;
//! Option values the file writes as 0: the property-output option 3, the
//! geometry option 4 and the gravity option 3.
constexpr Int kPropertyOutputWrittenAsZero = 3;
constexpr Int kUseGeometryWrittenAsZero = 4;
constexpr Int kGravityDpWrittenAsZero = 3;

// Passes an option through unchanged except for the one code that the file records as 0: with a
// zeroCode of 3, a value of 3 gives 0 and a value of 2 stays 2. An option already stored as 0 also
// comes out as 0, so the file does not tell the two apart.
Real ZeroWhen(Int value, Int zeroCode) { return value == zeroCode ? 0.0 : static_cast<Real>(value); }

// Builds the block row by row: values go into places 1 to 6 of the writer, and WriteRow sends them
// out as one row. Places that are not set stay fill. The row count is fixed for every program, so
// a row that does not apply is still written; adding or dropping a WriteRow call means changing
// kControlNumbers, which is 11 rows times 6 places.
void WriteControlBlock(Int unit, Int streamCount, Int finCount, Int designStatusFlag, const RunStatus& status,
                       Real spareRunValue, Real layersPerExchanger, Real heatLeak, Real heatLeakUniformity) {
    const IntArray1<ProgramControlBlock::Words>& pcb = programControlBlock.words;
    const CalculationOptions& co = calculationOptions;
    const CalculationStreamData& cs = calculationStreamData;
    const ArrayModel& am = arrayModel;
    const Int program = pcb(kPcbProgramCode);
    const bool design = program == kProgramDesign;
    ResultsBlockWriter w(unit);
    w.Tag("CONT");

    w(1) = kControlNumbers;
    w(2) = static_cast<Real>(program + kFileProgramOffset);
    // Major and minor version share one number, so 4 and 7 give 4.07. The minor part has to stay
    // below 100, or it would carry into the major part.
    w(3) = static_cast<Real>(pcb(kPcbVersionMajor)) + static_cast<Real>(pcb(kPcbVersionMinor)) / 100.0;
    w(4) = static_cast<Real>(pcb(kPcbVersionDay));
    w(5) = static_cast<Real>(pcb(kPcbVersionMonth));
    w(6) = static_cast<Real>(pcb(kPcbVersionYear));
    w.WriteRow();

    w(1) = static_cast<Real>(co.RunType);
    w(2) = static_cast<Real>(streamCount);
    w(3) = IntegerToRealOrUnset(finCount);
    w(4) = layersPerExchanger;
    w(5) = IntegerToRealOrUnset(designStatusFlag);
    w.WriteRow();

    const DeckStore& deck = deckStore;
    w(1) = static_cast<Real>(deck.DeckUnitCodes(kOptsUnitCode));
    w(2) = static_cast<Real>(deck.DeckUnitCodes(kGeomUnitCode));
    w(3) = static_cast<Real>(deck.DeckUnitCodes(kProcUnitCode));
    w(4) = static_cast<Real>(deck.DeckUnitCodes(kFinsUnitCode));
    w(5) = static_cast<Real>(deckReaderState.DeckEchoCode);
    w(6) = static_cast<Real>(deckReaderState.DeckListingCode);
    w.WriteRow();

    w(1) = static_cast<Real>(status(kRunErrors));
    w(2) = static_cast<Real>(status(kRunWarnings));
    const IntArray1<3>& dsw = designStatusWords.words;
    // The not-converged word is added to the outcome only when the design status flag is positive;
    // an outcome of 1 with a word of 2 is then written as 3. The chosen case follows the same
    // condition, and without it place 4 stays fill.
    Int outcome = dsw(kDesignOutcomeWord);
    if (designStatusFlag > 0) outcome += dsw(kDesignNotConvergedWord);
    w(3) = static_cast<Real>(outcome);
    if (designStatusFlag > 0) w(4) = static_cast<Real>(dsw(kDesignChosenCaseWord));
    w.WriteRow();

    w(1) = static_cast<Real>(co.ReportUnitSystem);
    w(2) = ZeroWhen(co.PropertyOutputMode, kPropertyOutputWrittenAsZero);
    w.WriteRow();

    for (Int k = 1; k <= 6; ++k) w(k) = static_cast<Real>(co.OutputFlags(k));
    w.WriteRow();

    if (design) {
        w(1) = static_cast<Real>(cs.DesignOutputOptions(kDesignOutputCompositeLoads));
        w(2) = static_cast<Real>(cs.DesignOutputOptions(kDesignOutputFinData));
        w(3) = static_cast<Real>(cs.DesignOutputOptions(kDesignOutputTrace));
        w(4) = static_cast<Real>(cs.DesignOutputOptions(kDesignOutputDesignOptions));
    }
    // Stands outside the condition so that a run of another program still writes this row, as
    // fill, and the later rows keep their positions.
    w.WriteRow();

    // The rating programs' process and multi-layer option words; the design
    // and the crossflow program have none. Only the option words this engine
    // keeps are written; the others are fill.
    if (program == kProgramMultiStream || program == kProgramMultiLayer) {
        w(2) = static_cast<Real>(co.LongitudinalConduction);
        w(3) = static_cast<Real>(co.DistributorCalculation);
    }
    w.WriteRow();

    // The step count comes from the Ioption word in a design run and from the calculation options
    // in the others.
    w(1) = static_cast<Real>(design ? am.Ioption(kIoptionDesignSteps) : co.NumberOfCalculationSteps);
    w(2) = static_cast<Real>(co.NumberOfIterations);
    w(3) = co.ConvergenceParameter;
    w(4) = am.Aoption(kAoptionFractionOfMaximumLoad);
    // The integer run word of the stand-alone input path; a run through the
    // host holds 0 there.
    w(5) = 0.0;
    w.WriteRow();

    w(1) = heatLeak;
    w(2) = heatLeakUniformity;
    w(3) = spareRunValue;
    w.WriteRow();

    if (design) {
        w(1) = cs.DesignFlowScaling;
        w(2) = cs.DesignAreaScaling;
        w(3) = ZeroWhen(am.Ioption(kIoptionDesignUseGeometry), kUseGeometryWrittenAsZero);
        w(4) = ZeroWhen(am.Ioption(kIoptionDesignGravityDp), kGravityDpWrittenAsZero);
    }
    // Completes the eleventh row, which is all fill unless the program is the design.
    w.WriteRow();
    w.End("CONT");
}

// Unlike the control block, this one has no leading size number. Title, job name and then each
// deck text line are passed on in a fixed order, with no test for empty ones, so a line is known
// by its position.
void WriteTitleBlock(Int unit) {
    const DeckStore& deck = deckStore;
    ResultsBlockWriter w(unit);
    w.Tag("TITL");
    w.Text(deck.DeckTitle.view());
    w.Text(deck.DeckJobName.view());
    for (Int k = 1; k <= DeckStore::TextLineCount; ++k) w.Text(deck.DeckTextLines(k).view());
    w.End("TITL");
}

}  // namespace

// Both blocks go to the same unit through writers of their own, so the call order here is their
// order in the file: control first, then title.
void WriteControlAndTitleBlocks(Int unit, Int streamCount, Int finCount, Int designStatusFlag, const RunStatus& status,
                                Real spareRunValue, Real layersPerExchanger, Real heatLeak, Real heatLeakUniformity) {
    WriteControlBlock(unit, streamCount, finCount, designStatusFlag, status, spareRunValue, layersPerExchanger,
                      heatLeak, heatLeakUniformity);
    WriteTitleBlock(unit);
}

}  // namespace pf
