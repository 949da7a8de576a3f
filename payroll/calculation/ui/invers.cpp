#include "frame/ui/form.h"
#include "payroll/calculation/gross_for_net.h"
#include "payroll/ui/windows.h"
#include "tables/sal.h"

namespace brv {
namespace {

class InverseDialog : public form_modal {
public:
    InverseDialog() : form_modal("frmInvers", "Calcul Invers")
    {
        Choices employees;
        capp.db().forEach<Sal>(orderBy("nume, prenume").only("coda, nume, prenume"), [&](const Sal& row) {
            employees.push_back({fullName(row), row.coda});
        });
        if (!employees.empty())
            coda = employees.front().code.toInt();

        layOut({
            combo("Angajat", &coda, employees).chars(36),
            text("Salariu net", &net).mask("999999999999"),
            buttons({
                button("Corect", [this] { showGrossForNet(capp, user(), coda, net); }).isDefault(),
                exitButton(),
            }),
        });
    }

private:
    int coda = 0;
    Number net;
};

} // namespace

void invers()
{
    InverseDialog().run();
}

} // namespace brv
