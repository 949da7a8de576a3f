#pragma once

#include "frame/office.h"
#include "tables/locm.h"
#include "tables/sal.h"

// What case files, benchmarks and tests leave unsaid: valid and ordinary.
namespace brv {

/// Opens a new installation. Refuses a folder that holds companies already: they are somebody's data.
void openFreshInstallation(Office& office, const Path& folder);

/// Adds a company with a complete identity, the full fiscal vector and every switch off, and makes it
/// current.
void openOrdinaryCompany(Office& office, Month month);

/// Stores the working month and gives the workplaces its working days, asking nothing.
void moveTo(Office& office, Month month);

/// Stores the settings as the office holds them, for the program to find.
void storeSettings(const Office& office);

/// Direct, office staff, eight hours a day.
Locm ordinaryWorkplace(int locm, int workingDays);

/// A full-time contract on workplace 1, without wage or hours, with a personal code of its own.
Sal ordinaryContract(int coda);

/// Stores a certificate of ordinary illness for those days of the working month, with the code that
/// the month's table gives ordinary illness and the base that the certificates dialog proposes, and
/// takes every working day that it covers, paid or not, out of the hours that the full-time contract
/// worked. Where the archive holds no month of the person, six months of the wage stand in, as
/// earlier incomes typed by hand would. The caller stores the contract.
void fallIll(const Office& office, Transaction& tx, Sal& contract, Date first, Date last);

/// A valid personal code, another for each number.
std::string ordinaryCnp(int number);

} // namespace brv
