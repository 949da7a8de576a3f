#include "d112/declaration.h"

#include <unordered_map>

namespace brv::d112 {
namespace {

// A section is one row, an optional row or a list of rows; these three treat them alike.

template <TableRow R>
std::span<R> rowsOf(R& section)
{
    return {&section, 1};
}

template <TableRow R>
std::span<R> rowsOf(std::optional<R>& section)
{
    return section ? rowsOf(*section) : std::span<R>();
}

template <TableRow R>
std::span<R> rowsOf(std::vector<R>& section)
{
    return section;
}

template <typename Section>
using RowOf = typename decltype(rowsOf(std::declval<Section&>()))::value_type;

template <typename Section>
void add(Section& section, const RowOf<Section>& row)
{
    if constexpr (requires { section.push_back(row); })
        section.push_back(row);
    else
        section = row;
}

template <typename Visit>
void forEachEmployerSection(Declaration& d, Visit visit)
{
    [&](auto&... sections) { (visit(sections), ...); }(d.declunic, d.angajator, d.a, d.b, d.c1, d.c2, d.c3,
                                                       d.c4, d.c5, d.c6, d.c7, d.d, d.e1, d.e4, d.f1, d.f2,
                                                       d.g);
}

template <typename Visit>
void forEachInsuredSection(Visit visit)
{
    using I = Insured;
    [&](auto... members) { (visit(members), ...); }(&I::coasigurati, &I::a, &I::a1, &I::b1, &I::b11, &I::b2,
                                                    &I::b3, &I::b4, &I::b41, &I::c, &I::d, &I::e1, &I::e2,
                                                    &I::e3);
}

} // namespace

Query ofMonth(Month month)
{
    return where("ln = ?", month.ln());
}

bool isComputed(const Reader& db, Month month)
{
    return db.exists<Declunic>(ofMonth(month));
}

Declaration loadEmployerSections(const Reader& db, Month month)
{
    Declaration declaration;
    declaration.month = month;
    forEachEmployerSection(declaration, [&]<typename Section>(Section& section) {
        db.forEach<RowOf<Section>>(ofMonth(month), [&](const auto& row) { add(section, row); });
    });
    return declaration;
}

Declaration loadDeclaration(const Reader& db, Month month)
{
    Declaration declaration = loadEmployerSections(db, month);
    std::vector<Insured>& insured = declaration.insured;
    std::unordered_map<int, std::size_t> placeOf;
    insured.reserve(db.count<Asigurat>(ofMonth(month)));
    db.forEach<Asigurat>(ofMonth(month), [&](const Asigurat& row) {
        placeOf[row.idasig] = insured.size();
        insured.emplace_back().asigurat = row;
    });
    forEachInsuredSection([&]<typename Section>(Section Insured::*section) {
        db.forEach<RowOf<Section>>(ofMonth(month), [&](const auto& row) {
            if (const auto place = placeOf.find(row.id); place != placeOf.end())
                add(insured[place->second].*section, row);
        });
    });
    return declaration;
}

void storeDeclaration(Transaction& tx, Declaration& declaration)
{
    const Query stored = ofMonth(declaration.month);
    const auto insert = [&](auto& row) {
        row.ln = declaration.month.ln();
        row.rowid = tx.insert(row);
    };

    forEachEmployerSection(declaration, [&]<typename Section>(Section& section) {
        tx.erase<RowOf<Section>>(stored);
        for (auto& row : rowsOf(section))
            insert(row);
    });
    tx.erase<Asigurat>(stored);
    for (Insured& person : declaration.insured)
        insert(person.asigurat);
    forEachInsuredSection([&]<typename Section>(Section Insured::*section) {
        tx.erase<RowOf<Section>>(stored);
        for (Insured& person : declaration.insured)
            for (auto& row : rowsOf(person.*section)) {
                row.id = person.asigurat.idasig;
                insert(row);
            }
    });
}

} // namespace brv::d112
