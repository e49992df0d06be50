#pragma once
// Golden files whose numbers are compared with a tolerance rather than byte by
// byte, so that a last digit a different compiler rounds the other way does not
// count as a change: a results file compared number by number to the digits
// it prints, and a key file compared key by key with a relative tolerance.
// PF_REGENERATE_LISTINGS=1 writes the golden file instead, as for the golden
// listings (tests/common/GoldenListing.hpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/GoldenListing.hpp"

namespace pf::fixtures {

//! A token read as a whole number, none when it is not one.
inline std::optional<double> WholeNumber(const std::string& token) {
    if (token.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

//! One unit of the last digit a number token prints: 1e-5 for "1.00000",
//! 1e-8 for "0.240147E-02", 1 for "371993." or "15".
inline double LastPrintedDigit(const std::string& token) {
    const std::size_t exponentAt = token.find_first_of("Ee");
    const std::string mantissa = token.substr(0, exponentAt);
    const int exponent = exponentAt == std::string::npos ? 0 : std::atoi(token.c_str() + exponentAt + 1);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return std::pow(10.0, exponent - decimals);
}

inline std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

inline std::vector<std::string> TextLines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

//! Compares `text` with the golden file line by line and token by token: a
//! token the golden file prints as a number must be a number within one unit
//! of the golden's last printed digit; any other token must be the same text.
inline void CompareWithGoldenNumbers(const std::string& golden, const std::string& text) {
    if (RegeneratingGoldenFiles()) {
        WriteGoldenFile(golden, text);
        GTEST_SKIP() << "wrote " << golden;
    }
    const std::optional<std::string> expectedText = ReadGoldenFile(golden);
    ASSERT_TRUE(expectedText) << golden << " is missing; see the head of its test to write it";
    const std::vector<std::string> expected = TextLines(*expectedText);
    const std::vector<std::string> actual = TextLines(text);
    ASSERT_EQ(expected.size(), actual.size()) << "the number of lines differs from " << golden;
    int differences = 0;
    for (std::size_t i = 0; i < expected.size() && differences < 20; ++i) {
        const std::vector<std::string> want = Tokens(expected[i]);
        const std::vector<std::string> got = Tokens(actual[i]);
        bool same = want.size() == got.size();
        for (std::size_t k = 0; same && k < want.size(); ++k) {
            const std::optional<double> w = WholeNumber(want[k]);
            const std::optional<double> g = WholeNumber(got[k]);
            if (w && g)
                same = std::fabs(*w - *g) <= LastPrintedDigit(want[k]) * (1.0 + 1e-9);
            else
                same = want[k] == got[k];
        }
        if (!same) {
            ++differences;
            ADD_FAILURE() << golden << " line " << i + 1 << ":\n  golden: " << expected[i]
                          << "\n  now:    " << actual[i];
        }
    }
}

//! The lines "Key = value  # comment" of a key file, by key: the value and the
//! comment as written.
inline std::map<std::string, std::pair<std::string, std::string>> KeyLinesOf(const std::string& text) {
    std::map<std::string, std::pair<std::string, std::string>> keys;
    for (const std::string& line : TextLines(text)) {
        const std::size_t equals = line.find(" = ");
        if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
        const std::size_t hash = line.find("  #", equals);
        const std::string value =
            line.substr(equals + 3, hash == std::string::npos ? std::string::npos : hash - equals - 3);
        keys[line.substr(0, equals)] = {value, hash == std::string::npos ? "" : line.substr(hash)};
    }
    return keys;
}

//! Compares a written key file with the golden one key by key: the same keys,
//! the same comments (source and status), texts alike, and numbers equal within
//! `relative` of the larger magnitude (and within 1e-12 absolute, for values
//! that are zero up to rounding).
inline void CompareWithGoldenKeys(const std::string& golden, const std::string& text, double relative) {
    if (RegeneratingGoldenFiles()) {
        WriteGoldenFile(golden, text);
        GTEST_SKIP() << "wrote " << golden;
    }
    const std::optional<std::string> expectedText = ReadGoldenFile(golden);
    ASSERT_TRUE(expectedText) << golden << " is missing; see the head of its test to write it";
    const auto expected = KeyLinesOf(*expectedText);
    const auto actual = KeyLinesOf(text);
    int differences = 0;
    for (const auto& [key, want] : expected) {
        if (differences >= 20) break;
        const auto got = actual.find(key);
        if (got == actual.end()) {
            ++differences;
            ADD_FAILURE() << golden << ": " << key << " is no longer written";
            continue;
        }
        const std::optional<double> w = WholeNumber(want.first);
        const std::optional<double> g = WholeNumber(got->second.first);
        const bool sameValue = (w && g)
                                   ? std::fabs(*w - *g) <= relative * std::max(std::fabs(*w), std::fabs(*g)) + 1e-12
                                   : want.first == got->second.first;
        if (!sameValue || want.second != got->second.second) {
            ++differences;
            ADD_FAILURE() << golden << ": " << key << "\n  golden: " << want.first << want.second
                          << "\n  now:    " << got->second.first << got->second.second;
        }
    }
    for (const auto& [key, got] : actual) {
        if (differences >= 20) break;
        if (expected.count(key) == 0) {
            ++differences;
            ADD_FAILURE() << golden << ": " << key << " = " << got.first << " is written but not in the golden file";
        }
    }
}

}  // namespace pf::fixtures
