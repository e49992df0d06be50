#include "services/items/InputCatalogue.hpp"

#include <array>
#include <string_view>

#include "stores/deck/InputCatalogue.hpp"

namespace pf {

namespace {

// A description left blank: the item has none.
constexpr std::string_view kNoDescription = "";
// An entry the catalogue never described (items of the coil-wound lines and a
// few of lines 207, 217 and 218). Written as blanks like any entry without a
// description, so that nothing but text reaches a listing or a host record.
constexpr std::string_view kUnset = "";

struct CatalogueLine {
    Int line;
    // The second line gets no entries of its own: its index is set to the same first entry, so a
    // text changed here changes for both lines. 0 can mark "none" because no row may have a line
    // number below 1.
    Int sharedLine;                                //!< a second line that shares the block (210 with 212), else 0
    // The views point at string literals, which live as long as the program, so nothing here owns
    // or frees text. A row written with fewer than six texts would still compile, its remaining
    // places being empty views; a row with more than six would not.
    std::array<std::string_view, 6> descriptions;  //!< items 1 to 6
};

// The described lines in ascending order, each owning the next six entries.
// Per-stream descriptions begin with "Str.  ", per-fin ones with "Fin   ",
// per-layer-type ones with "Layer   " and per-element ones with
// "Layer element  ": the host message record writes the stream or fin number,
// the layer letter or the element number into those blanks.
constexpr CatalogueLine kCatalogueLines[] = {
    {2, 0, {"Unidentified Item", kNoDescription, kNoDescription, kNoDescription, kNoDescription, kNoDescription}},
    {10,
     0,
     {"(units of output)", "(physical props.output)", kNoDescription, kNoDescription, kNoDescription,
      "Calculation Mode"}},
    {11,
     0,
     {kNoDescription, kNoDescription, kNoDescription, "Output layer temperatures", kNoDescription, kNoDescription}},
    {12,
     0,
     {"(output of heat loads)", "(Fin data Re-f-Cj)", "(Design trace output)", "(design output:all/final)",
      kNoDescription, kNoDescription}},
    {20,
     0,
     {"(layer/stream calc.)", "Longitudinal conduction", "Distributor heat trans.", "(calculation levels)",
      "(Pressure dependence)", "Flow distribution calc."}},
    {21,
     0,
     {"Number of calc.intervals", "(maximum num.iterations)", "(convergence parameter)", "(Est.frac.max.heat load)",
      "Condensing stream:adjust", "Fin performance corr."}},
    {22,
     0,
     {"Heat leak", "Heat leak skewness", "(total heat trans.(A-B))", "Heat transfer area factor", kNoDescription,
      kNoDescription}},
    {23,
     0,
     {"Flow scaling", "Area scaling", "Use geometry in Design", "Use gravity in Design dp", "Double banking priority",
      kNoDescription}},
    {24,
     0,
     {"Number of streams", "Number of fin types", "Number of layer types", "Num.ThSiphon streams",
      "Num.streams with pipework", "Number of distrib.types"}},
    {25,
     0,
     {"Calculation method", "Grid resolution", "Maximum num.iterations", "Convergence criterion",
      "Max.iter.in prelim.check", "No.steps across core"}},
    {26,
     0,
     {"Conv.tolerance-Heat load", "Conv.tolerance-Pressure", "Relaxation Factor", "Maximum step: Heat load",
      "Maximum step: ThSiph flow", kNoDescription}},
    {27,
     0,
     {"Design resistance basis", "Long.conduction method", "Number of load splits", "Update coefficients",
      "Debug output level", "Output VYI file"}},
    {28,
     0,
     {"Dist.to 1st load split", "Dist.to 2nd load split", "Dist.to 3rd load split", "Dist.to 4th load split",
      "Dist.to 5th load split", "Dist.to 6th load split"}},
    {29,
     0,
     {"Recalculate properties", "Use phase compositions", "Suppress repeat messages", kNoDescription, kNoDescription,
      kNoDescription}},
    {30,
     0,
     {"Calling program", "Generate full output", "Recap storage", "Reference number", "Gray-out unused input",
      kNoDescription}},
    {102,
     0,
     {"No.exchangers in parallel", "Exchanger orientation", "No.crossflow passes", "Thermosiphon type",
      "Cross section ratio", "No.exchangers per unit"}},
    {103,
     0,
     {"Internal(effective) width", "Parting sheet thickness", "Side bar width", "Maximum length", "Maximum width",
      "Max.depth(stack height)"}},
    {104,
     0,
     {"(eff.len)", "(dist.to eff.len)", "Cap sheet thickness", "Core length", "Core width",
      "Core depth(stack height)"}},
    {105,
     0,
     {"Exchanger metal", "(fin No. empty layer)", "Metal th,con. end A", "Metal th,con. end B", "Exchanger Type",
      "Layer pattern symmetry"}},
    {107, 0, {"No.layer groups", kNoDescription, kNoDescription, kNoDescription, kNoDescription, kNoDescription}},
    {108,
     0,
     {"Plate-fin or Wound-coil", "Number of shells", kNoDescription, kNoDescription, kNoDescription, kNoDescription}},
    {117,
     0,
     {"Stream for layer flows", "Relative layer flow", kNoDescription, kNoDescription, kNoDescription, kNoDescription}},
    {121,
     0,
     {"((in-pipe item No.))", "((in-pipe item type))", "(th.siph submergence)", "(ts inlet pipe diameter)",
      "(ts inlet pipe length)", "(ts inlet K-value)"}},
    {122,
     0,
     {"((out-pipe item No.))", "((out-pipe item type))", "(th.siph return height)", "(ts outlet pipe diameter)",
      "(ts outlet pipe length)", "(ts outlet K-value)"}},
    {123,
     0,
     {"Kettle internal diameter", "Height of exch.in kettle", "No.nozzles on kettle", "Max.entrainment fraction",
      "Height of kettle liquid", kNoDescription}},
    {124,
     0,
     {"Thermosyphon calculation", "Ht.liq.surface in column", "Height - exchanger inlet", "Height -return to column",
      "Pressure in column", "Stream number"}},
    {125,
     0,
     {"Head loss(%) inlet pipe", "Head loss(%) outlet pipe", kNoDescription, kNoDescription, kNoDescription,
      kNoDescription}},
    {131,
     0,
     {"Stream number", "Same layer as", "(distance to redistrib.)", "((total fin length))", kNoDescription,
      kNoDescription}},
    {132,
     0,
     {"Flow direction", "Number of layers", "(frac.double banking))", "(dist.to main fin)", "(number of X-flow passes)",
      "Design pressure"}},
    {133,
     0,
     {"Main fin number", "(length of 1st main fin)", "Second main fin number", "(length of 2nd main fin)",
      "Third main fin number", "(length of 3rd main fin)"}},
    {134,
     0,
     {"Fourth main fin number", "(length of 4th main fin)", "Fifth main fin number", "(length of 5th main fin)",
      "Sixth main fin number", "(length of 6th main fin)"}},
    {135,
     0,
     {"(crossflow direction)", "(inlet pass)", "(outlet pass)", "(first pass for 2nd fin)", kNoDescription,
      kNoDescription}},
    {141,
     0,
     {"Inlet distrib.type", "Fin No.pad 1(inlet-distr)", "Fin No.pad 2(inlet-distr)", "Str.  length A(in-distr)",
      "Str.  length B(in-distr)", "Inlet nozzle int.diam."}},
    {142,
     0,
     {"Outlet distrib.type", "Fin No.pad 1(outlet-dist)", "Fin No.pad 2(outlet-dist)", "Str.  length A(out-distr)",
      "Str.  length B(out-distr)", "Outlet nozzle int.diam."}},
    {143,
     0,
     {"Fin No.pad 1(re-distr)", "Fin No.pad 2(re-distr)", "Fin No.pad 3(re-distr)", "Length A(re-distr)",
      "Length B(re-distr)", "Redistributor.type"}},
    {144,
     0,
     {"Intermed.distrib.type", "Fin No.pad 1(interm.dist)", "Fin No.pad 2(interm.dist)", "Length A(interm.distr)",
      "Length B(interm.distr)", "Draw-off fraction"}},
    {145,
     0,
     {"Inlet header location", "Outlet header location", "Redistrib.header location", "No.inlet nozzles/unit",
      "No.outlet nozzles/unit", "No.draw-off nozzles/unit"}},
    {146,
     0,
     {"Stream No.of re-distrib.", "Draw-off nozzle int.diam", "Stream No.of distributor", "Redistributor header type",
      "Redistributor draw-off No", "Intermediate Header No."}},
    {150,
     0,
     {"Layer   Number of layers", "Layer   Frac.DoubleBanked", "Layer   Number of streams", "Layer   Layer group No.",
      kNoDescription, kNoDescription}},
    {151,
     0,
     {"Layer element  type", "Layer element  identifier", "Layer element  ax.length", "Layer element  dist-end A",
      "Layer element  stream No.", kNoDescription}},
    {181, 0, {"Shellside stream number", "Tube material", "Type of stream tubecount", kUnset, kUnset, kUnset}},
    {182,
     0,
     {"Shell internal diameter", "Bundle height", "Tube OD in shell", "Straight length of tube i",
      "Total number of tubes", kUnset}},
    {183,
     0,
     {"Total surface area", "Number of layers", "Number of tubes in innerm", "Number of tubes in outerm",
      "Tubes along coil height", kUnset}},
    {184, 0, {"Helix angle", "Bundle height (exact)", "Coil OD", "Mandrel diameter", "Longitudinal pitch", kUnset}},
    {185,
     0,
     {"Tube-tube gap in layer", "Transverse pitch", "Tube wall thickness", "Mandrel - Innermost layer",
      "Outermost layer - Shell I", kUnset}},
    {186,
     0,
     {"Shell length", "Tube length beyond coil", "Innermost layer diameter", "Outermost layer diameter", kUnset,
      kUnset}},
    {187,
     0,
     {"Diameter of spacing wires", "Number of spacing wires", "Diameter of spacing wires", "Number of spacing wires b",
      "% shellside flow area obs", kUnset}},
    {190, 0, {"Total surface area", "No.inlet tubesheets", kUnset, kUnset, kUnset, kUnset}},
    {191, 0, {"Tubecount in shell 1", "Tubecount in shell 2", kUnset, kUnset, kUnset, kUnset}},
    {192, 0, {"Surface area in shell 1", "Surface area in shell 2", kUnset, kUnset, kUnset, kUnset}},
    {193, 0, {"Number of tubes,shell 1", "Number of tubes,shell 2", kUnset, kUnset, kUnset, kUnset}},
    {194, 0, {"Tube wall thick,shell 1", "Tube wall thick,shell 2", kUnset, kUnset, kUnset, kUnset}},
    {195, 0, {"Internal volume,shell 1", "Internal volume,shell 2", kUnset, kUnset, kUnset, kUnset}},
    {196, 0, {"Mass of tubes in shell 1", "Mass of tubes in shell 2", kUnset, kUnset, kUnset, kUnset}},
    {202,
     0,
     {"Stream number", "Str.  Flowrate", "Str.  Inlet mass quality", "Str.  Outlet mass quality",
      "(mass/molar composition)", "(special units:mass flow)"}},
    {204,
     0,
     {"Str.  Inlet temperature", "Str.  Outlet temperature", "Str.  Inlet pressure", "Str.  Allowable pres.drop",
      "Str.  Fouling resistance", "Str.  Outlet pressure"}},
    {205,
     0,
     {"Str.  Heat load total", "Str.  Heat balance option", "Str.  Type: hot/cold", "Str.  Minimum pressure",
      "Str.  Solution method", "Str.  Pr.drop with grav"}},
    {206,
     0,
     {"Str.  Liq.heat tr.coeff.", "Str.  2-ph heat tr.coeff.", "Str.  Vapor heat tr.coeff", "Str.  Liq. htc multiplier",
      "Str.  2-ph htc multiplier", "Str.  Vap.htc multiplier"}},
    {207,
     0,
     {kUnset, "Str.  Nozzles % pres.drop", kUnset, kUnset, "Str.  Pr.drop multiplier", "Str.  Estimated pres.drop"}},
    {208,
     0,
     {"Str.  Properties: Lower T", "Str.  Properties: Upper T", "Str.  Pressure - liq.head",
      "Str.  Frac.of max ht.load", kNoDescription, kNoDescription}},
    {209, 0, {kNoDescription, kNoDescription, kNoDescription, kNoDescription, kNoDescription, kNoDescription}},
    {210,
     212,
     {"Str.  Inlet sp.enthalpy", "Str.  Outlet sp.enthalpy", kNoDescription, kNoDescription, kNoDescription,
      kNoDescription}},
    {215,
     0,
     {"Str.  Mix between X-pass", "Str.  Inter X-pass vel.hd", "Str.  Flow excess layer 1", "Str.  Flow excess layer N",
      "Str.  Simple UA press.var", "Str.  Layer flow total"}},
    {216,
     0,
     {"Pressure-1 for properties", "Pressure-2 for properties", "Pressure-3 for properties",
      "Pressure-4 for properties", "Pressure-5 for properties", kNoDescription}},
    {217, 0, {kUnset, kUnset, kUnset, kUnset, "Str.  Simulation Revision", kUnset}},
    {218,
     0,
     {kUnset, "Num.pressures for props", "Num.property points", "Properties data source", kNoDescription,
      kNoDescription}},
    {219,
     0,
     {"Str.  Pressure drop calc.", "Str.  Precalc.coeffs optn", "Str.  Preset delta-T optn", "Str.  HTC calc.options",
      "Str.  Relative layer flow", "Str.  Balance layer flows"}},
    {222,
     0,
     {"Str.  Permit redistrib.", "Str.  Max % DP in distrib", "Str.  Vel.heads in inlet", "Str.  Vel.heads in outlet",
      "Str.  Temperature:2nd fin", "Str.  Temperature:3rd fin"}},
    {223,
     0,
     {"Str.  Temperature:4th fin", "Str.  Temperature:5th fin", "Str.  Temperature:6th fin", kNoDescription,
      kNoDescription, kNoDescription}},
    {225,
     0,
     {"Draw-off stream", "Draw-off fraction", "Draw-off pressure", "Draw-off temperature", "Draw-off spec.enthalpy",
      "Draw-off quality"}},
    {702,
     0,
     {"Layer internals", "Fin   type", "Pr correction to Cj", "Fin code/bank number", "Fin used in exchanger",
      "Fin data for hardway"}},
    {703,
     0,
     {"Fin   height", "Fin   thickness", "Fin   frequency", "Fin   porosity", "Fin   serration length",
      kNoDescription}},
    {704,
     0,
     {"Generic:Layer height", "Generic:HT surface/area", "Generic:Flow area/width", "Generic:Subchannel/width",
      "Generic:Subchannel h diam", "Generic:Wall thk. b/t lay"}},
    {705,
     0,
     {"Generic:Path len/str len", "Generic:Frac. ht for fin", "Generic:Eff. thick. sec.", "Generic:Eff. length sec.",
      "Generic:Fin attch. ends", "Generic:Perf. data def."}},
    {710,
     0,
     {"Fin   Reynolds number", "Fin   Friction factor", "Fin   Colburn J factor", kNoDescription, kNoDescription,
      kNoDescription}},
    {720,
     0,
     {"Pipework for (type)", "Pipework for (number)", kNoDescription, kNoDescription, kNoDescription, kNoDescription}},
    {721,
     0,
     {"Inlet pipe element type", "Inlet pipe element diam.", "In-pipe length /arc rad.", "Inlet pipe:vel.heads lost",
      "Inlet pipe:Num.in series", "Inlet pipe:Num.in //"}},
    {722,
     0,
     {"Outlet pipe element type", "Outlet pipe element diam.", "Out-pipe length /arc rad.", "Outlet pipe: v.heads lost",
      "Outlet pipe:Num.in series", "Outlet pipe:Num.in //"}},
};

constexpr Int kDescribedEntries = 468;

constexpr bool CatalogueIsWellFormed() {
    // The highest line number claimed so far; starting at 0 makes the first row's line at least 1.
    Int previous = 0;
    for (const CatalogueLine& row : kCatalogueLines) {
        // Equality fails too, so a line cannot be listed twice. A second row for the same line
        // would overwrite its index when the catalogue is filled, and the first block could no
        // longer be reached by line number.
        if (row.line <= previous) return false;
        // A shared line has to lie above the row's own line, otherwise `previous` would step back
        // below and a later row could repeat a line already used. Row 210 with 212 passes; 210
        // with 210 or 209 would not.
        if (row.sharedLine != 0 && row.sharedLine <= row.line) return false;
        // The length is compared in characters, blanks included, so the blanks kept free for a
        // stream or fin number count as well. "Fin No.pad 1(interm.dist)" already has 25
        // characters and leaves no room for a longer wording. Empty texts pass.
        for (std::string_view text : row.descriptions)
            if (static_cast<Int>(text.size()) > InputCatalogue::DescriptionLength) return false;
        // Both numbers of a shared row are used up, so the next row must lie above the second one.
        // After 210 with 212 this becomes 212 and the following row, 215, passes; a separate row
        // for 211 or 212 would fail.
        previous = row.sharedLine != 0 ? row.sharedLine : row.line;
    }
    return true;
}
static_assert(CatalogueIsWellFormed(), "lines ascend and no description is longer than an entry");
// Ties the row count to the constant, so that a row added or dropped by accident is noticed
// although the lines still ascend. The 6 is the number of texts in a row and has to agree with the
// array size in `CatalogueLine`.
static_assert(std::size(kCatalogueLines) * 6 == kDescribedEntries);

// The header of a component data set (its first line 402), as the component
// input check names its items; its block follows the input lines' blocks, so
// that their entry numbers stay as they are.
constexpr CatalogueLine kComponentSetHeader = {
    402,
    0,
    {"Comp  Stream Number", "Comp  Comp.No. in stream", "Comp  Phase Indicator", "Comp  Data source",
     "Comp  Databank code", kNoDescription}};

}  // namespace

// Writes the index of the lines listed here and entries 1 to 474, and leaves the rest of the store
// as it was. The numbering restarts on each call, so calling it again writes the same texts to the
// same places. Lookups that rely on these texts have to come after it.
void BuildInputCatalogue() {
    Int last = 0;  // the last entry of the previous block
    // Appends one block behind the last one. `last` is captured by reference because the position
    // must carry over from call to call; with a copy, the count would not reach the outer
    // variable.
    auto enter = [&last](const CatalogueLine& row) {
        inputCatalogue.index(row.line) = last + 1;
        // The test keeps rows without a shared line from writing to index 0. For 210 with 212, the
        // 62nd row, both indexes become 61 * 6 + 1 = 367.
        if (row.sharedLine != 0) inputCatalogue.index(row.sharedLine) = last + 1;
        // `k` counts from 0 and the entries from 1, hence the added 1. Empty descriptions are
        // copied like the others, so old text in those entries is replaced too.
        for (std::size_t k = 0; k < row.descriptions.size(); ++k)
            inputCatalogue.entries(last + 1 + static_cast<Int>(k)) = row.descriptions[k];
        // Moves on only after the index and the texts are written, since both use the old value.
        // The step is a whole block, whether or not all six items have a text.
        last += 6;
    };
    for (const CatalogueLine& row : kCatalogueLines) enter(row);
    enter(kComponentSetHeader);
}

}  // namespace pf
