#include "payroll/calculation/lsv.h"

namespace brv::calculation {

void Lsv::writeInto(Sal& row) const
{
    // A civil contract keeps its agreed contribution bases in these two fields.
    if (row.tipcps == 0) {
        row.stoel = pay.stoel;
        row.co = pay.co;
    }
    row.salo = pay.salo;
    row.soreg = pay.soreg;
    row.sumasup100 = pay.sumasup100;
    row.sumasup50 = pay.sumasup50;
    row.snop = pay.snop;
    row.difspor = pay.difspor;
    row.fidelitate = pay.fidelitate;
    row.svec = pay.svec;
    row.sporz = pay.sporz;
    row.sgpn = pay.sgpn;
    row.salbrut = pay.salbrut;

    row.strei = due.pension.strei;
    row.fondcascm = due.pension.fondcascm;
    row.sunu = due.unemployment.sunu;
    row.fdsanimp = due.health.fdsanimp;
    row.chelt_prof = due.chelt_prof;

    row.tcimp = tax.tcimp;
    row.deducere = tax.deducere;
    row.impozit = tax.impozit;
    row.restpl = restpl;
}

Arhiva1 Lsv::archived(const Sal& contract, Month month) const
{
    Arhiva1 row{contract, month.year, month.month};
    // Piece-work pay keeps its decimals only as an input of the next calculation.
    row.stoel = round(row.stoel);
    row.sumasup50 = round(row.sumasup50);
    row.aol = time.hours;
    row.azl = time.days;
    row.aos = time.suspendedHours;

    row.dsper = pay.dsper;
    row.ksspor1 = pay.ksspor1;
    row.ksspor2 = pay.ksspor2;
    row.dsnox = pay.dsnox;
    row.dscg = pay.dscg;
    row.dsev = pay.dsev;
    row.dsdon = pay.dsdon;
    row.somt2020 = pay.somt2020;
    row.scop12 = pay.scop12;
    row.scop37 = pay.scop37;
    row.scop39 = pay.scop39;

    row.dspb = bonuses.dspb;
    row.isddb = bonuses.isddb;
    row.mspssb = bonuses.mspssb;
    row.espbp = bonuses.espbp;

    row.abc = due.pension.abc;
    row.bbc = due.pension.bbc;
    row.par_cas = due.pension.par_cas;
    row.abso = due.unemployment.abso;
    row.abfg = due.unemployment.abfg;
    row.absa = due.health.absa;
    row.par_cass = due.health.par_cass;
    row.subv2017 = subv2017;

    row.avb = tax.avb;
    row.avn = onlyIf(tax.declaresBase, tax.avn);
    return row;
}

} // namespace brv::calculation
