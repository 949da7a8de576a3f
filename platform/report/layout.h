#pragma once

#include "platform/files.h"

#include <functional>
#include <map>
#include <vector>

// A layout as its file states it; docs/layouts.md describes the file.
namespace brv::layout {

/// A text with {field} and {field:format} in it, or the bare name of a field.
struct Text {
    std::string source;
    /// File and line, for the message about a faulty layout.
    std::string place;

    bool empty() const { return source.empty(); }
};

[[noreturn]] void fault(const std::string& place, const std::string& reason);

enum class Align { Natural, Left, Centre, Right };

struct Style {
    /// Points; 0 is the layout's own size.
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool muted = false;
    Align align = Align::Natural;
};

struct Column {
    Text heading;
    /// A heading shared with the neighbours that state the same.
    Text over;
    /// Either a field, which keeps its kind, or a text.
    Text field;
    Text text;
    std::string format;
    Style style;
    Text when;
    Text shade;
    /// Millimetres at least.
    double width = 0;
    bool sum = false;
    bool blankZero = false;
    bool omitZero = false;
};

struct Group {
    Text by;
    Text heading;
    Text total;
    bool newPage = false;
};

struct Grid {
    std::vector<Column> columns;
    std::vector<Group> groups;
    Text totals;
    Text empty;
    /// A row in which this field is true is printed in bold.
    Text boldWhen;
    bool totalsOnly = false;
    /// Millimetres at least.
    double rowHeight = 0;
};

struct Pair {
    /// The name of a list, for each of whose rows the pair is repeated.
    Text each;
    Text label;
    Text field;
    bool bold = false;
};

struct Block {
    enum Type { Paragraph, Row, Stack, Pairs, Table, Space, Rule, PageBreak };

    Type type = Paragraph;
    /// The paragraph, or the name of the table's list.
    Text text;
    Style style;
    Text when;
    Text unless;
    std::vector<Block> children;
    std::vector<Pair> pairs;
    Grid grid;
    /// Share of the row that holds it.
    double width = 1;
    /// Millimetres.
    double space = 0;
    double indent = 0;
    bool box = false;
    bool shade = false;
    bool omitZero = false;
};

using Band = std::vector<Block>;

struct Layout {
    bool landscape = false;
    double fontSize = 9;
    /// Millimetres.
    double margin = 12;
    std::map<std::string, Text, std::less<>> texts;

    Band title;
    Band pageHeader;
    /// The rows are printed as a table or, each by itself, as the detail band.
    Grid grid;
    Band detail;
    int across = 1;
    Band summary;
    Band footer;
};

/// The file of the layout or template of that name.
using Finder = std::function<std::optional<Path>(const std::string& name)>;

/// Throws a `Refusal` with file, line and reason.
Layout load(const Path& file, const Finder& findTemplate);

} // namespace brv::layout
