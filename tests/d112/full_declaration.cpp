#include "full_declaration.h"

namespace brv::test {
namespace {

struct Filler {
    template <TableRow R>
    void fill(R& row)
    {
        for (const Field& field : R::table().fields)
            field.set(&row, field.kind == Kind::Date ? Value(Date(2010, 2, 3)) : Value(++last));
    }

    template <TableRow R>
    void fill(std::optional<R>& row)
    {
        fill(row.emplace());
    }

    template <TableRow R>
    void fill(std::vector<R>& rows)
    {
        fill(rows.emplace_back());
    }

    void operator()(auto&... sections) { (fill(sections), ...); }

    int last = 1000;
};

} // namespace

d112::Declaration fullDeclaration(Month month)
{
    Filler fill;
    d112::Declaration d;
    d.month = month;
    fill(d.declunic, d.angajator, d.a, d.b, d.c1, d.c2, d.c3, d.c4, d.c5, d.c5, d.c6, d.c7, d.d, d.e1, d.e4,
         d.f1, d.f2, d.g);
    d.declunic.an_r = month.year;
    d.declunic.luna_r = month.month;

    d112::Insured& p = d.insured.emplace_back();
    fill(p.asigurat, p.coasigurati, p.a, p.a1, p.b1, p.b1, p.b11, p.b2, p.b3, p.b4, p.b41, p.c, p.d, p.e1,
         p.e2, p.e3);
    p.b1[0].idb = 1;
    p.b1[1].idb = p.b11->idb = 2;
    return d;
}

} // namespace brv::test
