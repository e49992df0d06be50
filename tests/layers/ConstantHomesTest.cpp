// One home for each kind of shared constant: the phase codes and the
// single-phase quality limits in stores/PhaseCodes.hpp, the capacities in
// stores/Capacities.hpp, the physical constants in
// support/PhysicalConstants.hpp, the shared codes (distributor types,
// redistribution codes) in stores/Codes.hpp, the unit-table entries beside the
// unit tables, the stream types, the fin-slot use codes and the fin
// performance curve words in their words headers, and the progress monitor
// code beside the host monitor, the number words (a percent, the divide guard)
// beside the number types. This scan of src/ rejects a second definition
// of any of them: a name of a home defined again; a local integer named after
// a phase, a capacity (kSets = 20, PointCount = 24) or one of the codes
// (kDiagonal = 2, kHotStream = 1, kCurveColburn = 3) and given a number; a
// physical constant or the vapour quality limit written as its number, or a
// quality limit named locally; a unit-table entry read by a number or by a
// name of its own; the progress code written as its text. Comments are not
// code, and string literals are scanned only for the monitor code.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/common/ScratchDirectory.hpp"
#include "tests/layers/SourceCode.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPhaseHome = "src/stores/PhaseCodes.hpp";
constexpr std::string_view kCapacityHome = "src/stores/Capacities.hpp";
constexpr std::string_view kPhysicalHome = "src/support/PhysicalConstants.hpp";
constexpr std::string_view kCodesHome = "src/stores/Codes.hpp";
constexpr std::string_view kUnitEntryHome = "src/stores/services/UnitTables.hpp";
constexpr std::string_view kStreamTypeHome = "src/stores/run/words/IstreamWords.hpp";
constexpr std::string_view kFinSlotUseHome = "src/stores/run/words/FinCodeTableWords.hpp";
constexpr std::string_view kFinCurveHome = "src/stores/run/words/FinPerformanceCurveWords.hpp";
constexpr std::string_view kMonitorHome = "src/services/messages/HostMonitor.hpp";
constexpr std::string_view kNumberWordsHome = "src/support/Types.hpp";
constexpr std::array<std::string_view, 10> kHomes{kPhaseHome,     kCapacityHome,   kPhysicalHome,   kCodesHome,
                                                  kUnitEntryHome, kStreamTypeHome, kFinSlotUseHome, kFinCurveHome,
                                                  kMonitorHome,   kNumberWordsHome};

// The codes a local integer may not name with a number of its own: the name
// pattern, its home and what the code is.
struct CodeName {
    std::regex name;
    std::string_view home;
    std::string_view what;
};
const std::vector<CodeName>& CodeNames() {
    static const std::vector<CodeName> names{
        {std::regex(
             R"(^k(Code|Type)?(Twin)?(FullEnd|Diagonal|DoubleDiagonal|SideLength|HalfWidth|SideHalfWidth|CrossFin)(Type|Code)?$)"),
         kCodesHome, "a distributor type"},
        {std::regex(
             R"(^k(Redistributed\w*|Redistributor\w*(Code|Type)|Intermediate\w*(Code|Type)|Shared\w*(Code|Type))$)"),
         kCodesHome, "a redistribution code"},
        {std::regex(R"(^k(Hot|Cold)(Stream|Side)$)"), kStreamTypeHome, "a stream type"},
        {std::regex(R"(^k(FinSlot|Fin)?(Not)?(Used|InUse)$)"), kFinSlotUseHome, "a fin-slot use code"},
        {std::regex(R"(^k(Fin)?(Curve|Item)(Reynolds|Friction|Colburn)$|^k(FinCurvePoint\w*|PerformancePoints)$)"),
         kFinCurveHome, "a fin performance curve word"},
    };
    return names;
}

// Files where 0.99999 is not the vapour quality limit, each with the reason.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kOtherNinesFiles{{
    {"src/correlations/headers/HeaderPressureLoss.cpp", "an orientation factor just below upright"},
    {"src/geometry/AxialPositionLists.cpp", "a share of the position tolerance"},
    {"src/properties/legacy/CheckLegacyDataSetInput.cpp", "the expected range of a component fraction"},
}};

// Integer definitions that carry a capacity's word and value but are another
// thing's own size, each with the reason.
struct Exception {
    std::string_view file;
    std::string_view name;
    std::string_view why;
};
constexpr std::array<Exception, 4> kNotCapacities{{
    {"src/stores/services/UnitControlBlock.hpp", "Slots", "the unit table's slots, not the run's"},
    {"src/properties/components/BuiltinComponents.hpp", "kBuiltinComponentCount", "the length of the built-in table"},
    {"src/properties/components/Zak40Interface.hpp", "kZak40MaxComponents", "the outside package's own limit"},
    {"src/stores/deck/PropertyInputStoreView.hpp", "Line350RowSlots", "the layout of a line-350 row"},
}};

struct Finding {
    std::string file;  // relative to the scanned root
    int line = 0;
    std::string why;
};

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names a home defines, and the values of the physical constants.
struct Homes {
    std::set<std::string> names;
    std::vector<double> physicalValues;
};

Homes ReadHomes(const fs::path& root) {
    static const std::regex definition(R"(inline\s+constexpr\s+\w+\s+(k\w+)\s*=\s*([^;]+);)");
    Homes homes;
    for (std::string_view home : kHomes) {
        const std::string text = Read(root / home);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), definition); it != std::sregex_iterator(); ++it) {
            homes.names.insert((*it)[1].str());
            if (home == kPhysicalHome) homes.physicalValues.push_back(std::strtod((*it)[2].str().c_str(), nullptr));
        }
    }
    return homes;
}

// The value of a constant defined by a literal: a number (compared as a
// number, so 1.0 and 1 agree) or a text; nothing for any other expression.
struct LiteralValue {
    bool text = false;
    double number = 0.0;
    std::string spelled;
    bool operator==(const LiteralValue& o) const {
        return text == o.text && (text ? spelled == o.spelled : number == o.number);
    }
};
std::optional<LiteralValue> LiteralOf(const std::string& value) {
    static const std::regex numberLiteral(R"(^\s*(-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*$)");
    static const std::regex textLiteral(R"(^\s*("[^"]*")\s*$)");
    std::smatch m;
    if (std::regex_match(value, m, numberLiteral))
        return LiteralValue{false, std::strtod(m[1].str().c_str(), nullptr), m[1].str()};
    if (std::regex_match(value, m, textLiteral)) return LiteralValue{true, 0.0, m[1].str()};
    return std::nullopt;
}

// Where a name was first defined by a literal, and its value.
struct FirstDefinition {
    std::string file;
    int line = 0;
    LiteralValue value;
};

std::vector<Finding> ScanTree(const fs::path& root) {
    const Homes homes = ReadHomes(root);
    static const std::regex literalDefinition(R"((?:^|[^\w])constexpr\s+(?:static\s+)?[\w:]+\s+(k\w+)\s*=\s*([^;]+);)");
    std::map<std::string, FirstDefinition> firstDefinitions;
    static const std::regex intDefinition(R"((?:^|[^\w])constexpr\s+(?:Int|int|std::int64_t)\s+(\w+)\s*=\s*([^;]*);)");
    static const std::regex anyDefinition(R"((?:^|[^\w])constexpr\s+[\w:]+\s+(k\w+)\s*[={])");
    // A name that ends in a phase: what a phase code is called.
    static const std::regex phaseName(
        R"(^k(Component|Phase|Summary)?(Liquid|Vapour|TwoPhase|SecondLiquid|LiquidOnly|VapourOnly|NonCondensing|Condensing)(Phase|Set|Region|Column|Range|Indicator|Root|PropertyTable|Component)?$)");
    // A name that ends in a capacity's word, with a capacity's value.
    static const std::regex capacityName(
        R"((Streams|StreamCount|StreamSlots|DataSets?|SetCapacity|Sets|Points|PointCount|CurveSlots|Slots|Components|ComponentCount|CompositePoints|FinSlots|LayerTypes)$)");
    static const std::set<std::string> capacityValues{"20", "21", "24", "26", "40", "50", "201"};
    static const std::regex literalInteger(R"(^\s*-?\d+\s*$)");
    // A real named after a quality or a phase, given a quality limit's value.
    static const std::regex qualityDefinition(
        R"((?:^|[^\w])constexpr\s+(?:Real|double)\s+(k\w*(?:Quality(?:Limit|Band|Margin)?|(?:No|All|Saturated)(?:Vapour|Liquid)\w*|(?:Vapour|Liquid)(?:Below|Above|Present)\w*|(?:Below|Above)(?:Vapour|Liquid)|SinglePhase\w*))\s*=\s*(1\.0e-5|1e-5|0\.99999|1\.0 - 1\.0e-5)\s*;)");
    static const std::regex vapourLimit(R"((^|[^\w.])0\.99999(?![\d\w]))");
    // The first index of the unit tables: a kUnitEntry name or a variable.
    static const std::regex unitEntryIndex(R"(Unit(?:Factor|Label)Table\s*\(\s*([\w:]+))");
    static const std::regex progressCode(R"("VY1")");
    static const std::regex number(R"((^|[^\w.])(\d+\.\d*(?:[eE][-+]?\d+)?|\d+[eE][-+]?\d+|\d+)(?![\w.]))");

    std::vector<Finding> findings;
    // In the order of their paths, so that the later of two definitions is
    // the same on every machine.
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".hpp")) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        const std::string file = fs::relative(path, root).generic_string();
        const bool phaseHome = file == kPhaseHome, capacityHome = file == kCapacityHome,
                   physicalHome = file == kPhysicalHome;
        const bool anyHome = std::find(kHomes.begin(), kHomes.end(), file) != kHomes.end();
        const bool otherNines = std::any_of(kOtherNinesFiles.begin(), kOtherNinesFiles.end(),
                                            [&](const auto& e) { return e.first == file; });
        std::ifstream in(path);
        bool inBlockComment = false;
        std::string text;
        for (int number_ = 1; std::getline(in, text); ++number_) {
            bool inCommentWithLiterals = inBlockComment;
            const std::string withLiterals = CodeOf(text, inCommentWithLiterals, true);
            const std::string code = CodeOf(text, inBlockComment);
            auto found = [&](std::string why) { findings.push_back({file, number_, std::move(why)}); };
            std::smatch m;
            if (!anyHome && std::regex_search(code, m, anyDefinition) && homes.names.count(m[1].str()))
                found(m[1].str() + " is defined in its home");
            if (std::regex_search(withLiterals, m, literalDefinition)) {
                if (const auto value = LiteralOf(m[2].str())) {
                    const std::string name = m[1].str();
                    const auto [first, isNew] =
                        firstDefinitions.try_emplace(name, FirstDefinition{file, number_, *value});
                    if (!isNew && first->second.file != file && !(first->second.value == *value))
                        found(name + " = " + value->spelled + ", but " + first->second.value.spelled + " in " +
                              first->second.file + ":" + std::to_string(first->second.line) +
                              ": a name means one value; name the local one by what it is");
                }
            }
            if (file != kMonitorHome && std::regex_search(withLiterals, progressCode))
                found("\"VY1\" is the progress monitor code: use kMonitorProgress");
            if (file != kUnitEntryHome && std::regex_search(code, m, unitEntryIndex)) {
                const std::string entry = m[1].str();
                const bool number = std::isdigit(static_cast<unsigned char>(entry[0])) != 0;
                const bool constant =
                    entry.size() > 1 && entry[0] == 'k' && std::isupper(static_cast<unsigned char>(entry[1]));
                if (number || (constant && entry.rfind("kUnitEntry", 0) != 0))
                    found(entry + " is a unit-table entry: name it in " + std::string(kUnitEntryHome));
            }
            if (!phaseHome && std::regex_search(code, m, qualityDefinition))
                found(m[1].str() + " is a single-phase quality limit: use " + std::string(kPhaseHome));
            if (!phaseHome && !otherNines && std::regex_search(code, vapourLimit))
                found("0.99999 is the vapour quality limit: use " + std::string(kPhaseHome));
            if (std::regex_search(code, m, intDefinition)) {
                const std::string name = m[1].str(), value = m[2].str();
                if (!phaseHome && std::regex_search(name, phaseName) && !homes.names.count(name))
                    found(name + " is a phase code: name it in " + std::string(kPhaseHome));
                const bool excepted = std::any_of(kNotCapacities.begin(), kNotCapacities.end(),
                                                  [&](const Exception& e) { return e.file == file && e.name == name; });
                if (!capacityHome && !excepted && std::regex_search(name, capacityName) && capacityValues.count(value))
                    found(name + " = " + value + " is a capacity: use " + std::string(kCapacityHome));
                for (const CodeName& c : CodeNames())
                    if (file != c.home && !homes.names.count(name) && std::regex_search(name, c.name) &&
                        std::regex_match(value, literalInteger))
                        found(name + " is " + std::string(c.what) + ": use " + std::string(c.home));
            }
            if (physicalHome) continue;
            for (auto it = std::sregex_iterator(code.begin(), code.end(), number); it != std::sregex_iterator(); ++it) {
                const double value = std::strtod((*it)[2].str().c_str(), nullptr);
                if (std::find(homes.physicalValues.begin(), homes.physicalValues.end(), value) !=
                    homes.physicalValues.end())
                    found((*it)[2].str() + " is a physical constant: use " + std::string(kPhysicalHome));
            }
        }
    }
    return findings;
}

std::string Describe(const std::vector<Finding>& findings) {
    std::ostringstream out;
    for (const Finding& f : findings) out << f.file << ":" << f.line << ": " << f.why << "\n";
    return out.str();
}

// The scan of a planted tree finds one thing on each of the first `count`
// lines of `file`, and nothing else.
void ExpectFindingsOnFirstLines(const fs::path& root, const std::string& file, std::size_t count) {
    const std::vector<Finding> findings = ScanTree(root);
    ASSERT_EQ(findings.size(), count) << Describe(findings);
    for (std::size_t i = 0; i < findings.size(); ++i) {
        EXPECT_EQ(findings[i].file, file);
        EXPECT_EQ(findings[i].line, static_cast<int>(i) + 1) << Describe(findings);
    }
}

TEST(ConstantHomesSlow, EachSharedConstantIsDefinedInItsHomeOnly) {
    const std::vector<Finding> findings = ScanTree(PF_SOURCE_DIR);
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// The scan itself, on a small tree with the three homes and one planted
// definition of each kind; comments, strings, other numbers and the
// capacity exceptions pass.
TEST(ConstantHomesSlow, FindsAPlantedSecondDefinitionOfEachKind) {
    fixtures::ScratchDirectory dir;
    const fs::path root = dir.path();
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    write(std::string(kPhaseHome), "inline constexpr Int kLiquidPhase = 1;\ninline constexpr Int kTwoPhase = 2;\n");
    write(std::string(kCapacityHome), "inline constexpr Int kStreamCapacity = 20;\n");
    write(std::string(kPhysicalHome),
          "inline constexpr Real kGasConstant = 8314.3;\n"
          "inline constexpr Real kZeroCelsius_K = 273.15;\n");
    write("src/properties/Planted.cpp",
          "constexpr Int kTwoPhase = 2;\n"                 // 1: a home's name again
          "constexpr Int kVapourColumn = 2;\n"             // 2: a phase code of its own
          "constexpr Int kSets = 20;\n"                    // 3: a capacity of its own
          "const Real rho = p * M / (8314.3 * T);\n"       // 4: a physical constant as a number
          "Real Celsius(Real T) { return T - 273.15; }\n"  // 5: another
          "// 8314.3 and kSets = 20 in a comment\n"
          "Log(\"273.15 in a string\");\n"
          "constexpr Int kColumns = 20;\n"
          "constexpr Real kVapourAbove = 0.9;\n"
          "constexpr Real kRelaxation = 8314.31;\n"
          "constexpr Int kKeep = kStreamCapacity;\n");
    write("src/stores/services/UnitControlBlock.hpp", "static constexpr Int Slots = 20;\n");

    ExpectFindingsOnFirstLines(root, "src/properties/Planted.cpp", 5);
}

// The codes: a planted retyped code of each kind is found, one finding to a
// line; a code taken from its home, a code derived from a home's name, a
// variable as the unit-table entry and the homes themselves pass.
TEST(ConstantHomesSlow, FindsARetypedCodeOfEachKind) {
    fixtures::ScratchDirectory dir;
    const fs::path root = dir.path();
    auto write = [&](std::string_view relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    write(kPhaseHome,
          "inline constexpr Real kLiquidQualityLimit = 1.0e-5;\n"
          "inline constexpr Real kVapourQualityLimit = 0.99999;\n");
    write(kCodesHome,
          "inline constexpr Int kDistributorDiagonalType = 2;\n"
          "inline constexpr Int kDistributorTwinOffset = 10;\n"
          "inline constexpr Int kRedistributedBefore = 1;\n");
    write(kUnitEntryHome,
          "inline constexpr Int kUnitEntryPressure = 8;\n"
          "UnitFactorTable(1, c) = 1.0;\n");
    write(kStreamTypeHome, "inline constexpr Int kHotStream = 1;\n");
    write(kFinSlotUseHome, "inline constexpr Int kFinSlotUsed = 1;\n");
    write(kFinCurveHome, "inline constexpr Int kFinCurveColburn = 3;\n");
    write(kMonitorHome, "inline constexpr char kMonitorProgress[] = \"VY1\";\n");
    write("src/design/Planted.cpp",
          "constexpr Int kRedistributedBefore = 1;\n"                 // 1: a home's name again
          "constexpr Int kDiagonal = 2;\n"                            // 2: a distributor type
          "constexpr Int kIntermediateCode = 6;\n"                    // 3: a redistribution code
          "constexpr Int kHotSide = 1;\n"                             // 4: a stream type
          "constexpr Int kUsed = 1;\n"                                // 5: a fin-slot use code
          "constexpr Int kCurveColburn = 3;\n"                        // 6: a fin curve word
          "constexpr Real kNoVapourQuality = 1.0e-5;\n"               // 7: a quality limit named locally
          "if (x > 0.99999) vapour = true;\n"                         // 8: the vapour limit as a number
          "Real f = unitTables.UnitFactorTable(8, u);\n"              // 9: a unit-table entry as a number
          "Real g = unitTables.UnitLabelTable(kPressureEntry, u);\n"  // 10: an entry named locally
          "Progress(\"VY1\", \"-- checking\");\n"                     // 11: the progress code as text
          "constexpr Int kTwinDiagonal = kDistributorTwinOffset + kDistributorDiagonalType;\n"
          "Real h = unitTables.UnitFactorTable(kUnitEntryPressure, u) * unitTables.UnitFactorTable(entry, u);\n"
          "if (x > kVapourQualityLimit && type == kHotStream) Progress(kMonitorProgress, \"-- VY1 done\");\n"
          "// kDiagonal = 2, 0.99999 and \"VY1\" in a comment\n"
          "constexpr Real kSmallSpan = 1.0e-5;\n"
          "constexpr Real kBalancedRatio = 0.999999;\n");
    write("src/correlations/headers/HeaderPressureLoss.cpp", "constexpr Real kTiltedBelowOrientation = 0.99999;\n");

    ExpectFindingsOnFirstLines(root, "src/design/Planted.cpp", 11);
}

// One value per name: the later of two definitions of one name by different
// numbers or texts is found; the same number spelled two ways, a name defined
// by an expression and a name defined twice in one file pass.
TEST(ConstantHomesSlow, FindsANameDefinedWithTwoValues) {
    fixtures::ScratchDirectory dir;
    const fs::path root = dir.path();
    auto write = [&](std::string_view relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    write("src/properties/Curves.cpp",
          "constexpr Real kSameTemperature = 0.001;\n"
          "constexpr std::string_view kBlank = \"\";\n"
          "constexpr Real kRelaxation = 1.0;\n"
          "constexpr Int kSlots = Work::CurveSlots;\n"
          "constexpr Int kLocal = 1;\n"
          "constexpr Int kLocal = 2;\n");
    write("src/streams/Slots.cpp",
          "constexpr Real kSameTemperature = 0.1;\n"  // 1: another number
          "constexpr Int kBlank = 41;\n"              // 2: a number where the other is a text
          "constexpr Real kRelaxation = 1;\n"
          "constexpr Int kSlots = 18;\n"
          "// constexpr Real kSameTemperature = 5.0; in a comment\n");

    ExpectFindingsOnFirstLines(root, "src/streams/Slots.cpp", 2);
}

}  // namespace
}  // namespace pf
