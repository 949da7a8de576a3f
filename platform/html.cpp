#include "platform/html.h"

#include "platform/markup.h"
#include "platform/output_file.h"
#include "platform/text.h"

namespace brv::html {
namespace {

// A printed row is a little under 13 pixels high, so that 75 of them fit between the margins.
constexpr std::string_view commonStyle = R"(
body { font: 11px Arial, sans-serif; color: black; background: white; }
main { margin: 0 auto; padding: 16px; }
h1, h2, h3, p { margin: 0; padding: 2px 0; font-size: 12px; }
h1 { font-size: 16px; padding-bottom: 6px; }
h2, h3 { text-indent: 0.85em; }
p, table { font-size: inherit; }
table { width: 100%; border-collapse: collapse; }
td, th { border: 1px solid black; padding: 2px 4px; }
th { background: #eee; }
.right { text-align: right; }
.left { text-align: left; }
.centre { text-align: center; }
.bold { font-weight: bold; }
.large { font-size: 16px; font-weight: bold; }
.bare { border: none; background: none; }
.box { display: inline-block; text-indent: 0; border: 1px solid black; padding: 0 6px; margin-left: 6px; }
.gap { height: 1em; }
h2 + .gap, h3 + .gap { display: none; }
table + h2, table + h3 { margin-top: 0.5em; }
.break { page-break-after: always; }
@media screen {
  .break { margin: 16px -16px; border-top: 1px solid gray; }
}
@media print {
  body { margin: 0; font-size: 9px; line-height: 10px; }
  main { padding: 0 1px; }
  h2, h3 { font-size: 10px; padding: 1px 0; }
  td, th { padding: 0.5px 3px; }
  tr { page-break-inside: avoid; }
}
)";

constexpr std::string_view portraitStyle = R"(@page { size: A4; margin: 2cm; }
@media screen { main { width: 900px; box-sizing: border-box; border: 1px solid gray; } }
)";

constexpr std::string_view landscapeStyle = "@page { size: A4 landscape; margin: 1cm; }\n";

// A cell without content would lose its height.
std::string_view umplehtm(std::string_view markup)
{
    return markup.find_first_not_of(' ') == markup.npos ? "&nbsp;" : markup;
}

} // namespace

Text Text::of(const Value& value)
{
    std::vector<std::string> lines = split(value.text(), '\n');
    for (std::string& line : lines)
        line = escapeMarkup(line, Letters::References);
    Text text;
    text.escaped = join(lines, "<br>");
    text.numeric = value.isNumeric();
    return text;
}

Text Text::wrapped(std::string_view before, std::string_view after) const
{
    Text text = *this;
    text.escaped.insert(0, before).append(after);
    return text;
}

Text Text::operator+(const Text& more) const
{
    Text text;
    text.escaped = escaped + more.escaped;
    return text;
}

Cell Cell::across(int count) const
{
    Cell cell = *this;
    cell.columns = count;
    return cell;
}

Cell Cell::down(int count) const
{
    Cell cell = *this;
    cell.rows = count;
    return cell;
}

Cell Cell::styled(std::string_view style) const
{
    Cell cell = *this;
    if (!contains(look, style))
        cell.look.append(look.empty() ? "" : " ").append(style);
    return cell;
}

Page::Page(const Text& title, Paper paper, std::string_view style)
    : written(cat("<!DOCTYPE html>\n<html lang=\"ro\">\n<head>\n"
                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>",
                  title.markup(), "</title>\n<style>", commonStyle,
                  paper == Paper::Portrait ? portraitStyle : landscapeStyle, style,
                  "</style>\n</head>\n<body>\n<main>\n"))
{
}

void Page::banner(const Text& left, const Text& middle, const Text& right)
{
    table();
    row({Cell(left).left().bold().borderless(), Cell(middle).centred().bold().borderless(),
         Cell(right).right().bold().borderless()});
    leaveTable();
}

void Page::gap()
{
    leaveTable();
    written += "<div class=\"gap\"></div>\n";
}

void Page::pageBreak()
{
    leaveTable();
    written += "<div class=\"break\"></div>\n";
}

void Page::table(const std::vector<int>& widths)
{
    leaveTable();
    written += "<table>";
    for (const int width : widths)
        written += width ? cat("<col style=\"width:", width, "%\">") : "<col>";
    place = Place::Table;
}

void Page::headings(const Cells& cells)
{
    if (place == Place::Outside)
        table();
    if (place == Place::Table) {
        written += "<thead>\n";
        place = Place::Head;
    }
    writeRow("th", cells);
}

void Page::row(const Cells& cells)
{
    if (place == Place::Outside)
        table();
    if (place != Place::Body)
        written += place == Place::Head ? "</thead><tbody>\n" : "<tbody>\n";
    place = Place::Body;
    writeRow("td", cells);
}

std::string Page::markup() const
{
    return written + ending();
}

void Page::save(const Path& file) const
{
    OutputFile out(file);
    out.write(markup());
    out.commit();
}

void Page::block(std::string_view tag, const Text& text)
{
    leaveTable();
    written += cat("<", tag, ">", text.markup(), "</", tag, ">\n");
}

void Page::writeRow(std::string_view tag, const Cells& cells)
{
    written += "<tr>";
    for (const Cell& cell : cells) {
        written.append("<").append(tag);
        if (!cell.look.empty())
            written.append(" class=\"").append(cell.look).append("\"");
        if (cell.columns > 1)
            written += cat(" colspan=\"", cell.columns, "\"");
        if (cell.rows > 1)
            written += cat(" rowspan=\"", cell.rows, "\"");
        written.append(">").append(umplehtm(cell.text.markup())).append("</").append(tag).append(">");
    }
    written += "</tr>\n";
}

void Page::leaveTable()
{
    written += tableEnding();
    place = Place::Outside;
}

std::string_view Page::tableEnding() const
{
    switch (place) {
    case Place::Outside: return "";
    case Place::Table: return "</table>\n";
    case Place::Head: return "</thead></table>\n";
    default: return "</tbody></table>\n";
    }
}

std::string Page::ending() const
{
    return cat(tableEnding(), "</main>\n</body>\n</html>\n");
}

} // namespace brv::html
