#pragma once
// The two doors every ZAK40 caller goes through: the interface itself and the
// print of a failed point. The production access forwards to
// CallZak40Interface and PrintZak40Diagnostics; a test puts its own answers
// behind them (the table builder, the data-set path and the pure-component
// state all take one).

#include "properties/PropertyPackageMessages.hpp"
#include "properties/components/Zak40Interface.hpp"
#include "services/messages/MessageTable.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! What one ZAK40 request delivers. A request that writes nothing leaves the
//! blocks not given, never a value of an earlier request.
struct Zak40Answer {
    Zak40ComponentNames names{};
    Zak40ConstantBlock constants{FillWith, NotGivenReal};
    Zak40PhaseBlock liquid{FillWith, NotGivenReal};
    Zak40PhaseBlock vapour{FillWith, NotGivenReal};
    Zak40DiagnosticBlock diagnostics1{};
    Zak40DiagnosticBlock diagnostics2{};
};

using Zak40Codes = IntArray1<kZak40MaxComponents>;
using Zak40Fractions = RealArray1<kZak40MaxComponents>;

class Zak40Access {
public:
    virtual ~Zak40Access() = default;
    //! Request `request` for the one component `databankCode` at temperature_K.
    virtual void Request(Int request, Real temperature_K, Int databankCode, Zak40Answer& answer, Int& status);
    //! Request `request` at temperature_K and pressure_Pa for components 1 to
    //! componentCount with databank `codes` and mole fractions `composition`.
    virtual void RequestState(Int request, Real temperature_K, Real pressure_Pa, Int componentCount,
                              const Zak40Codes& codes, const Zak40Fractions& composition, Zak40Answer& answer,
                              Int& status);
    virtual void PrintDiagnostics(PropertyPrintContext& context, Int kind, Real temperature_K,
                                  const Zak40DiagnosticBlock& diagnostics1, const Zak40DiagnosticBlock& diagnostics2,
                                  Int status);
};

//! The property messages that report failed ZAK40 points of one kind of data:
//! the error and the warning.
struct Zak40FailureMessages {
    const MessageRow& error;
    const MessageRow& warning;
};
//! P34 of a component's tables, P35 of a stream data set's curve.
inline constexpr Zak40FailureMessages kZak40ComponentDataFailures{msg::ComponentDataErrors,
                                                                  msg::ComponentDataExtrapolated};
inline constexpr Zak40FailureMessages kZak40PropertyFailures{msg::StreamPropertyErrors, msg::StreamPropertyWarnings};

//! Reports a failed ZAK40 point of `kind` (the print modes of
//! PrintZak40Diagnostics) at temperature_K whose status is of class
//! `statusClass` (nothing for a success): the message of `messages` of that
//! class with `subject` and `set` when the class differs from `lastClass` or
//! the context's page is full; the diagnostics line; message 833 with the
//! logged words of `words`, an error or a warning by the class. `lastClass`
//! becomes the class.
void ReportZak40PointFailure(PropertyPrintContext& context, Zak40Access& access, const Zak40FailureMessages& messages,
                             Int subject, Int set, Int kind, Real temperature_K, const Zak40Answer& answer,
                             const Zak40DiagnosticBlock& words, Int statusClass, Int status, Int& lastClass,
                             RunStatus& runStatus);

}  // namespace pf
