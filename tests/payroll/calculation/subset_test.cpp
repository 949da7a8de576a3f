#include "calculating.h"

#include "d112/calc_d112.h"
#include "tables/catalogue.h"
#include "tables/locm.h"

namespace brv::test {
namespace {

/// The tables that a calculation rewrites: the contracts, the archive and the D112.
constexpr const char* rewritten[] = {
    "sal",         "arhiva1",     "declunic",    "angajator",   "angajatora",  "angajatorb",  "angajatorc1",
    "angajatorc2", "angajatorc3", "angajatorc4", "angajatorc5", "angajatorc6", "angajatorc7", "angajatord",
    "angajatore1", "angajatorf1", "angajatorf2", "angajatorg",  "asigurat",    "coasigurati", "asigurata",
    "asigurata1",  "asiguratb1",  "asiguratb11", "asiguratb2",  "asiguratb3",  "asiguratb4",  "asiguratb41",
    "asiguratc",   "asiguratd",   "asigurate1",  "asigurate2",  "asigurate3",  "x2019",
};

struct CalculatingSubsets : Calculating {
    CalculatingSubsets()
    {
        declare = [](Transaction& tx, const Office& office, Pass pass, const std::set<int>& walked) {
            return calcD112(tx, office, office.month, pass, walked);
        };
        Locm site = db().first<Locm>().value();
        site.rowid = 0;
        site.locm = 2;
        site.denloc = "SANTIER";
        store(site);
    }

    /// Every row of every table that the run rewrites, the archive in the order of the codes.
    std::map<std::string, std::vector<Record>> everything() const
    {
        std::map<std::string, std::vector<Record>> rows;
        for (const char* name : rewritten) {
            const Table* table = findTable(name);
            EXPECT_TRUE(table) << name;
            if (table)
                rows.emplace(name,
                             db().select(*table, table->find("coda") ? Query().withDeleted().orderBy("coda")
                                                                     : Query()));
        }
        return rows;
    }

    /// The differences between two states, table by table.
    static Texts differences(const std::map<std::string, std::vector<Record>>& want,
                             const std::map<std::string, std::vector<Record>>& got)
    {
        Texts found;
        for (const auto& [name, rows] : want) {
            const std::vector<Record>& other = got.at(name);
            if (rows.size() != other.size()) {
                found.push_back(cat(name, ": ", rows.size(), " rows, then ", other.size()));
                continue;
            }
            for (std::size_t i = 0; i < rows.size(); ++i)
                for (const Field& field : rows[i].table().fields)
                    if (rows[i].get(field.name) != other[i].get(field.name))
                        found.push_back(cat(name, " row ", i + 1, " ", field.name, ": ",
                                            rows[i].get(field.name).text(), ", then ",
                                            other[i].get(field.name).text()));
        }
        return found;
    }
};

// Each person's contracts are spread over both workplaces, and the later ones by code are calculated
// first in the second workplace, so that whoever is calculated alone finds the others archived.
TEST_F(CalculatingSubsets, CalculatingAnyOfTheContractsLeavesEveryFigureAsCalculatingThemAll)
{
    const struct {
        Month month;
        Date hired;
    } months[] = {
        // Before the exemptions a person's contributions are still rounded once.
        {{2016, 3}, {}},
        // The threshold shares out a person's exempt wages from 2019-07 to the end of the exemptions.
        {{2019, 6}, {}},
        {{2019, 7}, {}},
        // From 2024 the threshold of a contract hired in the month is in proportion to its days.
        {{2024, 12}, Date(2024, 12, 16)},
        {{2025, 1}, Date(2025, 1, 16)},
    };
    for (const auto& m : months) {
        SCOPED_TRACE(m.month);
        workIn(m.month);
        Firma firma = office.firma();
        firma.bifa_cam = 1;
        firma.bifa_agcon = 1;
        firma.caenc = "4120";
        store(firma);

        // A builder above the threshold with two exempted contracts, the second taking what is left.
        const Sal builder = hire(25000, exempted);
        hire(8000, [&](Sal& row) { exempted(row), row.cnp = builder.cnp, row.cm = "CF", row.locm = 2; });
        // An exempted base function beside an ordinary second function, and an exempted one hired late.
        const Sal mixed = hire(6000, [](Sal& row) { exempted(row), row.locm = 2; });
        hire(3000, [&](Sal& row) { row.cnp = mixed.cnp, row.cm = "CF"; });
        hire(9000, [&](Sal& row) {
            exempted(row), row.cnp = mixed.cnp, row.cm = "CF";
            if (!m.hired.empty())
                row.data_ang = m.hired;
        });
        // An ordinary person whose contributions are rounded once, the leu on the second function.
        const Sal ordinary = hire(3889);
        hire(2221, [&](Sal& row) { row.cnp = ordinary.cnp, row.cm = "CF", row.locm = 2; });
        // Two part-time contracts under the minimum wage together, topped up once at the base function.
        const auto halfTime = [](Sal& row) { row.norma = false, row.tcimp1 = 4; };
        const Sal partTime = hire(900, [&](Sal& row) { halfTime(row), row.locm = 2; });
        hire(700, [&](Sal& row) { halfTime(row), row.cnp = partTime.cnp, row.cm = "CF"; });

        calculate();
        const auto whole = everything();
        const std::vector<Sal> contracts = db().select<Sal>();
        for (const Sal& one : contracts) {
            calculate({Selection::Contract, one.coda});
            EXPECT_EQ(differences(whole, everything()), Texts()) << "contract " << one.coda;
        }
        for (const int workplace : {2, 1}) {
            calculate({Selection::Workplace, workplace});
            EXPECT_EQ(differences(whole, everything()), Texts()) << "workplace " << workplace;
        }
        calculate();
        EXPECT_EQ(differences(whole, everything()), Texts()) << "everybody again";

        Transaction tx(db());
        tx.erase<Sal>({});
        tx.erase<Arhiva1>({});
        tx.commit();
    }
}

} // namespace
} // namespace brv::test
