#pragma once

#include "platform/report/layout.h"
#include "platform/report/report.h"

class QPagedPaintDevice;
class QPainter;

namespace brv {

/// A report broken into A4 pages. Preview, printer and PDF are all painted from it.
class Document {
public:
    /// Throws a `Refusal` with file, line and reason for a name that the report does not supply.
    Document(const layout::Layout& layout, const Report& report);

    int pageCount() const;
    bool isLandscape() const;
    /// In points.
    double pageWidth() const;
    double pageHeight() const;

    /// Pages count from 0; a unit of the painter is a point.
    void paint(QPainter& painter, int page) const;
    bool print(QPagedPaintDevice& device, int firstPage, int lastPage) const;
    /// Throws `WriteFailure`.
    void writePdf(const Path& file) const;

    /// What a copy of the pages is called, without its ending; the layout's name when empty.
    std::string savedName;

private:
    struct Pages;
    std::shared_ptr<const Pages> pages;
};

} // namespace brv
