#include "frame/branches.h"
#include "frame/ui/form.h"
#include "frame/ui/windows.h"

namespace brv {
namespace {

std::vector<Column> branchColumns()
{
    const auto cell = [](const char* heading, const char* field, int characters) {
        return Column(heading, field).editable().chars(characters);
    };
    return {cell("Nume", "nume", 22),
            cell("Cod fiscal", "codfisc", 12),
            cell("Pana la", "valabil", 10),
            cell("Judet", "judet", 12),
            cell("Localitate", "localitate", 16),
            cell("Strada", "strada", 18),
            cell("Nr", "nr", 4),
            cell("Bloc", "bloc", 4),
            cell("Scara", "scara", 4),
            cell("Ap.", "ap", 4),
            cell("Sector", "sector", 4)};
}

class BranchesDialog : public form_modal {
public:
    BranchesDialog() : form_modal("frmFil", "Filiale")
    {
        refalista();
        const auto move = [this] { moveToCurrentBranch(); };
        const std::vector<Column> linkColumns = {
            Column("Filiala", [this](int index) { return links[index].nume; }).chars(40),
            Column("Loc de munca", [this](int index) { return links[index].denloc; }).chars(40),
            Column("Cod", [this](int index) { return links[index].codl; }).chars(4),
        };
        layOut({
            grid(&branches, branchColumns())
                .named("filiale")
                .lines(6)
                .current(&branch)
                .onEdit([this](int index, const std::string& field) { store(branches[index], field); }),
            row({button("+", [this] { add(); }).tip("Adauga o filiala"), stretch(),
                 label([this] { return hint(); })}),
            grid(&links, linkColumns)
                .named("legaturi")
                .lines(9)
                .current(&link)
                .onDoubleClick(move)
                .onEnter(move),
            buttons({exitButton()}),
        });
    }

private:
    bool queryUnload() override { return scriebuffer(); }
    void refalista() { links = branchLinks(capp.db()); }

    std::string hint() const
    {
        return branch < 0 ? "" : "Dublu clic pe un loc de munca il trece la: " + branches[branch].nume;
    }

    void store(const Filiale& changed, const std::string& field)
    {
        Transaction tx(capp.db());
        tx.update(changed, field);
        tx.commit();
        refalista();
    }

    void add()
    {
        branches.push_back(addBranch(capp));
        branch = static_cast<int>(branches.size()) - 1;
        refalista();
        focus("filiale", 0);
    }

    void moveToCurrentBranch()
    {
        if (branch < 0 || link < 0 || link >= std::ssize(links) || links[link].codf == branches[branch].cod)
            return;
        moveWorkplace(capp, links[link].codl, branches[branch].cod);
        refalista();
    }

    std::vector<Filiale> branches = capp.db().select<Filiale>();
    std::vector<BranchLink> links;
    int branch = branches.empty() ? -1 : 0;
    int link = -1;
};

} // namespace

void filiale()
{
    reconcileBranchLinks(capp);
    BranchesDialog().run();
}

} // namespace brv
