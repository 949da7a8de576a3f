#pragma once

#include "platform/report/layout.h"

#include <QFont>
#include <QString>

#include <memory>
#include <unordered_map>

// Lengths are in twentieths of a point: fonts of whole sizes, the same on every device.
namespace brv::layout {

constexpr double point = 20;
constexpr double millimetre = point * 72 / 25.4;

/// A font that can measure without a device.
class Face {
public:
    static const Face& of(const Style& style);

    const QFont& font() const { return type; }
    double lineHeight() const { return type.pixelSize() * 1.25; }
    double baseline() const { return type.pixelSize() * 0.97; }
    double width(QStringView text) const;
    double longestWord(const QString& text) const;
    /// Breaks at blanks, and inside a word only when it is wider than the line.
    std::vector<QString> wrap(const QString& text, double width, double indent = 0) const;

private:
    QFont type;
    mutable std::unordered_map<char16_t, double> advances;
};

struct Mark {
    enum Type : unsigned char { Letters, MutedLetters, Hairline, Line, Shade };

    Type type;
    /// The start of a text's baseline, or the corner of a line or a shade.
    float x, y, width, height;
    const Face* face = nullptr;
    QString text = {};
};

/// A slice of the page, as wide as its band, that is split only when no page can hold it.
struct Strip {
    double height = 0;
    std::vector<Mark> marks = {};
    bool keepWithNext = false;
    bool startsPage = false;
    /// Repeated above the strip when it comes first on a page.
    std::shared_ptr<const Strip> heading = {};

    void write(const QString& line, const Style& style, double x, double top, double width);
    void draw(Mark::Type type, double x, double y, double width, double height);
    void frame(double x, double y, double width, double height);
    /// Lays the other strip over this one, and grows to hold it.
    void place(const Strip& other, double x, double y);
};

using Strips = std::vector<Strip>;

/// One under the other, as one.
Strip joined(const Strips& strips);

} // namespace brv::layout
