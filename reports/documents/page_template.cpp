#include "reports/documents/page_template.h"

#include "platform/markup.h"

namespace brv {
namespace {

constexpr std::string_view rowMarker = "#rand#";
constexpr auto nowhere = std::string_view::npos;

std::string filled(std::string_view text, const Placeholders& values)
{
    std::string result;
    for (;;) {
        const auto opening = text.find('#');
        const auto closing = opening == nowhere ? nowhere : text.find('#', opening + 1);
        if (closing == nowhere)
            return result.append(text);

        const auto found = values.find(text.substr(opening + 1, closing - opening - 1));
        if (found == values.end()) {
            // A colour, say: the second "#" may still open a placeholder.
            result.append(text.substr(0, closing));
            text.remove_prefix(closing);
        } else {
            result.append(text.substr(0, opening))
                .append(escapeMarkup(found->second.text(), Letters::References));
            text.remove_prefix(closing + 1);
        }
    }
}

} // namespace

std::string fillTemplate(std::string_view page, const Placeholders& values,
                         const std::vector<Placeholders>& rows)
{
    const auto first = page.find(rowMarker);
    const auto start = first + rowMarker.size();
    const auto second = first == nowhere ? nowhere : page.find(rowMarker, start);
    if (second == nowhere)
        return filled(page, values);

    std::string result = filled(page.substr(0, first), values);
    for (Placeholders row : rows) {
        row.insert(values.begin(), values.end());
        result += filled(page.substr(start, second - start), row);
    }
    return result + filled(page.substr(second + rowMarker.size()), values);
}

} // namespace brv
