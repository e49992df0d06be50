/*
 * Holds Fortran-style format strings in one compile-time array and hands them out by message and
 * layout number. A lookup scans the array for entries pointing at the given message row and counts
 * down to the wanted one, so an entry's place among its message's entries is its number. A
 * compile-time check walks the array beside the message table and stops the build when the two
 * disagree. Code that picks a layout while running uses the plain lookup and must handle an empty
 * result; code that names a fixed layout uses the compile-time one, which cannot yield an empty
 * result.
 */
#pragma once
// The wordings of the printed messages: every layout that a printed message's
// printer writes, keyed by the message's row of the message table, in the
// table's order. A message whose parameters add or choose lines holds each of
// its layouts in a row of its own, numbered from 0 in the order of the rows;
// the first is the one that opens the message. The logged engine messages keep
// their wordings in the message-text file. So a message's words are found from
// its row in one step: here for a printed family, in the text file for the
// engine family.

#include <cstddef>
#include <span>
#include <string_view>

#include "services/messages/MessageTable.hpp"
#include "support/Types.hpp"

namespace pf {

//! One printed layout of a message.
struct PrintedText {
    // The key is the address of the row, not its contents or the number in the wording. Printed
    // numbers could not serve: both InletQualityDiffers and EndQualityDiffers print WARNING 10,
    // and ConvergenceContinuing and ConvergenceOverPoints open with identical text. The pointer
    // owns nothing and must point at an element of kMessageTable itself, since a copy of a row has
    // another address and would match nothing. The layout beside it views a string literal, so it
    // stays valid for the whole run; the adjacent literals of one entry are joined into a single
    // string before the view is made.
    const MessageRow* message;
    std::string_view layout;
};

//! Every printed layout, by the message table's order, then by layout number.
inline constexpr PrintedText kPrintedTexts[] = {
    {&msg::StreamLineNotRecognised,
     "(/' ** WARNING P1 ** LINE ',I3,' SET ',I2,' OF STREAM DATA.'/17X,"
     "' LINE NOT RECOGNISED: DATA IGNORED.')"},
    {&msg::ComponentLineNotRecognised,
     "(/' ** WARNING P2 ** LINE ',I3,', IN  SET ',I2,'  OF COMPONENT DATA.'/17X,"
     "' LINE NOT RECOGNISED: DATA IGNORED.')"},
    {&msg::ChangeNotRecognised,
     "(/' ** WARNING P3 ** CHANGE DATA LINE ',I3,', IN SET ',I2,"
     "' FOR COMP OR STRE DATA.'/17X,' DATA ITEM (',E10.3,"
     "') NOT RECOGNISED: REST OF LINE IGNORED.')"},
    {&msg::TooManyStreamSets,
     "(/' ** WARNING P4 ** LINE 301/302  (NEW STREAM) NOW INPUT ',I2,' TIMES.'/17X,"
     "' MAX. PERMITTED IS',I3,'. SOME STREAM DATA INPUT IS IGNORED.')"},
    {&msg::TooManyComponentSets,
     "(/' ** WARNING P5 ** LINE 401 COMP  NOW INPUT',I3,' TIMES.'/17X,"
     "' MAX. PERMITTED IS',I3,'. SOME COMPONENT DATA INPUT IGNORED.')"},
    {&msg::TooManyInteractionRows,
     "(/' ** WARNING P6 ** LINE 441  NOW INPUT ',I2,' TIMES.'/17X,"
     "' MAXIMUM PERMITTED IS',I3,'. FURTHER SUCH INPUT DATA ARE IGNORED.')"},
    {&msg::SingleComponentStream,
     "(/' ** WARNING P7 ** STREAM ',I2,' IS A SINGLE COMPONENT.'/17X,"
     "' OLD STYLE DATA IN THE INPUT FOR ',I2,' COMPONENTS MAY BE IGNORED.')"},
    {&msg::NoUsablePropertyData,
     "(/' *** ERROR P10 *** NO PROPERTY DATA GIVEN FOR',' STREAM',I2,':'/19X,A,"
     "'DATA EXPECTED.')"},
    {&msg::ComponentDataNotInInput,
     "(/' *** ERROR P11 *** DATA FOR COMPONENT ',I2,', OF STREAM ',I2,"
     "', NOT IN INPUT.'/)"},
    {&msg::VapourPressuresDoNotIncrease,
     "(/' *** ERROR P12 *** SET',I2,' OF COMPONENT DATA:'/18X,"
     "' VAPOUR PRESSURES DO NOT INCREASE WITH TEMPERATURE.')"},
    {&msg::ComponentConstantReset,
     "(/' ** WARNING P12 ** SET',I2,' OF COMPONENT DATA:',' CALCULATED ',A/18X,"
     "' UNLIKELY, SO WAS RESET. CHECK VAPOUR PRESSURES +',' OTHER INPUT')"},
    {&msg::LiquidOnlyComponentIncompatible,
     "(/' *** ERROR P13 *** COMPONENT ',I2,' OF STREAM ',I2,' IS',' LIQUID ONLY:'/19X,"
     "'INCOMPATIBLE WITH OTHER COMPONENTS.')"},
    {&msg::LatentHeatsRevised,
     "(/' ** WARNING P13 ** SET',I2,' OF COMPONENT DATA:',"
     "' ENTHALPY/SP.HEAT AND LATENT HEAT'/18X,"
     "' ARE INCONSISTENT. LATENT HEATS HAVE BEEN REVISED')"},
    {&msg::DataSetNameNotRecognised,
     "(/' *** ERROR P14 *** LINE ',I3,', ITEM 5, IN ',A,'DATA SET ',I2,' OMITTED,'/18X,"
     "' AND NAME ON LINE ',I3,' NOT RECOGNISED.')"},
    {&msg::DataSourceReset,
     "(/' ** WARNING P14 ** STREAM DATA SET',I2,': DATA SOURCE',' (LINE 302 ITEM 4)'/18X,"
     "' NOT COMPATIBLE WITH OTHER DATA INPUT: - RESET TO',I2)"},
    {&msg::CompositionsAllZero, "(/' *** ERROR P15 *** COMPOSITIONS FOR STREAM',I2,' ARE ALL ZERO'/)"},
    {&msg::ThxOverrideIgnored,
     "(/' ** WARNING P15 ** T-H-X OVERIDE FOR STREAM',I2,' (STREAM DATA SET',I2,"
     "') HAVE BEEN'/18X,' IGNORED, BECAUSE T-H-X DATA IS ABSENT OR INADEQUATE')"},
    {&msg::SystemPressureZero,
     "(/' *** ERROR P16 *** SYSTEM PRESSURE FOR STREAM',I2,' IS ZERO'/18X,"
     "' (AS DEFINED BY CALLING PROGRAM)')"},
    {&msg::PhaseEnthalpiesMissing,
     "(/' ** WARNING P16 ** STREAM',I2,':',I3,' PHASE ENTHALPIES',' ARE MISSING (',I2,"
     "' LIQ.,',I2,' VAP.)'/18X,' INPUT IS IGNORED AND ALL PHASE ENTHALPIES ESTIMATED.')"},
    {&msg::LowerDefaultTemperatureZero,
     "(/' *** ERROR P17 *** LOWER DEFAULT TEMPERATURE IS ZERO'/18X,"
     "' (AS PASSED BY CALLING PROGRAM)')"},
    {&msg::PhaseMolecularWeightsMissing,
     "(/' ** WARNING P17 ** STREAM',I2,':',I3,' MOL.WEIGHTS',' ARE MISSING (',I2,"
     "' LIQ.,',I2,' VAP.)'/18X,' OMITTED VALUES WILL BE ESTIMATED.')"},
    {&msg::EnthalpiesDoNotIncrease,
     "(/' *** ERROR P18 *** ENTHALPIES FOR STREAM',I2,' DO NOT',"
     "' INCREASE WITH TEMPERATURE, OR'/18X,"
     "' CHANGE BY A ONLY MINIMAL AMOUNT (STREAM DATA SET',I2,')')"},
    {&msg::CompositionNormalised,
     "(/' ** WARNING P18 ** STREAM',I2,A,'PHASE COMPOSITION',' AT',F7.2,' C /',F7.2,"
     "' F SUMS TO'/10X,F13.3,' : FRACTIONS WILL BE NORMALISED TO UNITY.')"},
    {&msg::MolecularWeightDiffers,
     "(/' ** WARNING P19 ** STREAM',I2,A,'MOL.WT. INPUT AT',' AT',F7.2,' C /',F7.2,"
     "' F IS',F6.1/18X,' MOL.WT. CALCULATED FROM COMPOSITION IS',F6.1,"
     "' : INPUT IS USED.')"},
    {&msg::ComponentCountMismatch,
     "(/' ** WARNING P20 ** STREAM',I2,' COMPONENTS FOR PHASE',' COMPOSITIONS:',I3,"
     "' SPECIFIED.'/18X,' INPUT SHOWS',I3,' OF WHICH',I3,' IS/ARE VALID.')"},
    {&msg::CodeNotInStreamBank, "(/' *** ERROR P21 *** NO DATA FOR CODE',I5,' FOUND IN',' STREAM DATA BANK.'/)"},
    {&msg::DewPointCompressibility,
     "(/' ** WARNING P21 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,"
     "' PSIA, COMPRESSIBILITY=',F6.2/18X,"
     "' BASED ON VAPOUR DENSITY AT THE DEW PT, AND MOL.WT=',F7.1)"},
    {&msg::CodeNotInComponentBank, "(/' *** ERROR P22 *** NO DATA FOR CODE',I5,' FOUND IN',' COMPONENT DATA BANK.'/)"},
    {&msg::MolecularWeightsUnreliable,
     "(/' ** WARNING P22 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,' PSIA,'/18X,"
     "' ESTIMATED MOLECULAR WEIGHTS ARE UNRELIABLE')"},
    {&msg::PartMolecularWeightsUnreliable,
     "(/' ** WARNING P23 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,"
     "' PSIA. ESTIMATED MOLECULAR'/18X,"
     "' WEIGHTS OF CONDENSIBLE AND INCONDENSIBLE ARE UNRELIABLE')"},
    {&msg::RetrogradeQuality,
     "(/' ** WARNING P24 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,"
     "' PSIA.  RETROGRADE EFFECT'/18X,"
     "' OR INPUT ERROR: QUALITY GOES DOWN AS TEMPERATURE GOES UP')"},
    {&msg::TooManyZak40Components,
     "(/' ** WARNING P31 ** STREAM',I2,' CONTAINS MORE THAN 20',' ZAK40 COMPONENTS'/18X,"
     "' (COMPONENT DATA SETS',I2,' TO ',I2,'). QOLM MIXING RULES USED')"},
    {&msg::DataBankNotLinked,
     "(/' *** ERROR P32 *** PROGRAM NOT LINKED TO ',A5,':'/18X,"
     "' LINE 302 ITEM 4 IS ',I1,' FOR SET',I3,' OF STRE DATA')"},
    {&msg::DataBankNotLinked,
     "(/' *** ERROR P32 *** PROGRAM NOT LINKED TO ',A5,':'/18X,"
     "' LINE 402 ITEM 4 IS ',I1,' FOR SET',I3,' OF COMP DATA')"},
    {&msg::NonZak40Component,
     "(/' ** WARNING P32 ** STREAM',I2,' CONTAINS A NON-ZAK40',' COMPONENT (DATA SET ',"
     "I2,').'/18X,' QOLM MIXING RULES USED')"},
    {&msg::CodeNotInDataBank,
     "(/' *** ERROR P33 *** NO DATA FOR CODE',I5,' IN ',A5,':'/18X,"
     "' LINE 402 ITEM 5 FOR SET',I3,' OF COMPONENT DATA')"},
    {&msg::ComponentAboveCritical,
     "(/' ** WARNING P33 ** COMPONENT (',A,' CODE',I3,"
     "' ) COULD BE SET AS AN INCONDENSIBLE.'/18X,"
     "' TEMPERATURE RANGE IS WELL ABOVE CRITICAL POINT',F6.1,A)"},
    {&msg::ComponentDataErrors,
     "(/' *** ERROR P34 *** DATA ERRORS FROM ',A5,':'/18X,"
     "' COMPONENT CODE',I5,'  (SET',I2,' OF COMPONENT DATA)')"},
    {&msg::ComponentDataExtrapolated,
     "(/' ** WARNING P34 ** EXTRAPOLATED DATA FROM ZAK40:'/18X,"
     "' COMPONENT CODE',I3,' (SET',I2,' OF COMPONENT DATA)')"},
    {&msg::StreamPropertyErrors,
     "(/' *** ERROR P35 *** PROPERTY ERRORS FROM ',A5,':'/18X,"
     "' STREAM',I2,'  (SET',I2,' OF STREAM DATA)')"},
    {&msg::StreamPropertyWarnings,
     "(/' ** WARNING P35 ** PROPERTY WARNING FROM ZAK40:'/18X,"
     "' STREAM',I2,'  (SET',I2,' OF STREAM DATA)')"},
    {&msg::QolmMixingRulesUsed,
     "(/' ** WARNING P36 ** QOLM MIXING RULES USED FOR STREAM',I2,' (SET',I2,"
     "' OF STREAM DATA)'/18X,' TO AVOID POSSIBLE PROBLEMS WITH ZAK40 MIXING RULES')"},
    {&msg::UpperTemperatureLimitSet,
     "(/' ** WARNING P37 ** STREAM',I2,' IS A PURE LIQUID FROM',"
     "' ZAK40. THE UPPER TEMP.LIMIT'/18X,' HAS BEEN SET TO NEAR THE BOILING POINT',"
     "F6.1,'C /',F6.1,'F')"},
    {&msg::ThxInterpolationError,
     "(/' ** WARNING P38 ** FOR STREAM',I2,' (SET',I2,' OF STREAM DATA) THE ESTIMATED'/"
     "18X,' MEAN ERROR IN INTERPOLATING T-H DATA IS',F5.1,'K /',F5.1,'F.')"},
    {&msg::DapsNotLinkedForStream,
     "(/' *** ERROR P41 *** PROGRAM NOT LINKED TO DAPS:'/18X,"
     "' LINE 302 ITEM 4 IS 4, FOR STREAM',I2)"},
    {&msg::NonDapsComponent,
     "(/' ** WARNING P41 ** STREAM',I2,' CONTAINS A NON-DAPS',' COMPONENT (COMP NO. ',I2,"
     "').'/18X,' STREAM DATA SOURCE RESET = 3 (QOLM VLE + MIXING RULES)')"},
    {&msg::DapsNotLinkedForComponent,
     "(/' *** ERROR P42 *** PROGRAM NOT LINKED TO DAPS:'/18X,"
     "' LINE 402 ITEM 4 IS 4, FOR SET',I3,' OF COMP DATA')"},
    {&msg::CodeNotInDaps,
     "(/' *** ERROR P43 *** NO DATA FOR CODE',I3,' IN DAPS:'/18X,"
     "' LINE 402 ITEM 5 FOR SET',I3,' OF COMPONENT DATA')"},
    {&msg::VleMethodReset,
     "(/' ** WARNING P43 ** STREAM',I2,' (DATA SET ',I2,"
     "'):  VLE METHOD  0  IS NOT VALID.'/18X,' VLE METHOD RESET TO  1  (R.K.S)')"},
    {&msg::DapsDataErrors,
     "(/' *** ERROR P44 *** DATA ERRORS FROM DAPS:'/18X,"
     "' COMPONENT CODE',I3,' (SET',I2,' OF COMPONENT DATA)')"},
    {&msg::PressureLevelsMixed,
     "(/' *** ERROR P51 *** PRESSURE LEVELS FOR STREAMS ',I2,' AND',I2,' MIXED UP:'/18X,"
     "' LEVELS FOR EACH STREAM SHOULD BE GROUPED TOGETHER.')"},
    {&msg::StreamPhaseFromComponents,
     "(/' ** WARNING P51 ** ALL COMPONENT DATA FOR STREAM',I2,' HAVE PHASE =',I2,':'/18X,"
     "' STREAM PHASE RESET TO SAME VALUE.')"},
    {&msg::PressureLevelOutOfOrder,
     "(/' *** ERROR P52 *** PRESSURE LEVEL',F7.3,A6,', FOR STREAM',I2,"
     "' IN INCORRECT ORDER:'/18X,' PRESSURES MUST INCREASE OR DECREASE.')"},
    {&msg::StreamPhaseReset,
     "(/' ** WARNING P52 ** PROPERTY DATA FOR STREAM',I2,' INPUT FOR ONE PHASE ONLY:'/18X,"
     "' STREAM PHASE RESET TO',I2)"},
    {&msg::PressureLevelsTooClose,
     "(/' *** ERROR P53 *** TWO PRESSURE LEVELS FOR STREAM ',I2/18X,"
     "' DIFFER BY LESS THAN 0.01 PERCENT.')"},
    {&msg::DefaultSurfaceTension,
     "(/' ** WARNING P53 ** NO SURFACE TENSION DATA INPUT FOR',' STREAM',I2/18X,"
     "' A DEFAULT VALUE OF',I4,' dyne/cm WILL BE USED IF NEEDED')"},
    {&msg::PhasePointsTooClose,
     "(/' *** ERROR P54 *** ',A,' POINTS AT PRESSURE LEVELS',I2,' AND',I2,"
     "' FOR STREAM ',I2,','/18X,F8.2,' AND',F8.2,A,': THESE ARE IMPLAUSIBLY CLOSE')"},
    {&msg::PressureOutsideData,
     "(/' ** WARNING P54 ** STREAM',I2,' DATA INPUT/CALCULATED',' AT',F7.2,"
     "' bar /',F7.1,' psi.'/18X,' THE EXCHANGER PRESSURE IS',F7.2,' bar /',F7.1,"
     "' psi.')"},
    {&msg::MixedPhasePressureLevels,
     "(/' ** WARNING P55 ** STREAM',I2,' SOME PRESSURE LEVELS',' ARE TWO PHASE, OTHERS ARE'"
     "/18X,' SINGLE PHASE.  INPUT TWO PHASE T-H-X DATA AT ALL',' PRESSURES')"},
    {&msg::SaturationLineReset,
     "(/' ** WARNING P56 ** SET',I2,' OF COMPONENT DATA:',' SATURATION LINE TEMPS AND/OR'"
     "/18X,'VAPOUR PRESSURES HAVE BEEN RESET TO GIVE A PLAUSIBLE',' GRADIENT')"},
    {&msg::PhasePointsReversed,
     "(/' ** WARNING P57 ** ',A,' POINTS AT PRESSURE LEVELS',I2,' AND',I2,"
     "' FOR STREAM ',I2,','/18X,F8.2,',',F8.2,A,': LOWER TEMPERATURE AT HIGHER PRESSURE')"},
    {&msg::BubblePointFailed,
     "(/' ** WARNING P61 ** ',A,'BUBBLE POINT FAILURE.'/18X,' TEMPERATURE',F7.1,A,"
     "' IS AN APPROXIMATION.')"},
    {&msg::DewPointFailed,
     "(/' ** WARNING P62 ** ',A,'DEW POINT FAILURE.'/18X,' TEMPERATURE',F7.1,A,"
     "' IS AN APPROXIMATION.')"},
    {&msg::FlashFailed,
     "(/' ** WARNING P63 ** ',A,'FLASH CALCULATION FAILURE.'/18X,' COMPOSITIONS AT TEMPERATURE',"
     "F7.1,A,' ARE APPROXIMATIONS.')"},
    {&msg::PassLengthsTooLong,
     "(/' ERROR 10 : SUM OF PASS LENGTHS IS GREATER THAN THE'/"
     "'            EXCHANGER LENGTH INPUT ON LINE 104.')"},
    {&msg::InletQualityDiffers,
     "(/' WARNING 10: VALUE OF INLET QUALITY FOR STREAM ',I2,' DIFFERS FROM'/"
     "'             CALCULATED VALUE OF ',F6.4)"},
    {&msg::HeatTransferNotConverged,
     "(/' MESSAGE 10: THE HEAT TRANSFER CALCULATION HAS NOT ','CONVERGED.'/"
     "'             RESULTS RELATE ONLY TO FINAL ATTEMPT.')"},
    {&msg::HeatTransferNotConverged, "(/' FAILURE IN LONGITUDINAL CONDUCTION CALCULATION.')"},
    {&msg::NoProcessData, "(/' ERROR 11 : NO PROCESS DATA FOUND FOR STREAM ',I2/)"},
    {&msg::ProcessDataRepeated, "(/' WARNING 11: REPEATED PROCESS DATA FOUND FOR STREAM ',I2/)"},
    {&msg::NotConvergedAfterIterations,
     "(/' MESSAGE 11: THE HEAT TRANSFER CALCULATION HAS NOT ','CONVERGED'/"
     "'             AFTER ',I4,' ITERATIONS. RESULTS RELATE ','ONLY TO'/"
     "'             THE FINAL ITERATION.')"},
    {&msg::InletEnthalpyInconsistent,
     "(/' WARNING 12: STREAM',I2,' INLET ENTHALPY INCONSISTENCY',' EQUIVALENT TO',F5.2,' K,',F5.2,"
     "' F'/'             USE OF DIRECT CALCS, INSTEAD OF',' PRE-CALCULATED ARRAYS, MAY HELP.')"},
    {&msg::NotConvergedAtLevel,
     "(/' MESSAGE 12: THE HEAT TRANSFER CALCULATION HAS NOT ','CONVERGED'/"
     "'             AT ',F6.4,' PERCENT LEVEL, AFTER ',I4,' ITERATIONS.'/"
     "'             RESULTS RELATE ONLY TO FINAL ATTEMPT.')"},
    {&msg::NotConvergedAtLevel, "(/' ( STEPS ',I3,' TO ',I3,' )')"},
    {&msg::NotConvergedAtLevel, "(/' ( STEPS ',I3,' TO ',I3,' , LONG. COND. CALC )')"},
    {&msg::DivergenceRestart,
     "(/' MESSAGE 13: SERIOUS DIVERGENCE AFTER ',I4,' ITERATIONS,'/"
     "'             CALCULATIONS RESTARTED FROM ITERATION NO. ',I3,' ,'/"
     "'             WITH DAMPING FACTOR REDUCED TO ',F8.3,'.')"},
    {&msg::DivergenceLastIterations,
     "(/' MESSAGE 14: SERIOUS DIVERGENCE AFTER ',I4,' ITERATIONS',', ONLY 2'/"
     "'             MORE ITERATIONS ALLOWED HERE.',' DEBUG OUTPUT OF'/"
     "'             TEMPERATURES SWITCHED ON.')"},
    {&msg::ConvergenceClose,
     "(/' MESSAGE 15: CONVERGENCE WAS CLOSE AT THIS LEVEL. ','RESULTS MAY'/"
     "'             BE ACCEPTABLE. ONLY ',F6.2,' PERCENT OF ','EXCHANGER UNCONVERGED'/)"},
    {&msg::ConvergenceContinuing,
     "(/' MESSAGE ',I2,': CONVERGENCE TO ',F6.3,' PERCENT AFTER ',I4,' ITERATIONS.'/"
     "'             (POINTS ',I3,' - ',I3,' ) CALCULATION ',A)"},
    {&msg::ConvergenceContinuing, "('             ACCURACY LEVEL.')"},
    {&msg::ConvergenceOverPoints,
     "(/' MESSAGE ',I2,': CONVERGENCE TO ',F6.3,' PERCENT AFTER ',I4,' ITERATIONS.'/"
     "'             (POINTS ',I3,' - ',I3,' ) CALCULATION ',A)"},
    {&msg::ConvergenceOverPoints, "('             NO. OF ITERATIONS.')"},
    {&msg::ConductionCodeReset,
     "(/' MESSAGE 18: LONGITUDINAL CONDUCTION CODE RESET FROM ',I3,' TO ',I3/"
     "'             BECAUSE OF DIVERGENCE.')"},
    {&msg::ConvergedOnIteration,
     "(/' MESSAGE 19: CONVERGENCE OCCURED ON ITERATION NUMBER ',I4,'.'/"
     "'             RESULTS RELATE TO THIS ITERATION.')"},
    {&msg::NoStreamsAtPosition,
     "(/' ERROR 20 : NO STREAMS PRESENT IN EXCHANGER AT ',F6.3,' OF LENGTH'/"
     "'            FROM END A OF THE EXCHANGER',' EFFECTIVE LENGTH.')"},
    {&msg::ConvergedAndContinued,
     "(/' MESSAGE 20: CONVERGENCE OCCURED ON ITERATION NUMBER ',I4,'.'/"
     "'             CALCULATION CONTINUED BEYOND THIS POINT AS',' REQUESTED.'/"
     "'             RESULTS RELATE TO THE FINAL ITERATION,',' NUMBER ',I4,'.')"},
    {&msg::FlowPointsTooComplex, "(/' ERROR 21 : PATTERN OF INFLOW AND OUTFLOW POINTS TOO ','COMPLEX NEAR STEP',I4)"},
    {&msg::FlowPointsTooComplex, "('            TOO MANY IN/OUT POINTS:TOO MANY CALC.LEVELS')"},
    {&msg::FlowPointsTooComplex, "('            NEED SIX STEPS PER CALCULATION LEVEL WITH',' LONG.COND.')"},
    {&msg::FlowDirectionNotConsistent,
     "(/' WARNING 21: FLOW DIRECTION FOR STREAM ',I2,', ON LINE 132, IS NOT CONSISTENT'/"
     "'             WITH THE INLET AND OUTLET PASS NUMBERS',' ON LINE 135,'/"
     "'             AND HAS BEEN RESET TO ',I3)"},
    {&msg::ThermosiphonNotConverged,
     "(/' MESSAGE 21: THERMOSYPHON ITERATION HAS NOT CONVERGED.'/"
     "'             RE-START CALCULATION WITH NEW ESTIMATE OF',' FLOW OR SUBMERGENCE.'/"
     "'             SEE OUTPUT FOR RANGE OF VALUES ALREADY',' EXPLORED.')"},
    {&msg::TooManyFlowCombinations,
     "(/' ERROR 22 : MAXIMUM NUMBER OF STREAM/FLOW AREA/FIN TYPE'/"
     "'            COMBINATIONS HAS BEEN EXCEEDED.')"},
    {&msg::HardwayPorosityReset,
     "(/' WARNING 22: HARDWAY DISTRIBUTOR STREAM ',I2,' FIN NUMBER ',I3,',HAS'/"
     "'             TOO LOW POROSITY: POROSITY RESET TO 0.25.')"},
    {&msg::MixedLongitudinalFlows,
     "(/' ERROR 23 : COMBINED CO-CURRENT AND COUNTER CURRENT'/"
     "'            LONGITUDINAL FLOWS ARE NOT PERMITTED.')"},
    {&msg::FinHeightsDifferInUse,
     "(/' WARNING 23: FIN NUMBER',I4,' AND',I4,' HAVE DIFFERENT',' HEIGHTS,'/"
     "'             BUT ARE BOTH USED FOR STREAM',F4.0)"},
    {&msg::FinHeightsDifferInUse,
     "(/' WARNING 23: STREAMS',I3,' AND',I3,' HAVE DIFFERENT',' FIN HEIGHTS,'/"
     "'             BUT BOTH OCCUR IN LAYER ',A)"},
    {&msg::CrossflowStreamsIllegal,
     "(/' ERROR 24 : ILLEGAL COMBINATION OF CROSSFLOW STREAMS'/'            IN PASS ',I2)"},
    {&msg::FinBlockCountDiffers,
     "(/' WARNING 24: THERE ARE',I3,' FIN DATA BLOCKS IN THE',' INPUT,'/"
     "'             WHILE FIN NUMBERS UP TO',I3,' ARE REFERENCED.')"},
    {&msg::CrossflowThermosiphonPasses,
     "(/' ERROR 25 : THE EXCHANGER HAS',I2,' PASSES.  FOR A',' CROSSFLOW THERMOSYPHON'/"
     "'            ONLY SINGLE PASS EXCHANGERS ARE ALLOWED.')"},
    {&msg::ThermosiphonFlowDirection,
     "(/' ERROR 26 : STREAM',I2,' HAS AN ILLEGAL FLOW DIRECTION',' (135.1=',I2,'). T-SYPHONS'/"
     "'            MUST HAVE THE BOILING STREAM IN UPFLOW','(=-1), OTHERS IN X-FLOW(=2,-2)')"},
    {&msg::CalculationStepsChanged,
     "(/' WARNING 26: NUMBER OF CALCULATION STEPS CHANGED FROM',I4,' TO',I4/"
     "'             TO FIT ARRAY SIZES WITHIN THE PROGRAM')"},
    {&msg::RedistributionPointUnlocated,
     "(/' ERROR 27 : STREAM',I2,': NO 2ND MAIN FIN LENGTH INPUT',' TO IDENTIFY LOCATION OF'/"
     "'            REDISTRIBUTION OR DRAW-OFF POINT.')"},
    {&msg::RedistributorGeometryInconsistent,
     "(/' WARNING 27: REDISTRIBUTOR GEOMETRY FOR STREAM',I3,' IMPLIES',F5.3,"
     "' OF FLOW DRAWN OFF.'/'             THIS IS INCONSISTENT WITH ',A)"},
    {&msg::DistributorNotRecognised, "(/' ERROR 28 : STREAM',I2,': ',A,' DISTRIBUTOR ',A,' NOT RECOGNISED.'/)"},
    {&msg::LengthInputDiffers,
     "(/' WARNING 28: THE ',A,' YOU INPUT DIFFERS FROM THE',' CALCULATED'/"
     "'             VALUE (',F7.0,' MM /',F7.1,' IN).',' YOUR INPUT WAS USED.')"},
    {&msg::StreamOutsideEffectiveLength,
     "(/' WARNING 29: STREAM',I3,' HAS BEEN REMOVED FROM THE',' CALCULATION, SINCE ITS'/"
     "'             MAIN FINNING IS OUTSIDE THE EFFECTIVE',' LENGTH FOR HEAT TRANSFER')"},
    {&msg::TooManyLayers, "(/' ERROR 30 : MORE THAN ',I3,' LAYERS SPECIFIED.')"},
    {&msg::NoLayerPattern, "(/' ERROR 31 : NO LAYER PATTERN SPECIFIED ON LINE 110.')"},
    {&msg::NoLayerPattern, "('            THE DATA ON LAYERS PER STREAM (ITEMS 132.2)',' IS INADEQUATE')"},
    {&msg::NoLayerPattern, "('            THIS MUST BE INPUT FOR TAVU.')"},
    {&msg::UnusualLayerPattern, "(/' WARNING 31: UNUSUAL FEATURE IN LAYER PATTERN:')"},
    {&msg::UnusualLayerPattern,
     "('             TRIPLE BANKING AROUND STREAM',I3,' IN LAYER',I4,' (AND MAYBE OTHERS)')"},
    {&msg::UnusualLayerPattern, "('             HOT STREAM',I3,' AND COLD STREAM',I3,' IN SAME LAYERS')"},
    {&msg::LayerPartnerNotInPattern,
     "(/' ERROR 32 : STREAM',I3,' IS IN SAME LAYER AS STREAM ',I2,',BUT STREAM ',I2/"
     "'            IS NOT IN LAYER PATTERN.')"},
    {&msg::DoubleBankingDiffers,
     "(/' WARNING 32: STREAM',I2,': CALCULATED DOUBLE BANKING ',F5.3,' DIFFERS FROM INPUT VALUE.')"},
    {&msg::DoubleBankingDiffers, "('             THE INPUT VALUE ( ',F5.3,' ) IS USED.')"},
    {&msg::DoubleBankingDiffers, "('             INPUT VALUE IS NOT NEEDED FOR LAYER CALCS.')"},
    {&msg::LayerStreamWithoutData,
     "(/' ERROR 33 : STREAM',I3,' IS IN LAYER TYPE (OR PATTERN)'/"
     "'            BUT NO INPUT DATA ARE GIVEN FOR IT.')"},
    {&msg::DoubleBankingInconsistent,
     "(/' WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.',I4,' HOT LAYERS,',I4,' COLD.')"},
    {&msg::DoubleBankingInconsistent, "('             0.000 EXPECTED FOR COLD STREAM(S).')"},
    {&msg::DoubleBankingInconsistent, "('             0.000 EXPECTED FOR HOT STREAM(S).')"},
    {&msg::DoubleBankingInconsistent, "('             CHECK HOT STREAM VALUES CAREFULLY.')"},
    {&msg::DoubleBankingInconsistent, "('             CHECK COLD STREAM VALUES CAREFULLY.')"},
    {&msg::DoubleBankingInconsistent,
     "('             LAYERS DIFFERENCE BY MORE THAN A FACTOR OF',' 2 IS NON-STANDARD')"},
    {&msg::DoubleBankingInconsistent, "('             SET TO ',F5.3,' FOR ALL HOT STREAM(S).')"},
    {&msg::DoubleBankingInconsistent, "('             SET TO ',F5.3,' FOR ALL COLD STREAM(S).')"},
    {&msg::StreamWithoutMainLayers,
     "(/' ERROR 34 : STREAM(/SUBSTREAM)',I2,' HAS NO MAIN ','LAYERS IN LAYER PATTERN'/"
     "'           (NOR IS IT SPECIFIED AS HIDDEN BY ANOTHER',' STREAM).')"},
    {&msg::LayerStreamsOverlap,
     "(/' ERROR 35 : STREAMS ',I2,' AND ',I2,' ARE IN THE ','SAME LAYER (',A,') AND OVERLAP.')"},
    {&msg::SubstreamRepeated,
     "(/' ERROR 36 : SUBSTREAM ',I2,' OF STREAM ',I2,',HAS BEEN ','SPECIFIED'/"
     "'            PREVIOUSLY.')"},
    {&msg::SubstreamNumberOutOfRange,
     "(/' ERROR 37 : SUBSTREAM ',I2,' OF STREAM ',I2,': SUBSTREAM NUMBER'/"
     "'            MUST BE ABOVE',F4.0,' STREAM NUMBER BELOW',F4.0)"},
    {&msg::CrossflowPassEmpty,
     "(/' ERROR 38 : ',I2,' CROSSFLOW PASSES HAVE BEEN SPECIFIED'/"
     "'            BUT THERE IS NO STREAM PRESENT IN PASS ',I2)"},
    {&msg::TooManyFinTypes, "(/' ERROR 40 : MORE THAN ',I3,' FIN TYPES SPECIFIED.')"},
    {&msg::NoFinDataBank, "(/' ERROR 41 : NO FIN DATA BANK SUPPLIED.')"},
    {&msg::MainLayerCountReset,
     "(/' WARNING 41: NUMBER OF MAIN LAYERS FOR STREAM',I3,' RESET FROM',I4,' TO',I4/"
     "'             TO BE CONSISTENT WITH LAYER PATTERN AND',' LAYER TYPES')"},
    {&msg::FinNotInUserBank, "(/' ERROR 42 : NO DATA FOR FIN NUMBER ',I4,' IN USER DATA',' BANK.')"},
    {&msg::RedistributionLayerCountReset,
     "(/' WARNING 42: NUMBER OF REDIST.LAYERS FOR STREAM',I3,' RESET FROM',I4,' TO',I4/"
     "'             TO BE CONSISTENT WITH LAYER PATTERN AND',' LAYER TYPES')"},
    {&msg::NoFinDataBlock, "(/' ERROR 43 : NO FINS DATA BLOCK FOR FIN NUMBER',I4,' HAS BEEN INPUT.')"},
    {&msg::DrawOffNotInLayerTypes, "(/' WARNING 43: DRAW-OFF FRACTION OF STREAM',I3,' INPUT')"},
    {&msg::DrawOffNotInLayerTypes, "('             BUT NOT SHOWN IN LAYER TYPE DEFINITION')"},
    {&msg::DrawOffNotInLayerTypes, "('             BUT LAYER TYPES SHOW RE-DISTRIBUTION NOT',' DRAW-OFF')"},
    {&msg::FinWithoutFlowArea,
     "(/' ERROR 44 : FIN',I3,': PRODUCT OF THICKNESS AND',' FREQUENCY TOO HIGH - NO FLOW AREA.')"},
    {&msg::SameLayerInconsistent,
     "(/' WARNING 44: STREAM',I3,' SPECIFIED TO BE IN SAME LAYER',' AS STREAM',I3/"
     "'             THIS IS NOT CONSISTENT WITH DEFINITIONS OF',' LAYER TYPES')"},
    {&msg::RedistributionDistanceReset,
     "(/' WARNING 45: DISTANCE TO REDISTRIBUTION POINT FOR',' STREAM',I3/"
     "'             RESET TO',F5.2,'m /',F6.1,'in, TO MATCH CHANGE IN MAIN FIN TYPE')"},
    {&msg::LayerTypeUnused, "(/' WARNING 46: LAYER TYPE  ',A,'  DEFINED BUT NOT USED IN LAYER PATTERN')"},
    {&msg::LayerTypeUnused, "('             ALL LAYER TYPE INPUT DATA IGNORED')"},
    {&msg::LayerTypeUnused, "('  ')"},
    {&msg::StreamTwiceInLayerType,
     "(/' WARNING 47: STREAM',I3,' APPEARS TWICE IN THE',' DEFINITION OF LAYER ',A/"
     "'             BUT NO REDISTRIBUTION OR PARTIAL DRAW-OFF',' IS INDICATED')"},
    {&msg::RedistributionIgnored,
     "(/' WARNING 48: SUBSTREAMS OR FLOW DISTRIBUTION CANNOT BE',' SPECIFIED ALONG WITH WITH'/"
     "'             REDISTRIBUTION / PARTIAL DRAW-OFF (STR',I2,'). REDIST.INPUT IS IGNORED.')"},
    {&msg::LayerDefinitionsIgnored,
     "(/' WARNING 49: No Layer Pattern was input, so Layer',' Definitions input is ignored.')"},
    {&msg::EnthalpyTransferTooHigh,
     "(/' ERROR 50 : ENTHALPY TRANSFER RATE INPUT (SECTION ',I2,' ) IS GREATER'/"
     "'            THAN THE MAXIMUM POSSIBLE VALUE ( ',F8.3,' KW).')"},
    {&msg::SurfaceTensionDefaulted,
     "(/' WARNING 50: NO SURFACE TENSION INPUT FOR STREAM',I3,' WHICH MAY BE BOILING.'/"
     "'             A DEFAULT OF 10 DYNE/CM IS USED.')"},
    {&msg::LayerTypeNotDefined,
     "(/' ERROR 51 : LAYER TYPE  ',A,'  APPEARS IN LAYER PATTERN'/"
     "'            BUT NO TYPE DEFINITION (LIST OF STREAMS IT',' CONTAINS) IS GIVEN')"},
    {&msg::StreamInNoLayerType, "(/' ERROR 52 : STREAM',I3,'  DOES NOT APPEAR IN ANY',' SPECIFIED LAYER TYPE'/)"},
    {&msg::LayerTypeRepeatsStream,
     "(/' ERROR 53 : LAYER TYPE DEFINITION SHOWS NON-PERMITTED',' REPEAT OF STREAM',I3/)"},
    {&msg::SubstreamRedistributionDiffers,
     "(/' ERROR 54 : LAYER PATTERN SHOWS DIFFERENT',' REDISTRIBUTION FOR STREAM',I2/"
     "'            AND SUBSTREAM',I2)"},
    {&msg::RedistributionDistanceMissing,
     "(/' ERROR 55 : STREAM',I2,' IS REDISTRIBUTED OR DRAWN-OFF,'/"
     "' BUT DISTANCE TO REDISTRIBUTION PT.IS NOT',' SPECIFIED')"},
    {&msg::RedistributionPointOutsideFin,
     "(/' ERROR 56 : DISTANCE TO REDISTRIBUTION POINT FOR STREAM',I3/"
     "'            IS NOT WITHIN REGION OF HEAT TRANFER FIN.')"},
    {&msg::RedistributionLayersUnknown,
     "(/' ERROR 57 : LAYERS IN WHICH STREAM',I3,' IS REDISTRIBUTED CANNOT BE IDENTIFIED')"},
    {&msg::RedistributionLayersUnknown, "('            SINCE LAYER PATTERN IS NOT GIVEN AS LAYER',' TYPES')"},
    {&msg::RedistributionLayersUnknown, "('            LAYER TYPES DO NOT SHOW REDISTRIBUTION')"},
    {&msg::TooManyDesignFins,
     "(/' ERROR 61 : NUMBER OF FIN BLOCKS SPECIFIED IN INPUT,',' PLUS NUMBER OF'/"
     "'            OTHER FINS DEDUCED BY PROGRAM,',' EXCEEDS PERMITTED LIMIT OF',I3)"},
    {&msg::FlowDirectionReset,
     "(/' WARNING 61: SPECIFIED FLOW DIRECTION OF STREAM',I3,'  IS INCOMPATIBLE WITH THAT'/"
     "'             OF OTHER ',A,' STREAMS SUCH AS',I3,' : STREAM',I3,' FLOW DIRECTION RESET.')"},
    {&msg::TooManyDistributors,
     "(/' WARNING 62: TOO MANY DISTRIBUTORS NEEDED AT ',A,':'/"
     "'             THE EXCHANGER DESIGNED CANNOT BE MADE.')"},
    {&msg::DesignNotConverged,
     "(/' WARNING 63: DESIGN NUMBER',I2,' HAS NOT CONVERGED:'/"
     "'             SOME STREAM PRESSURE DROPS ARE TOO HIGH.')"},
    {&msg::DesignSizeLimits,
     "(/' WARNING 64: DESIGN NUMBER',I2,' DOES NOT MEET THE',' MAXIMUM SIZE LIMITS:'/"
     "'             SEE MESSAGES FOR MORE INFORMATION.')"},
    {&msg::TooManyDesignCases,
     "(/' WARNING 65: MORE THAN',I3,'  DESIGN CASES IDENTIFIED:'/'             CALCULATION TERMINATED.')"},
    {&msg::TooManyExchangersInSeries,
     "(/' WARNING 66: MORE THAN',I3,'  EXCHANGERS IN SERIES ARE',' NEEDED:'/'             CALCULATION TERMINATED')"},
    {&msg::HeaderGravityDropTooLarge,
     "(/' WARNING 67: GRAVITATIONAL PRESSURE DROP IN HEADERS',' EXCEEDS 3/4 MAXIMUM PERMITTED'/"
     "'             TOTAL DROP FOR STREAM',I3,' :  CALCULATION TERMINATED')"},
    {&msg::TemperatureRangesOverlap,
     "(/' WARNING 68: TEMPERATURE RANGE OVERLAP OF',F6.2,'K',F6.2,'F BETWEEN STREAMS',I2,' AND',I2/"
     "'             WHICH ARE IN THE SAME LAYERS.',' OVERLAP ABOVE 0.1K IS NOT PERMITTED.'/"
     "'             POSSIBLE DESIGN PROBLEMS WITH OVERLAPS BELOW 0.1K')"},
    {&msg::DesignEndsPassTheLength,
     "(/' WARNING 69: THE TWO ENDS OF A CORE TAKE',F7.0,' MM, NOT LESS THAN THE',' MAXIMUM LENGTH OF',F7.0,' MM:'/"
     "'             NO NUMBER OF EXCHANGERS IN SERIES FITS:',' CALCULATION TERMINATED')"},
    {&msg::EndQualityDiffers,
     "(/' WARNING 10: VALUE OF ',A,' QUALITY FOR STREAM ',I2,' (',F6.3,' )'/"
     "'             DIFFERS FROM CALCULATED VALUE OF ',F6.4)"},
    {&msg::NoEndConditions,
     "(/' ERROR 11 : NEITHER INLET NOR OUTLET CONDITIONS',' SPECIFIED'/'            FOR STREAM',I3)"},
    {&msg::ThxDataInconsistent,
     "(/' WARNING 11: TEMPERATURE-ENTHALPY DATA FOR STREAM ',I2,' MAY BE INADEQUATE.'/"
     "'             INCONSISTENCY OF',F6.1,' K AT ',A,' TEMPERATURE')"},
    {&msg::HeatLoadDataMissing,
     "(/' ERROR 12 : HEAT LOAD DATA NOT AVAILABLE FOR STREAMS',I3,' AND',I3/"
     "'            (AND MAYBE OTHERS): HEAT BALANCE NOT POSSIBLE')"},
    {&msg::HeatLoadSignChanged,
     "(/' WARNING 12: SIGN OF HEAT LOAD FOR STREAM ',I2,' HAS',' BEEN CHANGED'/"
     "'             TO MATCH INLET AND OUTLET TEMPERATURES')"},
    {&msg::HeatLoadsDifferUnacceptably,
     "(/' ERROR 13: HOT AND COLD STREAM HEAT LOADS DIFFER BY',F6.1,' PERCENT:'/"
     "'           THIS IS UNACCEPTABLE.')"},
    {&msg::HeatLoadsDifferLargerUsed,
     "(/' WARNING 13: HOT AND COLD STREAM HEAT LOADS DIFFER BY',F6.1,' PERCENT:'/"
     "'             CALCULATION CONTINUES USING LARGER LOAD')"},
    {&msg::OutletTemperatureOutOfRange,
     "(/' ERROR 14 : INPUT OR CALCULATED OUTLET TEMPERATURE OF',' STREAM',I3/"
     "'            (',F6.1,'K, ',F6.1,'C, ',F6.1,'F) IS BEYOND',' PERMISSIBLE RANGE')"},
    {&msg::TemperatureCross,
     "(/' ERROR 15 : TEMPERATURE CROSS BETWEEN HOT STREAM AT',F8.2,A/"
     "'            AND COLD STREAM AT',F8.2,A,': THIS IS NOT',' PHYSICALLY POSSIBLE')"},
    {&msg::NoFlowRate,
     "(/' ERROR 16 : NO FLOW RATE SPECIFIED FOR STREAM',I3,' :'/"
     "'            INLET AND OUTLET CONDITIONS MUST BOTH BE INPUT.')"},
};

//! Every row of a printed family has at least one layout and an engine row
//! none, and the layouts of one message stand together in the table's order.
consteval bool PrintedTextsFollowTheTable(std::span<const PrintedText> texts) {
    // Index of the first entry not yet claimed by a table row. Everything before it has been
    // matched, in order, to rows already visited. It only moves forward, so the walk reads the
    // list once, and an entry that stands too early or too late is never reached by its own row.
    std::size_t k = 0;
    // The table leads and the list follows: each row takes the entries that stand at k, if they
    // are its own. Swapping the entries of two neighbouring printed messages A and B therefore
    // fails at A, because A finds an entry of B at k and claims nothing. The order of the layouts
    // inside one message is not compared with anything, so exchanging two of them passes here
    // while changing which number finds which wording.
    for (const MessageRow& row : kMessageTable) {
        // Remembers where this row's run would start, so that the test after the loop can tell
        // whether the row claimed anything. For DataBankNotLinked, which has two layouts after 32
        // single-layout messages, first is 32 and k ends at 34; for a row without entries k stays
        // equal to first.
        const std::size_t first = k;
        // The bound is tested before the entry is read, because k reaches texts.size() once the
        // last message has claimed its layouts and any table rows after it still pass through
        // here. Without that order the read would go past the end, which is an error in constant
        // evaluation. The comparison is by address, so this works only while the msg names refer
        // to the very elements of kMessageTable.
        while (k < texts.size() && texts[k].message == &row) {
            // FindPrintedLayout uses an empty view to say that there is no such layout, so a
            // stored empty string could not be told from a missing one and is refused. A layout
            // that prints only blanks is still allowed: layout 2 of LayerTypeUnused is "('  ')",
            // six characters long, and passes.
            if (texts[k].layout.empty()) return false;
            // Claims the entry and looks at the next, so a message may have any number of layouts
            // as long as they stand together. If another message's entry is put in the middle of a
            // run, the loop stops there, and the rest of the run is left for later rows, none of
            // which can claim it.
            ++k;
        }
        // Both sides are truth values: whether the row is an engine row, and whether it claimed
        // nothing. They must agree. An engine row with no entry gives true and true and passes; a
        // printed row with two entries gives false and false and passes. A printed row with no
        // entry gives false and true, and an engine row with an entry gives true and false, so
        // both of those fail. Any family other than kFamilyEngine counts as printed here, so a new
        // family added to the table needs layouts in this list or a change to this test.
        if ((row.family == kFamilyEngine) != (k == first)) return false;
    }
    // Catches entries that no row claimed. The test inside the loop cannot see all of these: if an
    // extra entry for StreamLineNotRecognised were added after the one for NoFlowRate, every row
    // would still pass, but k would stop one short of the size. The same happens to a trailing
    // entry whose pointer is not to an element of the table.
    return k == texts.size();
}

// Runs the check in each source file that includes this header, at no cost to the running program.
// The message table and this list have to be changed together: adding a printed row there without
// a layout here, moving a row in only one of them, or turning a printed row into an engine row
// while its entries remain all stop the build. The lookups below rely on it, since it guarantees
// that layout 0 exists for each printed row and that no entry is empty.
static_assert(PrintedTextsFollowTheTable(kPrintedTexts),
              "one or more layouts for each printed message, none for a logged one, in the table's order");

//! Layout `k` (0 the first) of `message`; empty when it has no such layout.
constexpr std::string_view FindPrintedLayout(const MessageRow& message, Int k = 0) {
    // A plain scan from the start, so the cost grows with the length of the list and not with the
    // number of layouts of the message. It needs no index beside the array that would have to be
    // kept in step with it. Entries of one message are met in list order, and that is what gives
    // them their numbers: inserting a layout in the middle of a run raises the number of each one
    // after it, and callers that use those numbers must be changed too.
    for (const PrintedText& text : kPrintedTexts) {
        // Compares addresses, so the caller must pass the table's own row by reference, through
        // its msg name or as an element of kMessageTable. A copied MessageRow, even with equal
        // fields, skips every entry and ends in the empty result.
        if (text.message != &message) continue;
        // The test comes before the countdown, so that 0 means the first match. With k = 2 for
        // NotConvergedAtLevel, the first matching entry lowers k to 1, the second lowers it to 0,
        // and the third is returned: the STEPS line that ends in LONG. COND. CALC. The default of
        // 0 therefore gives the layout that opens the message.
        if (k == 0) return text.layout;
        // Counts only entries of this message, since others were skipped above. The parameter is a
        // copy, so the caller's number is untouched. A number below zero moves further from 0 with
        // each match and so finds nothing, the same result as a number that is too large.
        --k;
    }
    // Reached when the message ran out of layouts before k reached its entry, and for each engine
    // row, which has no entries at all. HeatTransferNotConverged has layouts 0 and 1, so asking
    // for 2 uses up both matches and arrives here. The returned view has size 0 and a null data
    // pointer, so a caller whose number is computed while running has to test empty() before
    // passing the characters on.
    return {};
}

//! Layout `k` of `message`, for a printer that names its message and layout in
//! code: a layout the table lacks fails the build.
consteval std::string_view PrintedWording(const MessageRow& message, Int k = 0) {
    // Uses the same scan as the running program, so both lookups number the layouts alike. As this
    // function is consteval, the scan happens during the build and leaves only the finished view,
    // but the message and the number must both be constants at the call. A number that depends on
    // run-time values has to go through FindPrintedLayout instead.
    const std::string_view layout = FindPrintedLayout(message, k);
    // The throw is never carried out in a running program. Reaching it makes the call something
    // other than a constant expression, which a consteval function may not be, so the compiler
    // rejects the calling line. PrintedWording(msg::HeatTransferNotConverged, 1) compiles and 2
    // does not. Only missing numbers are caught: if layout 1 of DoubleBankingDiffers were removed,
    // a caller asking for 2 would stop building, but one asking for 1 would still build and get
    // the wording that used to be number 2.
    if (layout.empty()) throw "the message has no printed layout of this number";
    // Here the view is known to be non-empty, so callers need no test of their own. It points into
    // a string literal with static storage, which is what allows it to leave constant evaluation
    // and be kept for as long as the program runs.
    return layout;
}

}  // namespace pf
