#pragma once
// Reading back what the engine left in a host's maps: an empty value where the
// host holds nothing.

#include <cstddef>
#include <string>

#include "bridge/HostBridge.hpp"

namespace pf::fixtures {

//! Element i (from 1) of an array key.
inline pfbridge::HostValue Element(const pfbridge::ArrayMap& map, const std::string& key, std::size_t i) {
    const pfbridge::HostArray* a = map.Find(key);
    if (!a || i < 1 || i > a->elements.size()) return {};
    return a->elements[i - 1];
}

inline pfbridge::HostValue Scalar(const pfbridge::ScalarMap& map, const std::string& key) {
    const pfbridge::HostValue* v = map.Find(key);
    return v ? *v : pfbridge::HostValue{};
}

}  // namespace pf::fixtures
