#include "platform/accents.h"

#include <QString>

namespace brv {

std::string withoutAccents(std::string_view text)
{
    QString letters =
        QString::fromUtf8(text.data(), std::ssize(text)).normalized(QString::NormalizationForm_D);
    return letters.removeIf([](QChar character) { return character.isMark(); }).toStdString();
}

} // namespace brv
