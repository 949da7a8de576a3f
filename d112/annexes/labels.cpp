#include "d112/annexes/labels.h"

#include "d112/annexes/sheet.h"

namespace brv::d112 {

std::string d112tipasig(int type, Month month)
{
    switch (type) {
    case 1: return "1 - Salariat";
    case 3: return "3 - Alte categorii (nu este salariat)";
    case 4: return cat("4 - Cenzori, membri CA", month >= formOf2014 ? ", asociaţie proprietari" : "");
    case 5: return "5 - Persoane disponibilizate";
    case 6: return "6 - Administratori SC, membri AGA şi consiliu administraţie";
    default: return "";
    }
}

std::string_view d112tip(int type)
{
    switch (type) {
    case 17: return "17 - Persoane care realizează venituri din drepturi de autor";
    case 18: return "18 - Persoane care realizează venituri din convenţii civile";
    case 20: return "20 - Persoane care realizează venituri din expertiză contabilă, tehnică, judiciară";
    case 26: return "26 - Persoane care realizează venituri din arendarea bunurilor agricole";
    default: return "";
    }
}

std::string_view d112pens(int pensioner)
{
    return pensioner ? "1 - pensionar" : "0 - nu e pensionar";
}

std::string_view d112scut(int exemption)
{
    switch (exemption) {
    case 1: return "1 - Beneficiar OUG 4/2010";
    case 2: return "2 - Beneficiar OUG 13/2010";
    default: return "3 - Beneficiar OUG 6/2011";
    }
}

std::string_view d112functie(int function)
{
    switch (function) {
    case 1: return "1 - Funcţie de bază";
    case 2: return "În afara funcţiei de bază";
    default: return "Nu e cazul";
    }
}

std::string_view d112loccm(int place)
{
    switch (place) {
    case 1: return "1 - Medic de familie";
    case 2: return "2 - Spital";
    case 3: return "3 - Ambulatoriu";
    default: return "4 - CAS";
    }
}

} // namespace brv::d112
