#include "platform/desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace brv {
namespace {

std::function<bool(const Path&)> interceptor;

} // namespace

bool openDocument(const Path& file)
{
    if (!isFile(file))
        return false;
    if (interceptor)
        return interceptor(file);
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromStdU16String(absolute(file).u16string())));
}

void interceptDocuments(std::function<bool(const Path&)> receiver)
{
    interceptor = std::move(receiver);
}

bool openAddress(const std::string& url)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

bool startProgram(const std::string& program, const std::vector<std::string>& arguments, const Path& folder)
{
    QStringList words;
    for (const std::string& argument : arguments)
        words << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), words,
                                   QString::fromStdU16String(folder.u16string()));
}

} // namespace brv
