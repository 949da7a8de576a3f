#include "platform/output_file.h"

#include <QSaveFile>

namespace brv {
namespace {

void expectWritten(bool written)
{
    if (!written)
        throw Refusal("Fisierul nu poate fi scris!");
}

} // namespace

OutputFile::OutputFile(const Path& target)
    : draft(std::make_unique<QSaveFile>(QString::fromStdU16String(target.u16string())))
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
    // Left to itself, `commit` renames a file whose last buffer did not fit on the disk.
    expectWritten(draft->flush() && draft->commit());
}

} // namespace brv
