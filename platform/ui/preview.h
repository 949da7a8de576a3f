#pragma once

#include "platform/files.h"
#include "platform/report/document.h"

class QDialog;
class QPrinter;
class QWidget;

namespace brv {

/// The printer of the whole program, as the user last set it up.
QPrinter& printer();

/// A window that shows the pages, from which they can be printed or saved as PDF, in `saveFolder`
/// unless the user goes elsewhere. `failed` is told, in words for the user, when either does not work.
QDialog* makePreview(const Document& document, const std::string& name, const Path& saveFolder,
                     QWidget* parent, const std::function<void(const std::string&)>& failed);

/// The pages that such a window shows.
const Document& previewed(const QWidget& preview);

} // namespace brv
