#include "platform/report/document.h"

#include "platform/report/typeset.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace brv {

using namespace layout;

struct Document::Pages {
    bool landscape = false;
    double width = 0;
    double height = 0;
    Strips sheets;
};

namespace {

constexpr double gap = 3 * millimetre;

// Fonts need an application object, which the developers' tools do not have.
void ensureFonts()
{
    if (QCoreApplication::instance())
        return;
    static char name[] = "brevana", option[] = "-platform", platform[] = "offscreen";
    static char* arguments[] = {name, option, platform, nullptr};
    static int count = 3;
    new QGuiApplication(count, arguments);
}

void append(Strips& to, Strips more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Each row's band stays on one page when it can; several across share a strip.
Strips details(const Layout& layout, const Scope& report, const Style& style, double width)
{
    Strips strips;
    if (layout.detail.empty())
        return strips;
    const double share = (width - gap * (layout.across - 1)) / layout.across;
    for (int i = 0; i < std::ssize(report.rows); ++i) {
        Strips band = typeset(layout.detail, report.inner(report.rows[i], report.rows, i + 1), style, share);
        if (layout.across > 1) {
            if (i % layout.across == 0)
                strips.emplace_back();
            strips.back().place(joined(band), (share + gap) * (i % layout.across), 0);
            continue;
        }
        for (Strip& strip : band)
            strip.keepWithNext = &strip != &band.back();
        append(strips, std::move(band));
    }
    return strips;
}

double topOf(const Mark& text)
{
    return text.y - text.face->baseline();
}

// The topmost line always stays above the cut, so that cutting comes to an end.
bool isTextBelow(const Mark& mark, double cut)
{
    return mark.face && topOf(mark) > point && topOf(mark) + mark.face->lineHeight() > cut + point;
}

bool hasTextBelow(const Strip& strip, double cut)
{
    return std::ranges::any_of(strip.marks, [&](const Mark& mark) { return isTextBelow(mark, cut); });
}

/// What stands above the cut, and the rest. Lines of text stay whole; rules and shades are divided.
std::pair<Strip, Strip> divided(const Strip& strip, double cut)
{
    double seam = strip.height;
    for (const Mark& mark : strip.marks)
        if (isTextBelow(mark, cut))
            seam = std::min(seam, topOf(mark));

    Strip above{cut}, below{strip.height - seam};
    for (Mark mark : strip.marks) {
        const double top = mark.y, bottom = mark.y + mark.height;
        if (isTextBelow(mark, cut)) {
            mark.y -= float(seam);
            below.marks.push_back(std::move(mark));
        } else if (mark.face) {
            above.marks.push_back(std::move(mark));
        } else {
            if (top <= std::min(seam, cut))
                above.draw(mark.type, mark.x, top, mark.width, std::min(bottom, cut) - top);
            if (const double from = std::max(top, seam); bottom > seam)
                below.draw(mark.type, mark.x, from - seam, mark.width, bottom - from);
        }
    }
    return {std::move(above), std::move(below)};
}

/// The room that must be left for a strip to start on the current page, of which a new one offers `whole`.
double roomNeeded(const Strips& body, std::size_t i, double whole)
{
    const double own = body[i].height;
    if (own > whole)
        return whole / 2;
    double kept = own;
    if (i == 0 || !body[i - 1].keepWithNext)
        for (std::size_t j = i; j + 1 < body.size() && body[j].keepWithNext && !body[j + 1].startsPage; ++j)
            kept += body[j + 1].height;
    return kept > whole ? own : kept;
}

/// The page header stands on every page but the first, which has the title.
Strips paginate(const Strips& body, const Strip& pageHeader, double room)
{
    Strips sheets(1);
    bool isFresh = true;
    const auto left = [&] { return room - sheets.back().height; };
    const auto add = [&](const Strip& strip) { sheets.back().place(strip, 0, sheets.back().height); };
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto turnPage = [&] {
            sheets.push_back(pageHeader);
            if (body[i].heading)
                add(*body[i].heading);
        };
        Strip strip = body[i];
        const bool overflows = roomNeeded(body, i, room - pageHeader.height) > left();
        if (overflows && strip.marks.empty() && !strip.startsPage && !strip.keepWithNext)
            continue;
        if (!isFresh && (overflows || strip.startsPage)) {
            turnPage();
            isFresh = true;
        }
        isFresh = isFresh && strip.marks.empty();
        while (strip.height > left() && hasTextBelow(strip, left())) {
            auto [above, below] = divided(strip, left());
            add(above);
            turnPage();
            strip = std::move(below);
        }
        add(strip);
    }
    if (isFresh && sheets.size() > 1)
        sheets.pop_back();
    return sheets;
}

} // namespace

Document::Document(const Layout& layout, const Report& report)
{
    ensureFonts();
    Pages result{layout.landscape, 210 * millimetre, 297 * millimetre};
    if (layout.landscape)
        std::swap(result.width, result.height);
    const double margin = layout.margin * millimetre;
    const double width = result.width - 2 * margin;

    const Style style{.size = layout.fontSize};
    const Scope scope{layout, report.dateSeparator, report.values, report.rows};
    const auto footer = [&](int page, int count) {
        const Figures numbers = Figures().set("#page", page).set("#pages", count);
        return joined(typeset(layout.footer, scope.inner(numbers, scope.rows), style, width));
    };

    Strips body = typeset(layout.title, scope, style, width);
    append(body, typeset(layout.grid, scope, style, width));
    append(body, details(layout, scope, style, width));
    append(body, typeset(layout.summary, scope, style, width));

    const double footerTop = result.height - margin - footer(1, 1).height;
    const Strips sheets =
        paginate(body, joined(typeset(layout.pageHeader, scope, style, width)), footerTop - gap - margin);
    for (const Strip& content : sheets) {
        Strip& sheet = result.sheets.emplace_back();
        sheet.place(content, margin, margin);
        sheet.place(footer(int(result.sheets.size()), int(sheets.size())), margin, footerTop);
    }
    pages = std::make_shared<const Pages>(std::move(result));
}

int Document::pageCount() const
{
    return static_cast<int>(pages->sheets.size());
}

bool Document::isLandscape() const
{
    return pages->landscape;
}

double Document::pageWidth() const
{
    return pages->width / point;
}

double Document::pageHeight() const
{
    return pages->height / point;
}

void Document::paint(QPainter& painter, int page) const
{
    const std::vector<Mark>& marks = pages->sheets.at(page).marks;
    painter.save();
    painter.scale(1 / point, 1 / point);

    QList<QLineF> hairlines, lines;
    for (const Mark& mark : marks) {
        if (mark.type == Mark::Shade)
            painter.fillRect(QRectF(mark.x, mark.y, mark.width, mark.height), QColor(236, 239, 242));
        else if (!mark.face)
            (mark.type == Mark::Line ? lines : hairlines)
                << QLineF(mark.x, mark.y, mark.x + mark.width, mark.y + mark.height);
    }
    painter.setPen(QPen(QColor(176, 182, 188), 0.35 * point));
    painter.drawLines(hairlines);
    painter.setPen(QPen(QColor(70, 76, 82), 0.55 * point));
    painter.drawLines(lines);

    const Mark* previous = nullptr;
    for (const Mark& mark : marks) {
        if (!mark.face)
            continue;
        if (!previous || previous->face != mark.face)
            painter.setFont(mark.face->font());
        if (!previous || previous->type != mark.type)
            painter.setPen(mark.type == Mark::Letters ? QColor(Qt::black) : QColor(96, 102, 108));
        painter.drawText(QPointF(mark.x, mark.y), mark.text);
        previous = &mark;
    }
    painter.restore();
}

bool Document::print(QPagedPaintDevice& device, int firstPage, int lastPage) const
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins({});
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    for (int page = firstPage; page <= lastPage; ++page) {
        if (page > firstPage && !device.newPage())
            return false;
        paint(painter, page);
    }
    return painter.end();
}

void Document::writePdf(const Path& file) const
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setCreator("Brevana");
    if (!print(writer, 0, pageCount() - 1))
        throw WriteFailure();
    writeFile(file, {bytes.data().constData(), std::size_t(bytes.size())});
}

} // namespace brv
