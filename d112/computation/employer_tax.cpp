#include "d112/computation/arithmetic.h"
#include "d112/computation/employer_sections.h"

namespace brv::d112 {
namespace {

/// Whether the branch pays its employees' tax itself in that month; else the head office does.
bool paysOwnTax(const Filiale& branch, const Declaration& declaration)
{
    const bool open = branch.valabil.empty() || branch.valabil > declaration.month.first();
    return open && branch.codfisc > 0 && branch.codfisc != declaration.angajator.cif;
}

struct Withheld {
    Number onWages, onIndemnities;
};

/// By fiscal code, for the establishments that have employees.
std::map<Number, Withheld> taxWithheld(const Declaration& declaration, const MonthData& data)
{
    std::map<int, Number> fiscalCodeOfWorkplace;
    for (const auto& [workplace, code] : data.branchOfWorkplace) {
        const auto branch = std::ranges::find(data.branches, code, &Filiale::cod);
        if (branch != data.branches.end() && paysOwnTax(*branch, declaration))
            fiscalCodeOfWorkplace[workplace] = branch->codfisc;
    }

    std::map<Number, Withheld> taxes;
    for (const Contract& row : data.contracts()) {
        if (row.cm == "PS" && !row.isEmployment())
            continue;
        const auto branch = fiscalCodeOfWorkplace.find(row.locm);
        Withheld& tax =
            taxes[branch == fiscalCodeOfWorkplace.end() ? Number(declaration.angajator.cif) : branch->second];
        tax.onWages += row.impozit;
        if (row.som32)
            tax.onIndemnities += taxOnIndemnity(row.som32);
    }
    return taxes;
}

/// The tax office takes each fiscal code once, however many branches share it.
AngajatorF2& rowOf(std::vector<AngajatorF2>& rows, const Filiale& branch)
{
    const auto found =
        std::ranges::find_if(rows, [&](const AngajatorF2& row) { return row.f2_cif == branch.codfisc; });
    if (found != rows.end())
        return *found;
    rows.push_back({.f2_cif = branch.codfisc, .f2_id = static_cast<int>(rows.size()) + 1});
    return rows.back();
}

void addWithheld(Declaration& declaration, const MonthData& data, Errors& errors)
{
    std::map<Number, Withheld> taxes = taxWithheld(declaration, data);
    AngajatorF1& f1 = declaration.f1;
    f1.f1_suma = taxes[declaration.angajator.cif].onWages;
    taxes.erase(declaration.angajator.cif);

    for (const Filiale& branch : data.branches) {
        const auto tax = taxes.find(branch.codfisc);
        if (tax == taxes.end())
            continue;
        if (paysOwnTax(branch, declaration))
            rowOf(declaration.f2, branch).f2_suma = tax->second.onWages + tax->second.onIndemnities;
        else if (tax->second.onWages > 0)
            errors.push_back(cat("Filiala ", branch.nume, ": expirata!"));
    }
    // The head office is given the tax on everybody's indemnities below.
    for (const auto& [code, tax] : taxes)
        f1.f1_suma -= tax.onIndemnities;
}

void addExtraTaxes(Declaration& declaration, const MonthData& data)
{
    for (const Filiale& branch : data.branches)
        (paysOwnTax(branch, declaration) ? rowOf(declaration.f2, branch).f2_suma : declaration.f1.f1_suma) +=
            data.extraTax(branch.cod);
    if (std::ranges::count(data.branches, Impsupl::headOffice, &Filiale::cod) == 0)
        declaration.f1.f1_suma += data.extraTax(Impsupl::headOffice);
}

} // namespace

void addTaxByEstablishment(Declaration& declaration, const MonthData& data, const Exemptions& exemptions,
                           Errors& errors)
{
    addWithheld(declaration, data, errors);
    addExtraTaxes(declaration, data);
    for (AngajatorF2& f2 : declaration.f2)
        f2.f2_deplata = f2.f2_suma;

    AngajatorF1& f1 = declaration.f1;
    f1.f1_deplata = f1.f1_suma;
    f1.f1_suma_scut = exemptions.tax;
    for (const AsiguratB4& b4 : rowsIn(declaration, &Insured::b4)) {
        const Number tax = taxOnIndemnity(b4.b4_17);
        f1.f1_deplata += tax;
        f1.f1_suma_scut += when(b4.scut_2019, tax);
    }
    f1.f1_suma = f1.f1_deplata + f1.f1_suma_scut;
}

} // namespace brv::d112
