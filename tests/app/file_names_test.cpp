#include "d112/filing/file_names.h"
#include "frame/companies.h"
#include "frame/export_files.h"
#include "personnel/staff_lists.h"
#include "reports/banks/bank_run.h"
#include "reports/lists/list_rows.h"
#include "support/company.h"

#include <set>

namespace brv::test {
namespace {

// An accountant keeps two companies: every file that the program names by itself names the company
// and the month, so that neither another company's file nor another month's takes its place.
struct FileNames : Company {
    /// Where each writer puts the current company's file of the month, by default.
    std::vector<Path> defaultFiles(Month month)
    {
        std::vector<Path> files;
        user.printouts.clear();
        // The slips of a month chosen in the lists dialog, and a list of the working month.
        listeaza(office, user, reportFor(office, "flut", month));
        office.enterMonth(month);
        listeaza(office, user, lsemn(office));
        for (const auto& printout : user.printouts)
            files.push_back(Path(office.dirdisc) / (printout.savedAs + ".pdf"));
        files.push_back(exportedFile(office, "costuri", month, ".html"));
        files.push_back(d112::genfis(office, month) + ".xml");
        for (int bank = int(Bank::RaiffeisenHuedin); bank <= int(Bank::Ing); ++bank)
            if (Bank(bank) != Bank::Brd)
                for (const PaymentKind kind : {PaymentKind::Advance, PaymentKind::RestToPay})
                    files.push_back(bankFile(office, {.bank = Bank(bank), .kind = kind, .month = month}));
        return files;
    }
};

TEST_F(FileNames, TwoCompaniesMonthsNeverMeetInOneName)
{
    std::set<Path> seen;
    std::size_t written = 0;
    const Soc first = office.company(), second = addCompany(office, "beta srl");
    for (const Soc& company : {first, second}) {
        office.schimbaDir(company);
        if (company.cod == second.cod) {
            Transaction tx(db());
            tx.set<Firma>({{"codfisc", "18547290"}});
            tx.commit();
        }
        for (const Month month : {Month{2025, 3}, Month{2025, 4}})
            for (const Path& file : defaultFiles(month)) {
                ++written;
                EXPECT_TRUE(seen.insert(file).second) << file;
                EXPECT_TRUE(has(file.filename().string(), trim(company.denumire))) << file;
                EXPECT_TRUE(has(file.filename().string(), cat(month.year, "_", zeroFata(month.month, 2))) ||
                            has(file.filename().string(), cat(month.year, zeroFata(month.month, 2))))
                    << file;
                // The program's own folder holds the program, not the companies' declarations.
                EXPECT_NE(file.parent_path(), office.folder) << file;
            }
    }
    EXPECT_EQ(seen.size(), written);
    EXPECT_EQ(user.printouts.back().savedAs, "lsemn_BETASRL_202504");
}

} // namespace
} // namespace brv::test
