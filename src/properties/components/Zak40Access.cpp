// The production ZAK40 access: each request goes to CallZak40Interface with
// the option every caller passes, each failed point to PrintZak40Diagnostics.
#include "properties/components/Zak40Access.hpp"

#include "properties/components/Zak40Diagnostics.hpp"
#include "services/messages/RecordMessage.hpp"

namespace pf {

// Poses a pure component as a one-component mixture: the code and a mole fraction of 1 go in
// position 1 and the pressure is 0. It runs through the virtual RequestState, so an override of
// that method serves these requests too.
void Zak40Access::Request(Int request, Real temperature_K, Int databankCode, Zak40Answer& answer, Int& status) {
    Zak40Codes codes{};
    codes(1) = databankCode;
    Zak40Fractions fractions{FillWith, 0.0};
    fractions(1) = 1.0;
    constexpr Int kOneComponent = 1;
    RequestState(request, temperature_K, 0.0, kOneComponent, codes, fractions, answer, status);
}

void Zak40Access::RequestState(Int request, Real temperature_K, Real pressure_Pa, Int componentCount,
                               const Zak40Codes& codes, const Zak40Fractions& composition, Zak40Answer& answer,
                               Int& status) {
    // The interface takes these arguments too, but their contents are dropped on return; the
    // caller sees only what lands in answer and status.
    Real word = 0.0;
    RealArray1<kZak40MaxComponents> array20{FillWith, 0.0};
    Zak40PhaseBlock block1{FillWith, 0.0}, block2{FillWith, 0.0}, block3{FillWith, 0.0}, block4{FillWith, 0.0};
    CallZak40Interface(request, kZak40Option, temperature_K, pressure_Pa, componentCount, codes, composition, word,
                       answer.names, array20, answer.constants, answer.liquid, answer.vapour, block1, block2, block3,
                       block4, answer.diagnostics1, answer.diagnostics2, status);
}

void Zak40Access::PrintDiagnostics(PropertyPrintContext& context, Int kind, Real temperature_K,
                                   const Zak40DiagnosticBlock& diagnostics1, const Zak40DiagnosticBlock& diagnostics2,
                                   Int status) {
    PrintZak40Diagnostics(context, kind, temperature_K, diagnostics1, diagnostics2, status);
}

// lastClass belongs to the caller and carries over from point to point, which keeps the headline
// message from repeating. Starting from no class, the points warning, warning, error on a page
// with room give two headlines but three diagnostics prints and three records of message 833. A
// success in between leaves lastClass alone, so warning, success, warning has one headline.
void ReportZak40PointFailure(PropertyPrintContext& context, Zak40Access& access, const Zak40FailureMessages& messages,
                             Int subject, Int set, Int kind, Real temperature_K, const Zak40Answer& answer,
                             const Zak40DiagnosticBlock& words, Int statusClass, Int status, Int& lastClass,
                             RunStatus& runStatus) {
    static_assert(kZak40ErrorClass == kSeverityError && kZak40WarningClass == kSeverityWarning,
                  "a status class is the severity of the message that reports it");
    if (statusClass == kZak40SuccessClass) return;
    // A full page repeats the headline even for an unchanged class.
    const bool pageFull = context(kContextLineCount) >= context(kContextLinesPerPage);
    if (statusClass != lastClass || pageFull) {
        const MessageRow& message = statusClass == kZak40ErrorClass ? messages.error : messages.warning;
        WritePropertyPackageMessage(context, message, subject, 0.0, "ZAK40", {&set, 1}, {}, runStatus);
    }
    lastClass = statusClass;
    access.PrintDiagnostics(context, kind, temperature_K, answer.diagnostics1, answer.diagnostics2, status);
    // Message 833 counts as an error, or as a warning for a point beyond the data.
    MessageRow row = msg::ComponentDataNotEvaluated;
    // row is a copy, so the severity set here does not change the shared message row.
    row.severity = statusClass == kZak40ErrorClass ? kSeverityError : kSeverityWarning;
    // words is passed apart from answer because the block differs by request: the table builder
    // logs diagnostics1 for saturation points and diagnostics2 for ideal-gas points.
    RecordMessage(row, runStatus, kind, words(kZak40LoggedDiagnosticWords[0]), words(kZak40LoggedDiagnosticWords[1]),
                  words(kZak40LoggedDiagnosticWords[2]), temperature_K, 0.0, 0.0, 0.0);
}

}  // namespace pf
