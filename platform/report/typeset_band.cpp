#include "platform/report/typeset.h"

namespace brv::layout {
namespace {

constexpr double gutter = 4 * millimetre;
constexpr double padding = 1.8 * millimetre;

Strips typesetBlock(const Block& block, const Scope& scope, const Style& outer, double width);

bool shown(const Block& block, const Scope& scope)
{
    return scope.holds(block.when) && (block.unless.empty() || !scope.holds(block.unless));
}

Strips paragraph(const std::string& text, const Style& style, double width, double indent = 0)
{
    const Face& face = Face::of(style);
    Strips lines;
    for (const QString& line : face.wrap(QString::fromStdString(text), width, indent)) {
        const double x = lines.empty() ? indent : 0;
        lines.emplace_back(Strip{face.lineHeight()}).write(line, style, x, 0, width - x);
    }
    return lines;
}

Strip sideBySide(const Band& blocks, const Scope& scope, const Style& style, double width)
{
    double shares = 0;
    for (const Block& block : blocks)
        shares += block.width;
    const double unit = (width - gutter * double(std::ssize(blocks) - 1)) / shares;

    Strip row;
    double x = 0;
    for (const Block& block : blocks) {
        row.place(joined(typesetBlock(block, scope, style, unit * block.width)), x, 0);
        x += unit * block.width + gutter;
    }
    return row;
}

Strip pairLine(const Pair& pair, const Value& value, const Scope& scope, const Style& style, double width)
{
    const Style label = within(style, {.bold = pair.bold});
    const Style figure = within(label, {.align = Align::Right});
    const std::string text = scope.format(value, "", pair.field.place);
    const double figureWidth = std::min(Face::of(figure).width(QString::fromStdString(text)), width * 0.6);

    constexpr double lead = 0.3 * millimetre;
    Strip line;
    line.place(joined(paragraph(scope.expand(pair.label), label, width - figureWidth - padding)), 0, lead);
    line.place(joined(paragraph(text, figure, figureWidth)), width - figureWidth, lead);
    line.height += lead;
    line.draw(Mark::Hairline, 0, line.height, width, 0);
    return line;
}

Strips pairs(const Block& block, const Scope& scope, const Style& style, double width)
{
    Strips lines;
    const auto add = [&](const Pair& pair, const Scope& in) {
        const Value value = pair.field.empty() ? Value() : in.value(pair.field);
        if (!block.omitZero || !value.empty() || pair.bold)
            lines.push_back(pairLine(pair, value, in, style, width));
    };
    for (const Pair& pair : block.pairs) {
        if (pair.each.empty())
            add(pair, scope);
        else
            for (const Figures& row : scope.list(pair.each))
                add(pair, scope.inner(row, {}));
    }
    return lines;
}

Strips contents(const Block& block, const Scope& scope, const Style& style, double width)
{
    switch (block.type) {
    case Block::Paragraph:
        return paragraph(scope.expand(block.text), style, width, block.indent * millimetre);
    case Block::Row: return {sideBySide(block.children, scope, style, width)};
    case Block::Stack: return typeset(block.children, scope, style, width);
    case Block::Pairs: return pairs(block, scope, style, width);
    case Block::Table:
        return typeset(block.grid, scope.inner(scope.figures, scope.list(block.text)), style, width);
    case Block::Space: return {Strip{block.space * millimetre}};
    case Block::PageBreak: return {Strip{.startsPage = true}};
    case Block::Rule: break;
    }
    Strip rule{padding};
    rule.draw(Mark::Line, 0, padding / 2, width, 0);
    return {rule};
}

Strips typesetBlock(const Block& block, const Scope& scope, const Style& outer, double width)
{
    if (!shown(block, scope))
        return {};
    const Style style = within(outer, block.style);
    if (!block.box && !block.shade)
        return contents(block, scope, style, width);

    const Strip inside = joined(contents(block, scope, style, width - 2 * padding));
    const double inset = block.box ? padding : padding / 2;
    Strip panel{inside.height + 2 * inset};
    if (block.shade)
        panel.draw(Mark::Shade, 0, 0, width, panel.height);
    if (block.box)
        panel.frame(0, 0, width, panel.height);
    panel.place(inside, padding, inset);
    return {panel};
}

} // namespace

Style within(const Style& outer, Style style)
{
    return {style.size > 0 ? style.size : outer.size, style.bold || outer.bold, style.italic || outer.italic,
            style.muted || outer.muted, style.align == Align::Natural ? outer.align : style.align};
}

Strips typeset(const Band& band, const Scope& scope, const Style& style, double width)
{
    Strips strips;
    for (const Block& block : band)
        for (Strip& strip : typesetBlock(block, scope, style, width))
            strips.push_back(std::move(strip));
    return strips;
}

} // namespace brv::layout
