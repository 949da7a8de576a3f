/*
 * Lists the certificates that historyOf returns for one contract code, in a modal window that
 * offers nothing but the exit button. The rows are read once, when the dialog is constructed, and
 * the columns then look them up by row number for as long as it runs.
 */
#include "frame/ui/form.h"
#include "inputs/medical/certificates.h"
#include "inputs/ui/windows.h"
#include "platform/text.h"

namespace brv {
namespace {

class HistoryDialog : public form_modal {
public:
    HistoryDialog(int coda, const std::string& caption)
        : form_modal("frm_istoric", caption), certificates(medical::historyOf(capp.db(), coda))
    {
        // A column given a field name shows that field; the others call a function with the row
        // number, so that a flag can appear as a word: `contin` true gives "cont", false gives
        // "init".
        const std::vector<Column> columns = {
            date("Data acordarii", &Concmed::data2),
            date("Data incepere", &Concmed::data),
            date("Data sfarsit", &Concmed::data3),
            Column("Serie", "serie").chars(7),
            Column("Numar", "numar").chars(9),
            Column("Fel", [this](int row) { return certificates[row].contin ? "cont" : "init"; }).chars(4),
            Column("Tip", [this](int row) { return zeroFata(certificates[row].tip, 2); }).chars(2),
            Column("Z. calend.", "zile"),
            Column("Z. lucr.", "zilelucr"),
            Column("Z. firma", "zilefirma"),
            Column("Z. FNUASS", "zilecas"),
            Column("Suma firma", "sumafirma").chars(8),
            Column("Suma FNUASS", "sumacas").chars(8),
            Column("Cod diagnostic", "cod_urg1"),
            Column("Cod contag.", "cod_contag"),
        };
        layOut({grid(&certificates, columns).named("grdcm").chars(170),
                buttons({exitButton().named("cmdEsc")})});
    }

private:
    // Builds a column for whichever date field it is pointed at. The pointer is captured by value,
    // because the column calls the function long after this method has returned.
    Column date(const char* heading, Date Concmed::*field)
    {
        return Column(heading, [=, this](int row) { return (certificates[row].*field).text('.'); }).chars(10);
    }

    std::vector<Concmed> certificates;
};

} // namespace

void frm_istoric(int coda, const std::string& caption)
{
    HistoryDialog(coda, caption).run();
}

} // namespace brv
