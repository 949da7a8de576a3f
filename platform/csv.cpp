#include "platform/csv.h"

#include <utility>

namespace brv {

std::vector<std::vector<std::string>> parseCsv(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row(1);
    const auto endRow = [&] {
        if (row.size() > 1 || !row.front().empty())
            rows.push_back(std::exchange(row, {""}));
    };
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && text.substr(i).starts_with("\"\""))
            row.back() += text[i++];
        else if (c == '"' && (quoted || row.back().empty()))
            quoted = !quoted;
        else if (!quoted && c == ',')
            row.emplace_back();
        else if (!quoted && c == '\n')
            endRow();
        else if (quoted || c != '\r')
            row.back() += c;
    }
    endRow();
    return rows;
}

} // namespace brv
