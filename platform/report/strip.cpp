#include "platform/report/strip.h"

#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace brv::layout {

const Face& Face::of(const Style& style)
{
    // Never destroyed: fonts must not outlive the application object in a static destructor.
    static auto& faces = *new std::unordered_map<int, Face>();
    const int size = std::max(1, static_cast<int>(std::floor(style.size * point)));
    const auto [entry, isNew] = faces.try_emplace(size * 4 + style.bold * 2 + style.italic);
    if (isNew) {
        QFont& font = entry->second.type;
        font.setFamilies({"Liberation Sans", "Arial"});
        font.setPixelSize(size);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferNoShaping);
    }
    return entry->second;
}

double Face::width(QStringView text) const
{
    double total = 0;
    for (const QChar letter : text) {
        const auto [entry, isNew] = advances.try_emplace(letter.unicode());
        if (isNew)
            entry->second = QFontMetricsF(type).horizontalAdvance(letter);
        total += entry->second;
    }
    return total;
}

double Face::longestWord(const QString& text) const
{
    double longest = 0;
    for (const QString& word : text.simplified().split(' '))
        longest = std::max(longest, width(word));
    return longest;
}

std::vector<QString> Face::wrap(const QString& text, double limit, double indent) const
{
    constexpr double slack = 0.5;
    if (!text.contains('\n') && width(text) <= limit - indent + slack)
        return {text};

    std::vector<QString> lines;
    for (QString rest : QString(text).remove('\r').split('\n')) {
        do {
            double room = limit + slack - (lines.empty() ? indent : 0);
            qsizetype fitting = 0;
            while (fitting < rest.size() && (room -= width(QStringView(rest).mid(fitting, 1))) >= 0)
                ++fitting;
            const qsizetype blank = fitting < rest.size() ? rest.lastIndexOf(' ', fitting) : -1;
            const qsizetype taken = blank > 0 ? blank : std::max<qsizetype>(fitting, 1);
            lines.push_back(rest.left(taken));
            rest = rest.mid(taken).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}

void Strip::write(const QString& line, const Style& style, double x, double top, double width)
{
    if (line.isEmpty())
        return;
    const Face& face = Face::of(style);
    if (style.align == Align::Right || style.align == Align::Centre)
        x += (width - face.width(line)) / (style.align == Align::Centre ? 2 : 1);
    marks.push_back({style.muted ? Mark::MutedLetters : Mark::Letters, float(x), float(top + face.baseline()),
                     0, 0, &face, line});
}

void Strip::draw(Mark::Type type, double x, double y, double width, double height)
{
    marks.push_back({type, float(x), float(y), float(width), float(height)});
}

void Strip::frame(double x, double y, double width, double height)
{
    draw(Mark::Line, x, y, width, 0);
    draw(Mark::Line, x, y + height, width, 0);
    draw(Mark::Line, x, y, 0, height);
    draw(Mark::Line, x + width, y, 0, height);
}

void Strip::place(const Strip& other, double x, double y)
{
    for (Mark mark : other.marks) {
        mark.x += float(x);
        mark.y += float(y);
        marks.push_back(std::move(mark));
    }
    height = std::max(height, y + other.height);
}

Strip joined(const Strips& strips)
{
    Strip all;
    for (const Strip& strip : strips)
        all.place(strip, 0, all.height);
    return all;
}

} // namespace brv::layout
