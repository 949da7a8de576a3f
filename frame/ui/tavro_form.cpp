/*
 * Walks, edits, adds and deletes the rows of one table. buffer is the row under edit and original
 * the row as it was read or started; their difference is what counts as unsaved. A move settles
 * that difference in leaveRow, finds its place in the current rows and calls goTo, which reads the
 * row again by its key. Saving and deleting run in a transaction that expects the stored row still
 * to equal original.
 */
#include "frame/ui/tavro_form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace brv {

tavro_form::tavro_form(const Table& table, Query rows, std::string name, const std::string& caption)
    : Form(std::move(name), caption, new QWidget), buffer(table), original(table), query(std::move(rows))
{
    edits(table, buffer.data());
}

void tavro_form::prepare()
{
    readRows();
    goTo(0);
}

void tavro_form::activated()
{
    returned();
    if (scriebuffer())
        refaform();
    // The table may have been empty when the window was last in front and have gained rows since.
    if (!hasRow() && !currentRows().empty())
        goTo(0);
    if (hasRow())
        return catchUp();
    mesaj("Tabela nu contine nici o inregistrare. Intrati in modul 'Adaugare'.", msg::information);
    if (cnou)
        adauga();
    else
        release();
}

void tavro_form::catchUp()
{
    // scriebuffer has to come before datemodificate, which sees only what is already in buffer.
    if (!hasRow() || noua() || !scriebuffer() || datemodificate())
        return;
    // A row that is no longer found gives an empty optional, which differs from original too; the
    // reread then falls back to the first row, or closes the window if there is none.
    if (capp.db().first(buffer.table(), where("rowid = ?", original.key()).withDeleted()) != original)
        rereadOrClose();
}

void tavro_form::release()
{
    // The exchange lets only the first call through, so the window is disposed of once however
    // often release is called.
    if (!std::exchange(released, true))
        capp.dispose(*this);
}

void tavro_form::bringToFront()
{
    for (QWidget* holder = root(); holder; holder = holder->parentWidget())
        if (auto* window = qobject_cast<QMdiSubWindow*>(holder))
            return window->mdiArea()->setActiveSubWindow(window);
}

void tavro_form::readRows()
{
    // The revision is taken before the select: a change that lands between the two costs one more
    // read and is not missed. It is stored only afterwards, so a select that throws is tried again
    // on the next call.
    const std::int64_t now = capp.db().revision();
    if (revision != now)
        rows = capp.db().select(buffer.table(), query);
    revision = now;
    const auto found = std::ranges::find(rows, original.key(), &Record::key);
    at = found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

const std::vector<Record>& tavro_form::currentRows()
{
    readRows();
    return rows;
}

Rows tavro_form::allRows()
{
    // The functions look into rows when they are called, so they follow a refill, but they do not
    // cause one. They must not be used after the window is gone.
    return {[this] { return static_cast<int>(rows.size()); }, &buffer.table(),
            [this](int i) { return rows[i].data(); }};
}

void tavro_form::showRows(Query other, CurrentRow outsider)
{
    query = std::move(other);
    // An empty revision equals no number, so readRows runs the new query even if the database has
    // not changed.
    revision.reset();
    readRows();
    const bool stays = noua() || datemodificate() || (hasRow() && outsider == CurrentRow::Stays);
    if (at < 0 && !stays)
        goTo(0);
}

bool tavro_form::read(RowId key)
{
    Query one = where("rowid = ?", key);
    one.marks = query.marks;
    const auto stored = capp.db().first(buffer.table(), one);
    // A key that is not found leaves an empty record in both: hasRow() turns false and nothing
    // counts as changed.
    buffer = original = stored.value_or(Record(buffer.table()));
    isAppended = false;
    at = -1;
    // The row has changed hands: whatever fails now, the controls must stop showing the one that was left.
    guarded([this] { readRows(); });
    guarded([this] { arrived(); });
    refaform();
    return stored.has_value();
}

void tavro_form::goTo(int index)
{
    // Key 0 means no row: with 3 rows, index 3 or -1 reads it.
    read(index >= 0 && index < std::ssize(rows) ? rows[index].key() : 0);
}

void tavro_form::reread()
{
    if (!read(original.key()))
        goTo(0);
}

bool tavro_form::leaveRow()
{
    if (!scriebuffer())
        return false;
    // An untouched new row is dropped without a question: reread finds nothing stored under its
    // key and goes to the first row.
    if (nouasigoala())
        reread();
    else if (datemodificate() && intreabapentrusalvare() == Answer::Cancel)
        return false;
    return true;
}

Answer tavro_form::intreabapentrusalvare(bool withoutCancel)
{
    const Answer answer = mesaj(caption() + ": Salvati modificarile facute ?",
                                msg::question + (withoutCancel ? msg::yesNo : msg::yesNoCancel));
    if (answer == Answer::No) {
        reverting();
        reread();
    }
    return answer == Answer::No || (answer == Answer::Yes && salveaza()) ? answer : Answer::Cancel;
}

Move tavro_form::prima()
{
    // Must be taken before leaveRow, which may drop a new row and make row 0 current. Without it,
    // at == 0 would look like a move from the first row to itself and be refused.
    const bool wasNew = noua();
    if (!leaveRow())
        return Move::Refused;
    if (currentRows().empty()) {
        if (!hasRow())
            release();
        return Move::AtLast;
    }
    if (at == 0 && !wasNew)
        return Move::Refused;
    goTo(0);
    return Move::AtFirst;
}

Move tavro_form::ultima()
{
    const bool wasNew = noua();
    if (!leaveRow())
        return Move::Refused;
    const int last = static_cast<int>(currentRows().size()) - 1;
    if (last < 0 && !hasRow())
        release();
    else if (at == last && !wasNew)
        return Move::Refused;
    else if (last >= 0)
        goTo(last);
    return Move::AtLast;
}

Move tavro_form::step(int by, Move pastEnd)
{
    if (!leaveRow())
        return Move::Refused;
    const int count = static_cast<int>(currentRows().size());
    if (count == 0 && !hasRow())
        release();
    // With 3 rows, +1 from position 2 gives 3, so the row stays and AtLast is returned; -1 from
    // position 0 gives -1 and AtFirst. A current row outside the list, at -1, leads to row 0 in
    // either direction.
    const int target = at < 0 ? 0 : at + by;
    if (target < 0 || target >= count)
        return pastEnd;
    goTo(target);
    return Move::Moved;
}

Move tavro_form::anterioara()
{
    return step(-1, Move::AtFirst);
}

Move tavro_form::urmatoarea()
{
    return step(+1, Move::AtLast);
}

bool tavro_form::adauga()
{
    if (!leaveRow())
        return false;
    appendRow();
    return true;
}

void tavro_form::appendRow(const std::function<void()>& fill)
{
    buffer = Record(buffer.table());
    isAppended = true;
    at = -1;
    startRow();
    if (fill)
        fill();
    // Copied only after startRow and fill have run, so their values are in both records and the
    // new row starts out unchanged.
    original = buffer;
    arrived();
    refaform();
}

void tavro_form::writeRow()
{
    const Table& table = buffer.table();
    // storing may alter buffer; this copy brings back what the user had if anything up to the
    // commit throws.
    const Record typed = buffer;
    try {
        Transaction tx(capp.db());
        if (!noua())
            tx.expectUnchanged(table, original.data());
        // The key is taken from original, so an update goes to the row that was read, whatever
        // buffer holds.
        table.key(buffer.data()) = original.key();
        storing(tx);
        if (noua())
            table.key(buffer.data()) = tx.insert(table, buffer.data());
        else
            tx.update(table, buffer.data());
        // Written in the same transaction, so the marks appear only together with the saved row.
        if (arerefresh)
            tx.set<Refresh>({{"val", 1}}, where("form = ?", name()));
        tx.commit();
    } catch (...) {
        buffer = typed;
        throw;
    }
    original = buffer;
    isAppended = false;
}

bool tavro_form::salveaza()
{
    if (!scriebuffer())
        return false;
    if (!datemodificate())
        return true;

    const bool saved = guarded([this] {
        try {
            writeRow();
        } catch (const DuplicateKey&) {
            // After a duplicate key the typed values are given up and the last read or default
            // ones return; other failures leave them in buffer. The exception goes on to guarded,
            // so saved becomes false.
            buffer = original;
            refaform();
            throw;
        }
    });
    if (saved) {
        // The row is stored, and the caller must learn so even if it cannot be read back just now.
        guarded([this] { reread(); });
        user().note("Informatia a fost salvata.");
    }
    return saved;
}

bool tavro_form::sterge()
{
    // What a row held would have to be typed again: "Nu" is the default.
    if (!hasRow() ||
        mesaj("Doriti sa stergeti aceasta inregistrare ?", msg::question + msg::yesNo + msg::secondIsDefault,
              "Prevenire stergere") != Answer::Yes)
        return false;
    if (noua()) {
        stergemodificari();
        return true;
    }

    readRows();
    const int place = at;
    const bool deleted = guarded([this] {
        Transaction tx(capp.db());
        tx.expectUnchanged(buffer.table(), original.data());
        deleting(tx);
        tx.remove(buffer.table(), where("rowid = ?", original.key()));
        tx.commit();
    });
    if (!deleted)
        return false;

    const int left = static_cast<int>(currentRows().size());
    // The next row has slid into the freed place. Deleting position 2 of 5 shows the former
    // position 3; deleting position 4 leaves 4 rows, 4 is no longer inside, and the first row is
    // shown.
    goTo(place >= 0 && place < left ? place : 0);
    if (hasRow())
        return true;
    if (user().ask("Aceasta a fost singura inregistrare. Doriti sa adaugati una noua ?"))
        adauga();
    else
        release();
    return true;
}

void tavro_form::stergemodificari()
{
    // The window drops its own extra changes first, so that the reread finds them gone.
    reverting();
    rereadOrClose();
}

void tavro_form::rereadOrClose()
{
    reread();
    if (!hasRow())
        release();
}

// True when this list is marked, as a save in writeRow does, and the mark is cleared on the way.
// With arerefresh off, the database is not asked.
bool tavro_form::verifica(const std::string& list)
{
    const Query marks = where("form = ? AND obiect = ? AND val <> 0", name(), list);
    if (!arerefresh || !capp.db().exists<Refresh>(marks))
        return false;
    try {
        Transaction tx(capp.db());
        tx.set<Refresh>({{"val", 0}}, marks);
        tx.commit();
    } catch (const Busy&) {
        // The mark stays, and costs one more refill.
    }
    return true;
}

} // namespace brv
