#pragma once

#include <QIcon>
#include <QString>

#include <functional>
#include <string_view>

class QEvent;

// For the few files that handle widgets themselves.
namespace brv {

inline QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

/// One of the built-in pictures.
QIcon picture(const char* name);

/// The window over which a dialog opens.
QWidget* frontWindow();

/// Sees the object's events first, for as long as it lives; true swallows one.
void watchEvents(QObject* object, std::function<bool(QEvent&)> filter);

} // namespace brv
