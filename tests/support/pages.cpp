/*
 * Has a Python script parse an HTML file and keeps the page's text and table rows for lookup. The
 * script prints the text as its first line and then a line per table row with "|" between cells,
 * which the constructor splits again. A lookup that finds no match returns a text starting with
 * "no", so a failed comparison shows what was missing.
 */
#include "support/pages.h"

#include <algorithm>

namespace brv::test {
namespace {

// A cell that spans rows or columns is repeated in every place it covers, so columns line up: "A"
// over two columns followed by "B" gives "A|A|B". Rows of all tables are numbered in one sequence.
constexpr const char* parser = R"(import sys
from html.parser import HTMLParser
class Page(HTMLParser):
    text, grid, row, cell, hidden = [], {}, -1, None, False
    def handle_starttag(self, tag, attributes):
        assert tag != 'script'
        self.hidden = tag in ('style', 'title')
        if tag != 'b': self.handle_data(' ')
        if tag == 'tr': self.row += 1
        if tag in ('td', 'th'):
            self.cell, span = [], lambda name: range(int(dict(attributes).get(name, 1)))
            column = next(c for c in range(999) if c not in self.grid.get(self.row, {}))
            for r in span('rowspan'):
                for c in span('colspan'): self.grid.setdefault(self.row + r, {})[column + c] = self.cell
    def handle_endtag(self, tag):
        if tag in ('td', 'th'): self.cell = None
    def handle_data(self, data):
        if not self.hidden: self.text.append(data)
        if self.cell is not None: self.cell.append(data)
page = Page()
page.feed(open(sys.argv[1], encoding='utf-8').read())
plain = lambda pieces: ' '.join(''.join(pieces).split())
print(plain(page.text), *('|'.join(plain(row[c]) for c in sorted(row)) for row in page.grid.values()), sep='\n', end=''))";

} // namespace

ParsedPage::ParsedPage(const Path& file, const std::string& name)
{
    const Texts lines = split(python(parser, {file.string()}), '\n');
    text = lines.at(0);
    for (std::size_t i = 1; i < lines.size(); ++i)
        rows.push_back(split(lines[i], '|'));
    if (const auto folder = pictureFolder(); folder && !name.empty())
        copyFile(file, *folder / (name + ".html"));
}

std::string ParsedPage::row(const std::string& firstCell) const
{
    for (const Texts& cells : rows)
        if (cells.front() == firstCell)
            return join(cells, "|");
    return "no row " + firstCell;
}

std::string ParsedPage::after(const std::string& label) const
{
    for (const Texts& cells : rows)
        if (const auto found = std::ranges::find(cells, label); cells.end() - found > 1)
            return found[1];
    return "no label " + label;
}

std::string ParsedPage::at(const std::string& firstCell, const std::string& heading) const
{
    for (const Texts& cells : rows)
        if (const auto found = std::ranges::find(cells, heading); found != cells.end())
            return split(row(firstCell), '|').at(found - cells.begin());
    return "no column " + heading;
}

} // namespace brv::test
