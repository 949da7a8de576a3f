#include "reports/banks/bank_run.h"

#include "frame/export_files.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "reports/banks/bank_formats.h"
#include "reports/lists/list_rows.h"
#include "reports/show_workbook.h"
#include "tables/calendar.h"
#include "tables/periods.h"

namespace brv {
namespace {

constexpr Month firstBrdAgentFile = {2005, 10};

class BankRun {
public:
    BankRun(const Office& office, Dialogue& user, PaymentOrder& order)
        : office(office), user(user), order(order), payments(paymentsOf(office.db(), order)),
          month(monthName(office.db(), order.month.month))
    {
    }

    void pay(const TextEditor& edit)
    {
        if (order.bank != Bank::Brd && !confirmed())
            return;
        write(edit);
        if (!files.empty())
            user.inform(
                cat(files.size() == 1 ? "Fisierul a fost scris in:\n" : "Fisierele au fost scrise in:\n",
                    join(files, "\n")));
    }

private:
    void write(const TextEditor& edit)
    {
        const Date today = Date::today();
        switch (order.bank) {
        case Bank::RaiffeisenHuedin:
            return listAndCopy(raif(payments), "raif.dbf",
                               cat("pl", zeroFata(today.day(), 2), zeroFata(today.month(), 2),
                                   zeroFata(today.year() % 100, 2), ".dbf"));
        case Bank::Brd: return payThroughBrd();
        case Bank::RaiffeisenCluj: return listAndCopy(sursa(order, payments), "sursa.dbf", "sursa.dbf");
        case Bank::Bcr: return copyOut(written(fcard(order, payments, today), "fcard.dbf"), "fcard.dbf");
        case Bank::Romaneasca: return listAndCopy(bancarb(payments), "bancarb.dbf", "banca.dbf");
        case Bank::Transilvania: return payThroughTransilvania();
        case Bank::BancPost:
            return writeText(bancPostText(payments),
                             order.kind == PaymentKind::Advance ? "avansb.txt" : "restplb.txt", edit);
        case Bank::AlphaBank: return writeText(alphaBankText(order, payments), "almalpha.txt");
        case Bank::Romexterra: return show(romexterraSheet(order, payments, month), "romexterra");
        case Bank::TransilvaniaDbf: return listAndCopy(card(payments), "card.dbf", "card.dbf");
        case Bank::Ing: return show(ingSheet(order, payments, month), "ing");
        }
    }

    // Nobody owed is left out of a payment in silence: the user sees whom the file does not pay,
    // and its total beside what is owed, before anything is written.
    bool confirmed() const
    {
        const std::string notice = omissionNotice(order, payments, omissionsOf(office.db(), order));
        return notice.empty() || user.ask(notice, msg::warning + msg::yesNo);
    }

    void show(const Workbook& workbook, const char* subject)
    {
        const ShownFile shown = showWorkbook(office, user, workbook, subject, order.month);
        files.push_back(shown.opened ? shown.file.string()
                                     : cat(shown.file.string(), " (nu l-a deschis niciun program)"));
    }

    Path written(const DbaseTable& table, const char* name)
    {
        const Path file = office.companyFolder() / name;
        writeDbase(file, table);
        files.push_back(file.string());
        return file;
    }

    void copyOut(const Path& file, const std::string& name)
    {
        if (!copyFis(user, file, name, office.dirdisc))
            throw WriteFailure();
        files.push_back((Path(office.dirdisc) / name).string());
    }

    Report list(const char* layout) const
    {
        constexpr const char* purposes[] = {"Avans", "Lichidare", "Premii"};
        Report report = reportFor(office, layout, order.month);
        report.values.set("plata", purposes[int(order.kind) - 1]);
        for (const Payment& payment : payments)
            report.rows.emplace_back()
                .set("nume", payment.name)
                .set("cnp", payment.cnp)
                .set("cont", payment.account)
                .set("suma", payment.amount);
        return report;
    }

    void listAndCopy(const DbaseTable& table, const char* name, const std::string& copyName)
    {
        const Path file = written(table, name);
        listeaza(office, user, list("cardb"));
        if (order.copy)
            copyOut(file, copyName);
    }

    void payThroughTransilvania()
    {
        const DbaseTable table = model(order, payments, month);
        const Path file = written(table, "model.dbf");
        Report report = list("cardtr");
        for (std::size_t row = 0; row < table.rows.size(); ++row)
            for (std::size_t column = 0; column < table.columns.size(); ++column)
                report.rows[row].set(table.columns[column].name, table.rows[row][column]);
        if (order.month == denomination - 1)
            report.values.set("moneda", "lei");
        listeaza(office, user, std::move(report));
        if (order.copy)
            copyOut(file, "model.dbf");
    }

    void writeText(const std::string& bytes, const char* name, const TextEditor& edit = {})
    {
        writeFile(office.folder / name, bytes);
        files.push_back((office.folder / name).string());
        if (edit)
            edit(office.folder / name);
        if (order.copy)
            copyOut(office.folder / name, name);
        order.copy = false;
    }

    void payThroughBrd()
    {
        if (order.month < firstBrdAgentFile)
            throw Refusal("Formatul BRD dinainte de 10/2005 nu este disponibil !");
        std::string typed = trim(order.brdFolder);
        if (typed.size() > 1 && (typed.ends_with('\\') || typed.ends_with('/')))
            typed.pop_back();
        const Path folder = typed;
        if (!isFile(folder / "gcs_brd.exe"))
            throw Refusal("Setati directorul BRD !");
        if (!office.salvvar("dirbrd", typed))
            user.error(settingsNotSaved);
        if (!confirmed())
            return;

        writeFile(folder / "agent.txt", brdText(order, payments));
        files.push_back((folder / "agent.txt").string());
        user.inform(cat("Generare fisier reusita :", padLeft(cat(payments.size()), 5), " angajati, ",
                        padLeft(totalOf(payments).text(2), 11), " lei"));
        for (const char* program : {"gcs_brd.exe", "vcs_brd.exe"})
            if (!runProgram(folder / program, folder))
                throw Refusal(cat("Programul bancii ", program, " nu a putut fi pornit !"));

        if (!order.copy)
            return;
        const Path chosen = user.chooseFile("Alegeti fisierul", "Fisier date (*.dat *.DAT)", folder);
        if (!chosen.empty())
            copyOut(chosen, chosen.filename().string());
    }

    const Office& office;
    Dialogue& user;
    PaymentOrder& order;
    const Payments payments;
    const std::string month;
    /// Where each file of the run went, for the user.
    std::vector<std::string> files;
};

bool carriesDocumentDate(const PaymentOrder& order)
{
    return order.numbersItsDocument() || order.bank == Bank::Brd || order.bank == Bank::AlphaBank;
}

} // namespace

PaymentOrder proposedPaymentOrder(const Office& office)
{
    const auto setting = [&](const char* key) { return trim(office.setting(key).value_or("")); };
    const auto number = [&](const char* key) { return Number::leading(left(setting(key), 9)).toInt(); };
    const int bank = number("card_op");
    const std::string folder = setting("dirbrd");
    return {.bank = bank >= 1 && bank <= int(Bank::Ing) ? Bank(bank) : Bank::RaiffeisenHuedin,
            .month = office.month,
            .brdFolder = folder.empty() ? office.folder.string() : folder,
            .companyCode = setting("card_cod"),
            .documentType = setting("card_tip"),
            .documentNumber = number("card_doc"),
            .documentDate = Date::today()};
}

void payThroughBank(const Office& office, Dialogue& user, PaymentOrder& order, const TextEditor& edit)
{
    order.companyCode = trim(order.companyCode);
    order.documentType = trim(order.documentType);
    if (!office.salvvar({{"card_cod", order.companyCode},
                         {"card_tip", order.documentType},
                         {"card_doc", order.documentNumber},
                         {"card_op", int(order.bank)}}))
        user.error(settingsNotSaved);
    if (order.documentDate.empty() && carriesDocumentDate(order))
        throw Refusal("Completati data !");
    BankRun(office, user, order).pay(edit);
}

} // namespace brv
