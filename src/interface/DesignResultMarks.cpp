#include "interface/DesignResultMarks.hpp"

#include "interface/HostValueExchange.hpp"
#include "stores/Codes.hpp"
#include "stores/design/DesignStatusWords.hpp"

namespace pf {

void MarkDesignSizeResults(pfbridge::ScalarMap* scalars) {
    if (scalars == nullptr) return;
    const struct {
        Int mark;
        const char* key;
    } sizes[] = {{kSizeMarkLength, "Exch_CoreLength"},
                 {kSizeMarkWidth, "Exch_CoreWidth"},
                 {kSizeMarkStackHeight, "Exch_StackHeight"}};
    for (const auto& size : sizes)
        if (designStatusWords.SizeLimitExceeded(size.mark) == 1)
            ExportScalarStatus(scalars, size.key, kItemStatusOutsidePermitted, kEngineToHost, false);
}

}  // namespace pf
