#pragma once

#include "frame/ui/form.h"

namespace brv {

/// How a move ended. An end is reported only by the move that tries to pass it.
enum class Move { Moved = 0, AtFirst = 1, AtLast = 2, Refused = 3 };

/// A window that edits the rows of one table, driven by the shared toolbar. It works on a copy of
/// the current row, which is stored only if nobody else has changed the row meanwhile.
class tavro_form : public Form {
public:
    Move prima();
    Move anterioara();
    Move urmatoarea();
    Move ultima();

    virtual bool adauga();
    virtual bool salveaza();
    virtual bool sterge();
    virtual void stergemodificari();
    /// Yes: saved. No: reverted. Cancel: the user stays, or the save failed.
    Answer intreabapentrusalvare(bool withoutCancel = false);

    virtual bool datemodificate() const { return hasRow() && buffer != original; }
    bool nouasigoala() const { return noua() && !datemodificate(); }
    /// The current row has never been stored.
    bool noua() const { return isAppended; }
    bool hasRow() const { return isAppended || original.key() != 0; }

    bool queryUnload() override { return leaveRow(); }
    void release() override;
    void bringToFront() override;
    bool verifica(const std::string& list) override;

    /// Before the window is first shown, and whenever it comes to the front.
    void prepare();
    void activated();
    /// Shows what something else has written into the current row, unless the user has changes in it.
    void catchUp();

    bool cedit = true, cnou = true, csterge = true;
    /// The toolbar is shown while this window is in front.
    bool toolbars = true;
    /// A save marks this window's lists in `refresh`.
    bool arerefresh = true;

protected:
    /// The query gives the rows and their order. For a wide table, name with `only` the fields that the
    /// list shows: the current row is always read whole.
    tavro_form(const Table& table, Query rows, std::string name, const std::string& caption);

    /// The row being edited; it keeps its address for as long as the window lives.
    template <TableRow R>
    R& currentRow()
    {
        return buffer.as<R>();
    }
    template <TableRow R>
    const R& listedRow(int index) const
    {
        return rows[index].as<R>();
    }

    /// Gives a new row its defaults, which do not count as changes.
    virtual void startRow() {}
    /// The window has come to the front: what it has read of other tables may be out of date.
    virtual void returned() {}
    /// Another row has become current, or the same one was read again.
    virtual void arrived() {}
    /// Inside the save's transaction, just before the row is written: checks (which throw a `Refusal`),
    /// new codes, rows of other tables. What it changes in the row is undone when the save fails.
    virtual void storing(Transaction&) {}
    /// The user drops his changes: the place to drop those that the window keeps beside the row.
    virtual void reverting() {}
    /// Inside the deletion's transaction.
    virtual void deleting(Transaction&) {}

    /// What becomes of an unchanged current row that is not among the rows to be shown.
    enum class CurrentRow { Yields, Stays };

    /// Other rows, or another order. The current row stays if it is among them or has changes.
    void showRows(Query query, CurrentRow outsider = CurrentRow::Yields);
    /// Settles the current row's changes with the user. False when he stays.
    bool leaveRow();
    /// Reads the current row again, dropping its changes: after something else has rewritten it.
    void reread();
    /// Without asking; an index outside the rows leaves no current row.
    void goTo(int index);
    /// Of the current row among the rows, -1 when it is not there.
    int position() const { return at; }
    Rows allRows();
    const std::vector<Record>& currentRows();
    void appendRow(const std::function<void()>& fill = {});
    bool isReleased() const { return released; }

    Record buffer;

private:
    void readRows();
    bool read(RowId key);
    Move step(int by, Move pastEnd);
    void rereadOrClose();
    void writeRow();

    Record original;
    Query query;
    std::vector<Record> rows;
    std::optional<std::int64_t> revision;
    int at = -1;
    bool isAppended = false;
    bool released = false;
};

} // namespace brv
