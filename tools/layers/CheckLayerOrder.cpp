// check-layer-order ROOT: scans the sources under ROOT for includes against
// the layer and room order; prints each breach and exits 1 when there is one.
// The build runs it, so a breach fails the build.

#include <exception>
#include <iostream>

#include "tools/layers/LayerOrder.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check-layer-order SOURCE_ROOT\n";
        return 2;
    }
    try {
        const auto breaches = pf::layers::ScanTree(argv[1]);
        if (breaches.empty()) return 0;
        std::cerr << "includes against the layer order:\n" << pf::layers::Describe(breaches);
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "check-layer-order: " << e.what() << "\n";
        return 2;
    }
}
