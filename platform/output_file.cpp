#include "platform/output_file.h"

#include <QFile>

namespace brv {
namespace {

void expectWritten(bool written)
{
    if (!written)
        throw Refusal("Fisierul nu poate fi scris!");
}

PendingFile draftOf(const Path& target)
{
    try {
        return PendingFile(target);
    } catch (const WriteFailure&) {
        throw Refusal("Fisierul nu poate fi creat!");
    }
}

} // namespace

OutputFile::OutputFile(const Path& target)
    : pending(draftOf(target)),
      draft(std::make_unique<QFile>(QString::fromStdU16String(pending.path().u16string())))
{
    if (!draft->open(QIODevice::WriteOnly))
        throw Refusal("Fisierul nu poate fi creat!");
}

OutputFile::~OutputFile() = default;

void OutputFile::write(std::string_view bytes)
{
    expectWritten(draft->write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes));
}

void OutputFile::commit()
{
    expectWritten(reachesTheDisk(*draft));
    draft->close();
    try {
        pending.commit();
    } catch (const WriteFailure&) {
        expectWritten(false);
    }
}

} // namespace brv
