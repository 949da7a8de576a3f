/*
 * Wraps variables and record fields in the get and set pair through which a control exchanges a
 * Value, and describes the columns of a grid. Sources made from a pointer keep only that pointer,
 * so the variable must outlive the source. The column modifiers return a changed copy, so calls
 * can be chained and the column they start from stays as it was.
 */
#include "frame/ui/controls.h"

namespace brv {

Source::Source(Kind kind, std::function<Value()> get, std::function<void(const Value&)> set)
    : kind(kind), get(std::move(get)), set(std::move(set))
{
}

// The field is held by reference and the row by its address, and both are reached again on every
// call: the row may change its contents but must not move.
Source::Source(const Field& field, void* row)
    : name(field.name), kind(field.kind), width(field.width), decimals(field.shownDecimals),
      get([&field, row] { return field.get(row); }),
      set([&field, row](const Value& value) { field.set(row, value); })
{
}

Source::Source(std::string* text)
    : Source(
          Kind::Text, [=] { return Value(*text); }, [=](const Value& value) { *text = value.text(); })
{
}

Source::Source(int* whole)
    : Source(
          Kind::Int, [=] { return Value(*whole); }, [=](const Value& value) { *whole = value.toInt(); })
{
}

Source::Source(bool* flag)
    : Source(
          Kind::Flag, [=] { return Value(*flag); }, [=](const Value& value) { *flag = value.flag(); })
{
}

Source::Source(Date* date)
    : Source(
          Kind::Date, [=] { return Value(*date); }, [=](const Value& value) { *date = value.date(); })
{
}

Source::Source(Number* number)
    : Source(
          Kind::Num, [=] { return Value(*number); }, [=](const Value& value) { *number = value.number(); })
{
}

Rows::Rows(std::function<int()> count, const Table* table, std::function<void*(int)> at)
    : count(std::move(count)), table(table), at(std::move(at))
{
}

Column::Column(std::string heading, const char* field) : heading(std::move(heading)), field(field) {}

Column::Column(std::string heading, std::function<Value(int)> get)
    : heading(std::move(heading)), get(std::move(get))
{
}

Column Column::editable() const
{
    Column changed = *this;
    changed.isEditable = [](int) { return true; };
    return changed;
}

Column Column::choices(Choices entries) const
{
    Column changed = *this;
    changed.list = std::move(entries);
    return changed;
}

Column Column::capitals() const
{
    Column changed = *this;
    changed.mask.capitals = true;
    return changed;
}

Column Column::chars(int count) const
{
    Column changed = *this;
    changed.shownWidth = count;
    return changed;
}

// The caption is the same whatever index is asked for; press receives an index of its own.
Column buttonColumn(const std::string& caption, std::function<void(int)> press)
{
    Column column("", [caption](int) { return caption; });
    column.press = std::move(press);
    return column;
}

Column Column::digits(int width, int decimals) const
{
    Column changed = *this;
    // The mask is replaced as a whole, not merged with what an earlier call in the chain has set.
    changed.mask = {width, decimals, false, true};
    return changed;
}

Column Column::editable(std::function<void(int, const Value&)> write) const
{
    // The overload without arguments opens every index for editing; this one then decides where
    // the writes go.
    Column changed = editable();
    changed.set = std::move(write);
    return changed;
}

} // namespace brv
