/*
 * Passes files, web addresses and programs on to the system through Qt. One process-wide receiver,
 * set by `interceptDocuments`, can take documents before the desktop gets them; web addresses and
 * programs do not go past it.
 */
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QEventLoop>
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
    // The test for a regular file comes first, so a receiver is never handed a missing one.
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

bool runProgram(const Path& program, const Path& folder)
{
    QProcess process;
    QEventLoop waiting;
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    process.setWorkingDirectory(QString::fromStdU16String(folder.u16string()));
    process.start(QString::fromStdU16String(absolute(program).u16string()), {});
    if (!process.waitForStarted())
        return false;
    // A program that has already ended has sent its `finished` signal, and the loop would then
    // wait for a signal that does not come again.
    if (process.state() != QProcess::NotRunning)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return true;
}

} // namespace brv
