/*
 * Supplies scratch folders, runs outside programs and turns documents into text. textOf joins the
 * three: it writes a PDF, has pdftotext read it through outputOf and squeezes the blanks. A
 * program that fails marks the test as failed, but its output is still returned.
 */
#include "support/outside.h"

#include "d112/written_declarations.h"

#include "platform/report/document.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brv::test {

// In memory where the system offers that: every commit waits for the disk.
TemporaryFolder::TemporaryFolder()
{
    QTemporaryDir folder((isFolder("/dev/shm") ? "/dev/shm" : QDir::tempPath()) + "/brevana test XXXXXX");
    // The QTemporaryDir ends with this constructor and would take the folder along; the destructor
    // below removes it instead.
    folder.setAutoRemove(false);
    if (!folder.isValid())
        throw WriteFailure();
    path = folder.path().toStdString();
}

TemporaryFolder::~TemporaryFolder()
{
    // Has to look at the folder before it is emptied.
    checkWrittenDeclarations(path);
    std::error_code ignored;
    // With an error code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

Path sourceFile(const Path& relative)
{
    return BREVANA_SOURCE / relative;
}

std::string outputOf(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList words;
    for (const std::string& argument : arguments)
        words << QString::fromStdString(argument);
    QProcess process;
    process.start(QString::fromStdString(program), words);
    // Four minutes, in milliseconds. The exit code counts only after a normal exit, so all three
    // are checked.
    const bool finished = process.waitForFinished(240'000);
    const std::string output = process.readAllStandardOutput().toStdString();
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program << ": " << output << process.readAllStandardError().toStdString();
    return output;
}

std::string python(const std::string& script, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words = {"-X", "utf8", "-c", script};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return outputOf("/usr/bin/python3", words);
}

std::optional<Path> pictureFolder()
{
    const char* folder = std::getenv("BREVANA_PICTURES");
    if (!folder)
        return std::nullopt;
    makeFolder(folder);
    return folder;
}

std::string textOf(const Document& document, const std::string& name)
{
    const TemporaryFolder scratch;
    // A name without a picture folder still ends up in the scratch folder, which lives until the
    // text has been read.
    const Path file =
        name.empty() ? scratch.path / "pages.pdf" : pictureFolder().value_or(scratch.path) / (name + ".pdf");
    document.writePdf(file);
    static const QRegularExpression blanks(" +");
    return QString::fromStdString(outputOf("pdftotext", {"-layout", file, "-"}))
        .replace(blanks, " ")
        .toStdString();
}

} // namespace brv::test
