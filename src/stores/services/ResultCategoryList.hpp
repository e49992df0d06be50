#pragma once
// The result categories of a run's messages: up to ten category codes in the
// order of their first occurrence in the message log, filled by each message
// listing and kept until the next one.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct ResultCategoryList {
    static constexpr Int Capacity = 10;

    IntArray1<Capacity> codes{};
    Int count = 0;
};

extern ResultCategoryList resultCategoryList;

}  // namespace pf
