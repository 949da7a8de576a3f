#pragma once

#include "platform/files.h"
#include "platform/value.h"

#include <vector>

// Pages that the user reads and prints in a browser. Whatever goes in is text: there is no way to
// pass markup, so no stored name can become a tag.
namespace brv::html {

/// A piece of a line. Made from anything that a `Value` takes; "\n" breaks the line.
class Text {
public:
    Text() = default;
    template <std::convertible_to<Value> T>
    Text(const T& content) : Text(of(content))
    {
    }

    Text bold() const { return wrapped("<b>", "</b>"); }
    /// In a small frame of its own, like a box of a paper form.
    Text boxed() const { return wrapped("<span class=\"box\">", "</span>"); }
    Text operator+(const Text& more) const;

    const std::string& markup() const { return escaped; }
    bool isNumber() const { return numeric; }

private:
    static Text of(const Value& value);
    Text wrapped(std::string_view before, std::string_view after) const;

    std::string escaped;
    bool numeric = false;
};

/// Numbers stand to the right and texts to the left, unless told otherwise.
class Cell {
public:
    Cell() = default;
    template <std::convertible_to<Text> T>
    Cell(const T& content) : text(content), look(text.isNumber() ? "right" : "")
    {
    }

    Cell across(int columns) const;
    Cell down(int rows) const;
    Cell left() const { return styled("left"); }
    Cell centred() const { return styled("centre"); }
    Cell right() const { return styled("right"); }
    Cell bold() const { return styled("bold"); }
    Cell large() const { return styled("large"); }
    Cell borderless() const { return styled("bare"); }

private:
    friend class Page;
    Cell styled(std::string_view style) const;

    Text text;
    std::string look;
    int columns = 1, rows = 1;
};

using Cells = std::vector<Cell>;

enum class Paper {
    /// In a frame of fixed width on the screen.
    Portrait,
    /// As wide as its table needs.
    Landscape,
};

/// A page for A4, built from top to bottom. A table lasts until something other than a row follows.
class Page {
public:
    /// The title is that of the browser's window. `style` holds the rules that this page adds to
    /// the common ones.
    explicit Page(const Text& title, Paper paper = Paper::Portrait, std::string_view style = {});

    void title(const Text& text) { block("h1", text); }
    void heading(const Text& text) { block("h2", text); }
    void subheading(const Text& text) { block("h3", text); }
    void line(const Text& text) { block("p", text); }
    /// The line at the top of a sheet: to the left, in the middle and to the right.
    void banner(const Text& left, const Text& middle, const Text& right);
    void gap();
    void pageBreak();

    /// The widths are percents of the page; 0, or none at all, leaves a column to the browser.
    void table(const std::vector<int>& widths = {});
    /// The headings that come first are repeated on every printed sheet.
    void headings(const Cells& cells);
    void row(const Cells& cells);

    std::string markup() const;
    /// Fails as an `OutputFile` does.
    void save(const Path& file) const;

private:
    enum class Place { Outside, Table, Head, Body };

    void block(std::string_view tag, const Text& text);
    void writeRow(std::string_view tag, const Cells& cells);
    void leaveTable();
    std::string_view tableEnding() const;
    std::string ending() const;

    std::string written;
    Place place = Place::Outside;
};

} // namespace brv::html
