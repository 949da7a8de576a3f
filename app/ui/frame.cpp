#include "app/ui/program.h"
#include "frame/reindexing.h"
#include "frame/ui/capp.h"
#include "frame/ui/windows.h"
#include "platform/ui/printer_setup.h"

namespace brv {

void offerFrame()
{
    capp.offer("about", about);
    capp.offer("updatej", updatej);
    capp.offer("setsoc", setsoc);
    capp.offer("firma", firma);
    capp.offer("contab", contab);
    capp.offer("setfirma", setfirma);
    capp.offer("lunaprel", lunaprel);
    capp.offer("logon", logon);
    capp.offer("users", users);
    capp.offer("reindex", reindex);
    capp.offer("initializare", initializare);
    capp.offer("documentatie", documentatie);
    capp.offer("dirdisc", dirdisc);
    capp.offer("formnume", formnume);
    capp.offer("setImp", setImp);
    capp.offer("iesire", [] { capp.iesire(); });
}

} // namespace brv
