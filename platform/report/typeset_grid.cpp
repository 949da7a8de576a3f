/*
 * Turns a grid description and the rows of a scope into strips: the column headings first, then
 * one strip for each line of the table. The constructor does the preparation in a fixed order: it
 * chooses the tracks, turns the rows into lines of finished texts, then settles the size of the
 * letters and the column widths. strips() draws only from that state, because each box needs the
 * final edges and style. Cells are matched to tracks by index, so the list of tracks must stay as
 * it is once the first line exists.
 */
#include "platform/report/typeset.h"

#include <algorithm>
#include <numeric>

namespace brv::layout {
namespace {

struct Line {
    enum Type { Detail, GroupHeading, Total, Note };

    Type type;
    /// Of a heading, a total or a note: runs over the columns before the first sum.
    QString label = {};
    // One text for each track in details and totals; empty in group headings and notes, whose
    // label spans the whole width.
    std::vector<QString> cells = {};
    bool bold = false;
    bool startsPage = false;
};

// The flags numeric and wraps are learnt from the values while details are added; x and width stay
// zero until fitColumns() sets them.
struct Track {
    const Column* column;
    QString heading;
    QString over;
    bool shaded;
    bool numeric = false;
    bool wraps = false;
    double x = 0;
    double width = 0;
};

class GridSetter {
public:
    GridSetter(const Grid& grid, const Scope& scope, const Style& style, double width)
        : grid(grid), scope(scope), style(style), width(width)
    {
        chooseColumns();
        addLines(scope.rows, 0);
        // An empty scope gets at most this one note and no grand total. Having no cells, the note
        // plays no part in the column widths.
        if (scope.rows.empty() && !grid.empty.empty())
            lines.push_back({Line::Note, text(scope, grid.empty)});
        if (!scope.rows.empty() && !grid.totals.empty())
            addTotal(scope, grid.totals, true);
        fitColumns();
    }

    Strips strips() const
    {
        const auto heading = std::make_shared<const Strip>(headings());
        Strips all = {*heading};
        for (const Line& line : lines) {
            // Ties the strip above to its total, so that a total does not start a page alone. When
            // only totals are shown this is left out, or whole runs of lines would be chained
            // together. The heading strip comes first, so there is a strip to mark even for the
            // first line.
            if (line.type == Line::Total && !grid.totalsOnly)
                all.back().keepWithNext = true;
            all.push_back(set(line));
            all.back().heading = heading;
        }
        return all;
    }

private:
    static QString text(const Scope& in, const Text& source)
    {
        return QString::fromStdString(in.expand(source));
    }

    void chooseColumns()
    {
        for (const Column& column : grid.columns) {
            const auto isZero = [&](const Figures& row) {
                return scope.inner(row, {}).value(column.field).empty();
            };
            // With no rows at all, all_of is true, so a column with omitZero is dropped from an
            // empty table too.
            if (scope.holds(column.when) && !(column.omitZero && std::ranges::all_of(scope.rows, isZero)))
                tracks.push_back({&column, text(scope, column.heading), text(scope, column.over),
                                  !column.shade.empty() && scope.holds(column.shade), column.sum});
        }
        // Index of the first summed track, which is also the number of columns a total's label may
        // cover. With tracks name, place, hours (summed) it is 2; with no summed track it is the
        // number of tracks, and with a sum in the first track it is 0 and the label gets no box.
        labelSpan =
            std::ranges::find_if(tracks, [](const Track& t) { return t.column->sum; }) - tracks.begin();
    }

    QString cell(const Column& column, const Value& value) const
    {
        if (column.blankZero && value.empty())
            return {};
        return QString::fromStdString(scope.format(value, column.format, column.field.place));
    }

    void addDetail(const Scope& row)
    {
        Line line{Line::Detail};
        line.bold = !grid.boldWhen.empty() && row.holds(grid.boldWhen);
        for (Track& track : tracks) {
            const Column& column = *track.column;
            const Value value = column.field.empty() ? row.expand(column.text) : row.value(column.field);
            // One numeric value is enough to align the whole column to the right, totals included,
            // and one text that is not empty lets the whole column wrap.
            track.numeric |= value.isNumeric();
            track.wraps |= value.kind() == Kind::Text && !value.empty();
            line.cells.push_back(cell(column, value));
        }
        lines.push_back(std::move(line));
    }

    void addTotal(const Scope& over, const Text& label, bool bold)
    {
        Line line{Line::Total, text(over, label)};
        line.bold = bold;
        for (const Track& track : tracks) {
            const Column& column = *track.column;
            // Columns that are not summed still get an empty cell, which keeps the indexes of
            // cells and tracks in step.
            line.cells.push_back(column.sum ? cell(column, over.sum(column.field.source, column.field.place))
                                            : "");
        }
        lines.push_back(std::move(line));
    }

    // Splits the rows by the group at this level, then calls itself for the members until the
    // levels run out and the rows become details. A group is a run of neighbouring rows with equal
    // keys and nothing is sorted here: keys A, A, B, A give three groups, so the rows must arrive
    // ordered by their keys.
    void addLines(std::span<const Figures> rows, std::size_t level)
    {
        if (level == grid.groups.size()) {
            if (!grid.totalsOnly)
                for (const Figures& row : rows)
                    addDetail(scope.inner(row, rows, ++numbered));
            return;
        }
        const Group& group = grid.groups[level];
        const auto key = [&](const Figures& row) { return scope.inner(row, {}).value(group.by); };
        for (auto first = rows.begin(); first != rows.end();) {
            const Value current = key(*first);
            const auto end =
                std::find_if(first, rows.end(), [&](const Figures& row) { return key(row) != current; });
            const Scope members = scope.inner(*first, {first, end});
            // Kept as an index, since the vector may move its lines while the group adds more.
            const std::size_t firstLine = lines.size();
            if (!group.heading.empty())
                lines.push_back({Line::GroupHeading, text(members, group.heading), {}, true});
            addLines(members.rows, level + 1);
            if (!group.total.empty())
                addTotal(members, group.total, !grid.totalsOnly);
            // The mark goes on whatever line the group added first, be it a heading, a detail or a
            // total. The first group within its parent is left where it is, and a group that added
            // no line has nothing to mark.
            if (group.newPage && first != rows.begin() && firstLine < lines.size())
                lines[firstLine].startsPage = true;
            first = end;
        }
    }

    // The room on each side of a text follows the size of the letters, so shrinking the letters
    // narrows the padding as well.
    double padding() const { return style.size * point * 0.32; }

    Style styleOf(const Track& track, bool bold) const
    {
        // The column's own style is applied last, over the boldness and alignment chosen here.
        return within(within(style, {.bold = bold, .align = track.numeric ? Align::Right : Align::Left}),
                      track.column->style);
    }

    /// The width of each column: with every text on one line, or with texts broken at their blanks.
    std::vector<double> needs(bool broken) const
    {
        std::vector<double> widths;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const Track& track = tracks[i];
            const Face* faces[] = {&Face::of(styleOf(track, false)), &Face::of(styleOf(track, true))};
            // A heading counts only with its longest word in both modes, so a long heading wraps
            // instead of widening its column.
            double widest = faces[1]->longestWord(track.heading);
            for (const Line& line : lines)
                if (!line.cells.empty())
                    widest =
                        std::max(widest, broken && track.wraps ? faces[line.bold]->longestWord(line.cells[i])
                                                               : faces[line.bold]->width(line.cells[i]));
            // The width given for a column is a minimum. It shrinks together with the letters, or
            // fixed widths could keep the table too wide however small the letters became.
            widths.push_back(std::max(widest + 2 * padding(), track.column->width * millimetre * shrunk));
        }
        return widths;
    }

    void fitColumns()
    {
        constexpr double smallestLetters = 2;
        const auto total = [](const std::vector<double>& widths) {
            return std::accumulate(widths.begin(), widths.end(), 0.0);
        };
        std::vector<double> least = needs(true);
        // Shrinks until the narrowest layout fits. With 625 needed and 500 available the factor is
        // 0.8, so letters of 10 become 8 and everything is measured again. The upper bound of 0.98
        // guarantees progress when the table is only just too wide. The loop also ends once the
        // letters are at or below the smallest size, even if the table still does not fit.
        while (total(least) > width && style.size > smallestLetters) {
            const double factor = std::clamp(width / total(least), 0.5, 0.98);
            style.size *= factor;
            shrunk *= factor;
            least = needs(true);
        }
        const std::vector<double> wanted = needs(false);
        std::vector<double> widths = wanted;
        if (total(wanted) > width) {
            // The room is handed out from the smallest lack up, so that a short text such as a
            // workplace keeps its one line and only the longest texts wrap.
            widths = least;
            std::vector<std::size_t> order(tracks.size());
            std::iota(order.begin(), order.end(), std::size_t(0));
            std::ranges::stable_sort(order, {}, [&](std::size_t i) { return wanted[i] - least[i]; });
            double room = width - total(least);
            // Each column takes its lack or an equal share of what is left, whichever is smaller.
            // With lacks of 10, 40 and 100 and a room of 90, the shares are 30, 40 and 40, so the
            // columns get 10, 40 and 40. If even the least widths exceed the table, the room is
            // negative and is taken off all columns evenly.
            for (std::size_t n = 0; n < order.size(); ++n) {
                const std::size_t i = order[n];
                const double given = std::min(wanted[i] - least[i], room / double(order.size() - n));
                widths[i] += given;
                room -= given;
            }
        }
        // Columns that leave room are widened in proportion to fill the table: 400 in a width of
        // 500 gives 1.25. The lower bound of 1 means this step never narrows them.
        const double stretch = std::max(width / total(widths), 1.0);
        double x = 0;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            tracks[i].x = x;
            x += tracks[i].width = widths[i] * stretch;
        }
    }

    // One past the last track is the right edge of the table, so callers can pass i + 1 for any
    // column.
    double edge(std::size_t track) const { return track < tracks.size() ? tracks[track].x : width; }

    /// The text, wrapped between the edges of two columns.
    Strip box(const QString& text, const Style& how, std::size_t from, std::size_t to) const
    {
        const Face& face = Face::of(how);
        const double inside = edge(to) - edge(from) - 2 * padding();
        // The height starts with half the padding and grows line by line, serving both as the
        // place of the next line and as the final height.
        Strip strip{padding() / 2};
        for (const QString& line : face.wrap(text, inside)) {
            strip.write(line, how, edge(from) + padding(), strip.height, inside);
            strip.height += face.lineHeight();
        }
        strip.height += padding() / 2;
        return strip;
    }

    // The height passed in is a minimum that a taller box raises. Boxes of 10 and 30 with a
    // minimum of 0 give a row of 30, the first box lying 10 down. They are all placed at x = 0
    // because box() has already used positions within the whole table.
    static Strip centred(const Strips& boxes, double height)
    {
        for (const Strip& one : boxes)
            height = std::max(height, one.height);
        Strip row{height};
        for (const Strip& one : boxes)
            row.place(one, 0, (height - one.height) / 2);
        return row;
    }

    Strip headings() const
    {
        const Style how = within(style, {.bold = true, .align = Align::Centre});
        const auto sameOver = [&](std::size_t a, std::size_t b) {
            return !tracks[a].over.isEmpty() && tracks[a].over == tracks[b].over;
        };
        Strips upper, lower;
        // Neighbouring columns with the same text in over share one upper box, and from marks
        // where the current run starts. For the texts "", "H", "H" the single upper box spans
        // columns 1 to 3. Each column still gets its own lower box.
        for (std::size_t i = 0, from = 0; i < tracks.size(); ++i) {
            lower.push_back(box(tracks[i].heading, how, i, i + 1));
            if (i + 1 < tracks.size() && sameOver(i, i + 1))
                continue;
            if (!tracks[i].over.isEmpty())
                upper.push_back(box(tracks[i].over, how, from, i + 1));
            from = i + 1;
        }
        const Strip top = centred(upper, 0);

        Strip strip = joined({top, centred(lower, 0)});
        strip.keepWithNext = true;
        strip.draw(Mark::Shade, 0, 0, width, strip.height);
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            // Inside a shared upper box the dividing line starts below that box, so it does not
            // cut through the common text.
            const double y = i > 0 && sameOver(i - 1, i) ? top.height : 0;
            strip.draw(Mark::Hairline, edge(i), y, 0, strip.height - y);
            if (!tracks[i].over.isEmpty())
                strip.draw(Mark::Hairline, edge(i), top.height, tracks[i].width, 0);
        }
        strip.frame(0, 0, width, strip.height);
        return strip;
    }

    Strip set(const Line& line) const
    {
        // The first column that shows a cell; the label takes the columns before it. For headings
        // and notes this is the number of tracks, which also keeps the loops below away from their
        // empty cells.
        const std::size_t firstCell = line.type == Line::Detail  ? 0
                                      : line.type == Line::Total ? labelSpan
                                                                 : tracks.size();
        Strips boxes;
        if (firstCell > 0)
            boxes.push_back(
                box(line.label, within(style, {.bold = line.bold, .align = Align::Left}), 0, firstCell));
        for (std::size_t i = firstCell; i < tracks.size(); ++i)
            boxes.push_back(box(line.cells[i], styleOf(tracks[i], line.bold), i, i + 1));

        // The row height of the grid is a minimum for details only; other lines are as high as
        // their texts.
        Strip strip = centred(boxes, line.type == Line::Detail ? grid.rowHeight * millimetre : 0);
        strip.keepWithNext = line.type == Line::GroupHeading;
        strip.startsPage = line.startsPage;
        const bool isTotal = line.type == Line::Total && line.bold;
        if (isTotal)
            strip.draw(Mark::Shade, 0, 0, width, strip.height);
        for (std::size_t i = firstCell; i < tracks.size(); ++i) {
            if (tracks[i].shaded)
                strip.draw(Mark::Shade, edge(i), 0, tracks[i].width, strip.height);
            strip.draw(Mark::Hairline, edge(i), 0, 0, strip.height);
        }
        strip.draw(Mark::Line, 0, 0, 0, strip.height);
        strip.draw(Mark::Line, width, 0, 0, strip.height);
        // The last line is recognised by its address, so this must be given the element of lines
        // itself and not a copy.
        strip.draw(isTotal || &line == &lines.back() ? Mark::Line : Mark::Hairline, 0, strip.height, width,
                   0);
        return strip;
    }

    // Grid and scope are only referred to, and the tracks point into the grid's columns, so both
    // must outlive this object.
    const Grid& grid;
    const Scope& scope;
    Style style;
    double width;
    // The product of all shrinking factors so far, for the widths that are given in millimetres.
    double shrunk = 1;
    std::vector<Track> tracks;
    std::size_t labelSpan = 0;
    std::vector<Line> lines;
    int numbered = 0;
};

} // namespace

Strips typeset(const Grid& grid, const Scope& scope, const Style& style, double width)
{
    // Without columns nothing is returned, not even the heading, the note or the grand total.
    return grid.columns.empty() ? Strips() : GridSetter(grid, scope, style, width).strips();
}

} // namespace brv::layout
