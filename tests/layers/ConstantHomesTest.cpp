// One home for each kind of shared constant: the phase codes in
// stores/PhaseCodes.hpp, the capacities in stores/Capacities.hpp and the
// physical constants in support/PhysicalConstants.hpp. This scan of src/
// rejects a second definition of any of them: a name of a home defined again,
// a local integer named after a phase (kLiquid, kVapourColumn, kTwoPhaseSet)
// or after a capacity (kSets = 20, PointCount = 24), and a physical constant
// written as its number outside its home. Comments and string literals are
// not code and are not scanned.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/ScratchDirectory.hpp"
#include "tests/layers/SourceCode.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPhaseHome = "src/stores/PhaseCodes.hpp";
constexpr std::string_view kCapacityHome = "src/stores/Capacities.hpp";
constexpr std::string_view kPhysicalHome = "src/support/PhysicalConstants.hpp";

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
    for (std::string_view home : {kPhaseHome, kCapacityHome, kPhysicalHome}) {
        const std::string text = Read(root / home);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), definition); it != std::sregex_iterator(); ++it) {
            homes.names.insert((*it)[1].str());
            if (home == kPhysicalHome) homes.physicalValues.push_back(std::strtod((*it)[2].str().c_str(), nullptr));
        }
    }
    return homes;
}

std::vector<Finding> ScanTree(const fs::path& root) {
    const Homes homes = ReadHomes(root);
    static const std::regex intDefinition(R"((?:^|[^\w])constexpr\s+(?:Int|int|std::int64_t)\s+(\w+)\s*=\s*([^;]*);)");
    static const std::regex anyDefinition(R"((?:^|[^\w])constexpr\s+[\w:]+\s+(k\w+)\s*[={])");
    // A name that ends in a phase: what a phase code is called.
    static const std::regex phaseName(
        R"(^k(Component|Phase|Summary)?(Liquid|Vapour|TwoPhase|SecondLiquid|LiquidOnly|VapourOnly|NonCondensing|Condensing)(Phase|Set|Region|Column|Range|Indicator|Root|PropertyTable|Component)?$)");
    // A name that ends in a capacity's word, with a capacity's value.
    static const std::regex capacityName(
        R"((Streams|StreamCount|StreamSlots|DataSets?|SetCapacity|Sets|Points|PointCount|CurveSlots|Slots|Components|ComponentCount|CompositePoints|FinSlots|LayerTypes)$)");
    static const std::set<std::string> capacityValues{"20", "21", "24", "26", "40", "50", "201"};
    static const std::regex number(R"((^|[^\w.])(\d+\.\d*(?:[eE][-+]?\d+)?|\d+[eE][-+]?\d+|\d+)(?![\w.]))");

    std::vector<Finding> findings;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        const bool phaseHome = file == kPhaseHome, capacityHome = file == kCapacityHome,
                   physicalHome = file == kPhysicalHome;
        std::ifstream in(entry.path());
        bool inBlockComment = false;
        std::string text;
        for (int number_ = 1; std::getline(in, text); ++number_) {
            const std::string code = CodeOf(text, inBlockComment);
            auto found = [&](std::string why) { findings.push_back({file, number_, std::move(why)}); };
            std::smatch m;
            if (!phaseHome && !capacityHome && !physicalHome && std::regex_search(code, m, anyDefinition) &&
                homes.names.count(m[1].str()))
                found(m[1].str() + " is defined in its home");
            if (std::regex_search(code, m, intDefinition)) {
                const std::string name = m[1].str(), value = m[2].str();
                if (!phaseHome && std::regex_search(name, phaseName) && !homes.names.count(name))
                    found(name + " is a phase code: name it in " + std::string(kPhaseHome));
                const bool excepted = std::any_of(kNotCapacities.begin(), kNotCapacities.end(), [&](const Exception& e) {
                    return e.file == file && e.name == name;
                });
                if (!capacityHome && !excepted && std::regex_search(name, capacityName) && capacityValues.count(value))
                    found(name + " = " + value + " is a capacity: use " + std::string(kCapacityHome));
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
    write(std::string(kPhysicalHome), "inline constexpr Real kGasConstant = 8314.3;\n"
                                      "inline constexpr Real kZeroCelsius_K = 273.15;\n");
    write("src/properties/Planted.cpp",
          "constexpr Int kTwoPhase = 2;\n"                      // 1: a home's name again
          "constexpr Int kVapourColumn = 2;\n"                  // 2: a phase code of its own
          "constexpr Int kSets = 20;\n"                         // 3: a capacity of its own
          "const Real rho = p * M / (8314.3 * T);\n"            // 4: a physical constant as a number
          "Real Celsius(Real T) { return T - 273.15; }\n"       // 5: another
          "// 8314.3 and kSets = 20 in a comment\n"
          "Log(\"273.15 in a string\");\n"
          "constexpr Int kColumns = 20;\n"
          "constexpr Real kVapourAbove = 0.9;\n"
          "constexpr Real kRelaxation = 8314.31;\n"
          "constexpr Int kKeep = kStreamCapacity;\n");
    write("src/stores/services/UnitControlBlock.hpp", "static constexpr Int Slots = 20;\n");

    const std::vector<Finding> findings = ScanTree(root);
    ASSERT_EQ(findings.size(), 5u) << Describe(findings);
    for (std::size_t i = 0; i < findings.size(); ++i) {
        EXPECT_EQ(findings[i].file, "src/properties/Planted.cpp");
        EXPECT_EQ(findings[i].line, static_cast<int>(i) + 1) << Describe(findings);
    }
}

}  // namespace
}  // namespace pf
