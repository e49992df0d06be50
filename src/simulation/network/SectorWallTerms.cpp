// The sectors' wall terms and shares.
#include "simulation/network/SectorWallTerms.hpp"

namespace pf {

void PresetSectorWallTerms(Int mode, const SolverControlBlock& control, SideRecord& side, SectorTable& sectors) {
    if (mode != kPresetWallTerms) return;
    side.WallTermTotal = 0.0;
    // The two zeros are termB and termC; the start term goes last because termA closes the
    // parameter list.
    SetSectorWallTerms(control, side, 0.0, 0.0, control.StartWallTerm, sectors);
}

void SetSectorWallTerms(const SolverControlBlock& control, const SideRecord& side, Real termB, Real termC, Real termA,
                        SectorTable& sectors) {
    for (Int j = 1; j <= control.SectorCount; ++j) {
        SectorRecord& sector = sectors(j);
        // Sectors are picked by stream number alone, so the side's path and its links play no
        // part.
        if (sector.Istream != side.Istream) continue;
        sector.WallTermA = termA;
        sector.WallTermB = termB;
        sector.WallTermC = termC;
        // Under each listed code the two shares add up to termA + termB + termC; only the split
        // differs. With A = 4, B = 1 and C = 2, kWallTermAHalved gives 3 at the inlet and 4 at the
        // outlet.
        switch (sector.KTwall) {
            case kWallTermsAtOutlet:
                sector.WallShareIn = 0.0;
                sector.WallShareOut = termB + termA + termC;
                break;
            case kWallTermAToOutlet:
                sector.WallShareIn = termB;
                sector.WallShareOut = termA + termC;
                break;
            case kWallTermAHalved:
                sector.WallShareIn = termB + 0.5 * termA;
                sector.WallShareOut = 0.5 * termA + termC;
                break;
            case kWallTermAToInlet:
                sector.WallShareIn = termB + termA;
                sector.WallShareOut = termC;
                break;
            case kWallTermsAtInlet:
                sector.WallShareIn = termB + termA + termC;
                sector.WallShareOut = 0.0;
                break;
            // The three terms are already overwritten here, so the kept shares need not add up to
            // them.
            default: break;
        }
    }
}

}  // namespace pf
