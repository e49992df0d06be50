// The host's question of a key: does the engine take it, hand it back, or
// neither. The input key tables, the property-curve keys and the result key
// tables are the one source, as for the key files of the pfhx host.

#include "interface/InputKeyLookup.hpp"
#include "interface/PropertyCurveExchange.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "interface/ResultKeys.hpp"

namespace pf {

HostKeyUse LookUpHostKey(std::string_view key) {
    HostKeyUse use;
    const InputKeyShape shape = LookUpInputKey(key);
    const bool curve = !shape.known && IsPropertyCurveKey(key);
    const bool resultScalar = ResultKeyPosition(ResultScalarKeys, key) < ResultScalarKeys.size();
    const bool resultArray = ResultKeyPosition(ResultArrayKeys, key) < ResultArrayKeys.size();
    use.input = shape.known || curve;
    use.result = resultScalar || resultArray;
    use.array = use.input ? shape.array || curve : resultArray;
    return use;
}

}  // namespace pf
