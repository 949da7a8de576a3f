#include "frame/ui/form.h"
#include "frame/ui/text_editor.h"
#include "platform/iban.h"
#include "platform/text.h"
#include "reports/banks/accounts.h"
#include "reports/banks/bank_run.h"
#include "reports/ui/windows.h"
#include "tables/contpers.h"
#include "tables/sal.h"

namespace brv {
namespace {

class AccountsDialog : public form_modal {
public:
    AccountsDialog() : form_modal("frmConturi", "Conturi personale")
    {
        const auto store = [this](int row, const Value& typed) {
            storeAccount(capp.db(), accounts[row].coda, trim(typed.text()));
            accounts[row].cont = trim(typed.text());
            if (const auto warning = accountWarning(accounts[row].cont, fullName(accounts[row])))
                user().warn(*warning);
        };
        Column account =
            Column("Cont", [this](int row) { return accounts[row].cont; }).editable(store).capitals();
        account.mask.width = Contpers::table().field("cont").width;
        layOut({
            grid(&accounts,
                 {
                     Column("Nume", [this](int row) { return accounts[row].nume; }).chars(30),
                     Column("Prenume", [this](int row) { return accounts[row].prenume; }).chars(30),
                     account.chars(32),
                 })
                .named("conturi")
                .lines(16),
            buttons({exitButton()}),
        });
        focus("conturi", 2);
    }

private:
    std::vector<PersonalAccount> accounts = openPersonalAccounts(capp.db());
};

template <typename Enum>
Source numbered(Enum* choice)
{
    return {Kind::Int, [=] { return int(*choice); },
            [=](const Value& code) { *choice = Enum(code.toInt()); }};
}

Choices numberedFromOne(std::initializer_list<const char*> captions)
{
    Choices choices;
    for (const char* caption : captions)
        choices.push_back({caption, choices.size() + 1});
    return choices;
}

class BankDialog : public form_modal {
public:
    BankDialog() : form_modal("frmCardB", "Card Bancar")
    {
        Choices banks;
        for (int bank = int(Bank::RaiffeisenHuedin); bank <= int(Bank::Ing); ++bank)
            banks.push_back({bankName(Bank(bank)), bank});
        layOut({
            row({
                group("Banca", {options("", numbered(&order.bank), banks).named("opgBanca")}),
                column({payment(), file()}),
            }),
            buttons({
                button("Conturi Personale", [] { AccountsDialog().run(); }).named("cmdCont"),
                button("Lista", [this] { payThroughBank(capp, user(), order, editTextFile); })
                    .named("cmdLista"),
                exitButton().named("cmdEsc"),
            }),
        });
    }

private:
    // The payer's code is typed once, whether or not a file is written before the window closes.
    bool queryUnload() override
    {
        rememberPaymentOrder(capp, user(), order);
        return true;
    }

    Control payment()
    {
        return group("Plata", {
                                  options("Tip", numbered(&order.kind),
                                          numberedFromOne({"Avans", "Lichidare", "Premii"}))
                                      .named("opgTip")
                                      .horizontal(),
                                  row({
                                      spinner("Luna", &order.month.month).named("spnLuna").range(1, 12),
                                      spinner("An", &order.month.year).named("spnAn").range(2000, 9999),
                                  }),
                                  check("+ prime nete", &order.withNetPremiums).named("chkPrimeNete"),
                              });
    }

    Control file()
    {
        const auto numbersItsDocument = [this] { return order.numbersItsDocument(); };
        const auto isBrd = [this] { return order.bank == Bank::Brd; };
        return group(
            "Fisier",
            {
                label([this] {
                    return cat("Fisierul ", bankName(order.bank), ": ",
                               bankFile(capp, order).filename().string());
                }).named("fisier"),
                folderBox("Director BRD", &order.brdFolder).enabledWhen(isBrd),
                text("Cod/cont firma", &order.companyCode).named("txtCodFirma").maxLength(34).chars(34),
                row({
                    text("Document : Tip", &order.documentType)
                        .named("txtDocT")
                        .capitals()
                        .maxLength(10)
                        .enabledWhen(numbersItsDocument),
                    text("Nr", &order.documentNumber)
                        .named("txtDocN")
                        .mask("999999999")
                        .enabledWhen(numbersItsDocument),
                }),
                text("Data", &order.documentDate).named("txtDocD"),
                // The other banks' files are written into the export folder itself.
                check("Copiere pe discheta", &order.copy).named("chkDisk").enabledWhen(isBrd),
            });
    }

    PaymentOrder order = proposedPaymentOrder(capp);
};

} // namespace

void cardb()
{
    BankDialog().run();
}

} // namespace brv
