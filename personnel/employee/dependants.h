#pragma once

#include "platform/database/database.h"
#include "tables/sal.h"

#include <functional>
#include <map>

namespace brv {

/// What a contract's personal-deduction coefficient is with those dependants in its care.
using Coefficient = std::function<Number(const Sal& contract, const std::vector<Sal2>& dependants)>;

/// The dependants as the employee window holds them: the stored rows under the changes not yet
/// stored, which may belong to several employees. An employee who was never stored has the code 0.
class PendingDependants {
public:
    explicit PendingDependants(const Reader& db) : db(db) {}

    /// Those in the employee's care, by number.
    std::vector<Sal2> of(int coda) const;
    bool hasChanges() const { return !changes.empty(); }
    bool hasChanges(int coda) const;

    /// A blank row under the next number; former dependants keep theirs.
    void add(int coda);
    /// Takes the row in place of `shown`, the one that the user saw.
    void change(const Sal2& shown, const Sal2& edited);
    void markFormer(const Sal2& shown);
    void discard() { changes.clear(); }

    /// Stores the changes by themselves, with the coefficient that they give each contract, or throws
    /// and leaves them all pending. Those of the employee who was never stored go on waiting for his
    /// code. The coefficient of `heldBack` is left to the window, which holds the contract with other
    /// changes.
    void store(Database& database, const Coefficient& coefficient, int heldBack = 0);
    /// Writes the changes into the save of an employee, which gives a newcomer his code, and gives the
    /// other contracts their coefficients; the saved one has its own in the window. Once that is
    /// committed, call `discard`.
    void writeInto(Transaction& tx, int newcomer, const Coefficient& coefficient, int saved) const;

private:
    struct Change {
        Sal2 read;
        Sal2 edited;
    };
    using ByNumber = std::map<int, Change>;

    const Reader& db;
    std::map<int, ByNumber> changes;
};

/// Of `fel` 1 to 3; blank while none is chosen.
std::string relationName(int fel);

/// By number.
std::vector<Sal2> formerDependants(const Reader& db, int coda);
/// With the coefficient that the person gives the contract back.
void takeBackIntoCare(Database& db, int coda, int codp, const Coefficient& coefficient);

} // namespace brv
