#pragma once
// Looking up a host input key by its text: whether the engine takes it as a
// scalar or as an array (and over how many elements), and what value each
// element takes. The key tables and the items' quantity kinds are the one
// source; a host that checks its keys before handing them over asks here.

#include <string_view>

#include "interface/InputArrayKeys.hpp"
#include "interface/InputScalarKeys.hpp"
#include "services/values/ValueGiven.hpp"  // ReadsAsNotGiven: the rule a key's value is judged by
#include "support/Types.hpp"

namespace pf {

//! What one element of an input key takes.
enum class InputKeyValueKind {
    Number,       //!< any finite number
    WholeNumber,  //!< a count, a code or a flag: a whole number
    Text,         //!< a text of `textWidth` characters
};

//! An input key as the tables bind it; `known` false when no table holds it.
struct InputKeyShape {
    bool known = false;
    bool array = false;                            //!< an array key: elements 1..extent
    Int extent = 0;                                //!< elements of an array key (0 for a scalar)
    Int textWidth = 0;                             //!< characters of each element of a text key (0 otherwise)
    const InputScalarKeyRow* scalarRow = nullptr;  //!< the row of a scalar key
    const InputArrayKeyRow* arrayRow = nullptr;    //!< the row of an array key
};

//! The shape of the input key spelt exactly `key`.
InputKeyShape LookUpInputKey(std::string_view key);

//! The options the input checks read only for some cores or programs: for
//! such a key, the condition they read it on, said as it ends "the engine
//! reads it only ..." ("for core types above 1 (Exch_Type 2 to 4)"); "" for
//! any other key. A check leaves an item it does not read with status 0, so
//! that a value of such a key that comes back from a check with status 0 is
//! not used by the run.
std::string_view InputKeyReadCondition(std::string_view key);

//! What element `index` (1..extent; 1 for a scalar) of a known key takes. A
//! numeric element is whole when its item's quantity kind is a count, a code
//! or a flag; an item the kind tables do not describe takes any number.
InputKeyValueKind InputKeyElementKind(const InputKeyShape& shape, Int index);

}  // namespace pf
