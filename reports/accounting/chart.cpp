#include "reports/accounting/chart.h"

#include "platform/formats/dbase.h"

#include <algorithm>

namespace brv::accounting {
namespace {

std::vector<Conturi> outsideAccounts(const Path& folder)
{
    const auto file = readDbase(folder / (isFile(folder / "cont.dbf") ? "cont.dbf" : "CONT.DBF"));
    const auto symbol = file ? file->find("si") : std::nullopt;
    const auto name = file ? file->find("den") : std::nullopt;
    if (!symbol || !name)
        throw Refusal("Directorul de contabilitate nu e bine setat!");

    std::vector<Conturi> accounts;
    for (const auto& row : file->rows)
        accounts.push_back({row[*symbol].text(), row[*name].text()});
    std::ranges::stable_sort(accounts, {}, &Conturi::si);
    return accounts;
}

} // namespace

Chart::Chart(Database& db, int year, const ChartChoice& choice)
    : db(db), book(bookOf<Conturi>(year)), outside(choice.outside)
{
    if (outside)
        listed = outsideAccounts(folderSetting(choice.folder));
    else
        read();
}

void Chart::read()
{
    listed = book.select(db, orderBy("si"));
}

void Chart::save(const Conturi& account)
{
    try {
        book.save(db, account);
    } catch (const DuplicateKey&) {
        throw Refusal("Acest cont exista deja !");
    }
    read();
}

void Chart::remove(const Conturi& account)
{
    Transaction tx(db);
    tx.remove(book.table, where("rowid = ?", account.rowid));
    tx.commit();
    read();
}

} // namespace brv::accounting
