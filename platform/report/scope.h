#pragma once

#include "platform/report/layout.h"
#include "platform/report/report.h"

#include <span>

namespace brv::layout {

/// Where a layout looks a name up: in a row, then in whatever surrounds it, out to the report.
struct Scope {
    const Layout& layout;
    char dateSeparator;
    const Figures& figures;
    /// What {#count} and {field:sum} run over.
    std::span<const Figures> rows;
    const Scope* outer = nullptr;
    /// {#}
    int number = 0;

    Scope inner(const Figures& row, std::span<const Figures> over, int position = 0) const;

    Value value(std::string_view name, const std::string& place) const;
    Value value(const Text& field) const { return value(field.source, field.place); }
    Value sum(std::string_view name, const std::string& place) const;
    const std::vector<Figures>& list(const Text& name) const;
    /// An absent condition holds.
    bool holds(const Text& condition) const { return condition.empty() || value(condition).flag(); }

    std::string format(const Value& value, std::string_view format, const std::string& place) const;
    std::string expand(const Text& text) const;

private:
    std::optional<Value> find(std::string_view name) const;
    /// `insertions` counts the layout's own texts that have gone into the outermost one.
    std::string expand(const Text& text, int& insertions) const;
    std::string placeholder(std::string_view inside, const std::string& place, int& insertions) const;
};

} // namespace brv::layout
