#include "platform/xml.h"

#include "platform/markup.h"

namespace brv {
namespace {

constexpr std::size_t bufferSize = 64 * 1024;

} // namespace

XmlWriter::XmlWriter(const Path& file) : out(file), pending(R"(<?xml version="1.0"?>)") {}

void XmlWriter::open(std::string_view element)
{
    enter();
    pending.append("<").append(element);
    unclosed.emplace_back(element);
    inStartTag = true;
}

void XmlWriter::attribute(std::string_view name, std::string_view text)
{
    pending.append(" ").append(name).append("=\"").append(transxml(text, Letters::Utf8)).append("\"");
}

void XmlWriter::declareNamespace(std::string_view name, std::string_view schemaFile)
{
    attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    if (!schemaFile.empty())
        attribute("xsi:schemaLocation", std::string(name).append(" ").append(schemaFile));
    attribute("xmlns", name);
}

void XmlWriter::enter()
{
    if (inStartTag)
        pending += '>';
    inStartTag = false;
}

void XmlWriter::close()
{
    if (inStartTag)
        pending += "/>";
    else
        pending.append("</").append(unclosed.back()).append(">");
    inStartTag = false;
    unclosed.pop_back();
    if (pending.size() >= bufferSize) {
        out.write(pending);
        pending.clear();
    }
}

void XmlWriter::commit()
{
    out.write(pending);
    out.commit();
}

} // namespace brv
