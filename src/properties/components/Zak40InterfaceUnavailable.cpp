// ZAK40 in a build without the package: every request is answered "not
// available" (an error status), and nothing else is written, so that every
// caller takes its failure branch and no property is made up.
#include "properties/components/Zak40Interface.hpp"

namespace pf {

void CallZak40Interface(Int, Int, Real&, Real&, Int, const IntArray1<kZak40MaxComponents>&,
                        const RealArray1<kZak40MaxComponents>&, Real&, Zak40ComponentNames&,
                        RealArray1<kZak40MaxComponents>&, Zak40ConstantBlock&, Zak40PhaseBlock&, Zak40PhaseBlock&,
                        Zak40PhaseBlock&, Zak40PhaseBlock&, Zak40PhaseBlock&, Zak40PhaseBlock&, Zak40DiagnosticBlock&,
                        Zak40DiagnosticBlock&, Int& status) {
    status = kZak40NotAvailable;
}

}  // namespace pf
