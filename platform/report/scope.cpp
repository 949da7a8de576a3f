#include "platform/report/scope.h"

#include "platform/text.h"

namespace brv::layout {

Scope Scope::inner(const Figures& row, std::span<const Figures> over, int position) const
{
    return {layout, dateSeparator, row, over, this, position};
}

std::optional<Value> Scope::find(std::string_view name) const
{
    if (name == "#")
        return number;
    if (name == "#count")
        return rows.size();
    for (const Scope* scope = this; scope; scope = scope->outer)
        if (auto found = scope->figures.find(name))
            return found;
    return std::nullopt;
}

Value Scope::value(std::string_view name, const std::string& place) const
{
    if (auto found = find(name))
        return *found;
    if (const auto text = layout.texts.find(name); text != layout.texts.end())
        return text->second.source;
    fault(place, cat("camp necunoscut \"", name, "\""));
}

Value Scope::sum(std::string_view name, const std::string& place) const
{
    Number total;
    int decimals = 0;
    for (const Figures& row : rows) {
        const Value term = inner(row, rows).value(name, place);
        total += term.number();
        decimals = std::max(decimals, term.decimals());
    }
    return {total, decimals};
}

const std::vector<Figures>& Scope::list(const Text& name) const
{
    for (const Scope* scope = this; scope; scope = scope->outer)
        if (const auto* found = scope->figures.findList(name.source))
            return *found;
    fault(name.place, cat("lista necunoscuta \"", name.source, "\""));
}

std::string Scope::format(const Value& value, std::string_view how, const std::string& place) const
{
    if (how.empty())
        return printed(value, dateSeparator);
    if (how.size() == 1 && isDigits(how))
        return printed({value.number(), how.front() - '0'});
    if (how == "plain")
        return value.text();
    if (how == "short")
        return replaceAll(value.number().text(), ".", ",");
    if (how == "upper")
        return upper(value.text());
    if (how == "dots")
        return value.empty() ? std::string(24, '.') : printed(value, dateSeparator);
    if (how == "x")
        return value.empty() ? "" : "X";
    fault(place, cat("format necunoscut \"", how, "\""));
}

std::string Scope::placeholder(std::string_view inside, const std::string& place, int& insertions) const
{
    constexpr int mostInsertions = 200;
    const auto colon = inside.find(':');
    const std::string_view name = inside.substr(0, colon);
    const std::string_view how = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
    if (how == "sum")
        return printed(sum(name, place));
    // Only the layout's own texts are searched again; stored text is printed as it is.
    if (const auto text = layout.texts.find(name); text != layout.texts.end() && !find(name)) {
        if (++insertions > mostInsertions)
            fault(place, cat("textul \"", name, "\" se repeta de prea multe ori"));
        return format(expand(text->second, insertions), how, place);
    }
    return format(value(name, place), how, place);
}

std::string Scope::expand(const Text& text) const
{
    int insertions = 0;
    return expand(text, insertions);
}

std::string Scope::expand(const Text& text, int& insertions) const
{
    std::string result;
    std::string_view rest = text.source;
    for (std::size_t open = 0; (open = rest.find('{')) != std::string_view::npos;) {
        const auto close = rest.find('}', open);
        if (close == std::string_view::npos)
            fault(text.place, "lipseste \"}\"");
        result.append(rest.substr(0, open))
            .append(placeholder(rest.substr(open + 1, close - open - 1), text.place, insertions));
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

} // namespace brv::layout
