#pragma once

#include "platform/report/document.h"

class QDialog;
class QPrinter;
class QWidget;

namespace brv {

/// The printer of the whole program, as the user last set it up.
QPrinter& printer();

/// A window that shows the pages, from which they can be printed or saved as PDF. `failed` is
/// told, in words for the user, when either does not work.
QDialog* makePreview(const Document& document, const std::string& name, QWidget* parent,
                     const std::function<void(const std::string&)>& failed);

/// The pages that such a window shows.
const Document& previewed(const QWidget& preview);

} // namespace brv
