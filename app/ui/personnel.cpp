#include "app/ui/program.h"
#include "frame/printing.h"
#include "frame/ui/capp.h"
#include "frame/ui/mesaj.h"
#include "personnel/cnp_report.h"
#include "personnel/staff_lists.h"
#include "personnel/ui/pickers.h"
#include "personnel/ui/windows.h"

namespace brv {

void offerPersonnel()
{
    capp.offer("general", general);
    capp.offer("reangaj", reangaj);
    capp.offer("rel_intr", rel_intr);
    capp.offer("actlocm", actlocm);
    capp.offer("district", district);
    capp.offer("roluri", roluri);
    capp.offer("alegecor", alegecor);
    capp.offer("alegesiruta", alegesiruta);
    capp.offer("verCNP", verCNP);
    capp.offer("listalfa", [] { listeaza(capp, user(), listalfa(capp)); });
    capp.offer("lsemn", [] { listeaza(capp, user(), lsemn(capp)); });
    capp.offer("oresup", [] { listeaza(capp, user(), oresup(capp)); });
    capp.offer("zileco", [] { previewAside(pagesOf(capp, zileco(capp)), "zileco"); });
}

} // namespace brv
