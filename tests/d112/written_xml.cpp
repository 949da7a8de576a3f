#include "written_xml.h"

#include "written_declarations.h"

#include "platform/text.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace brv::test {
namespace {

Element readElement(QXmlStreamReader& reader)
{
    Element element;
    element.name = reader.name().toString().toStdString();
    element.space = reader.namespaceUri().toString().toStdString();
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes[attribute.name().toString().toStdString()] =
            attribute.value().toString().toStdString();
    while (reader.readNextStartElement())
        element.children.push_back(readElement(reader));
    return element;
}

} // namespace

std::string Element::text(const std::string& attribute) const
{
    return has(attribute) ? attributes.at(attribute) : "";
}

std::vector<const Element*> Element::all(std::string_view element) const
{
    std::vector<const Element*> found;
    if (element.empty() || element == name)
        found.push_back(this);
    for (const Element& child : children)
        for (const Element* below : child.all(element))
            found.push_back(below);
    return found;
}

const Element& Element::first(std::string_view element) const
{
    static const Element none;
    const auto found = all(element);
    return found.empty() ? none : *found.front();
}

Number Element::sum(const std::string& attribute) const
{
    Number total = (*this)[attribute];
    for (const Element& child : children)
        total += child.sum(attribute);
    return total;
}

std::string Element::outline() const
{
    std::vector<std::string> names;
    for (const Element& child : children)
        names.push_back(child.name);
    return join(names, " ");
}

Element readXml(const Path& file)
{
    QXmlStreamReader reader(QByteArray::fromStdString(readFile(file).value_or("")));
    reader.readNextStartElement();
    Element root = readElement(reader);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << file << ": " << reader.errorString().toStdString();
    checkWrittenDeclaration(file);
    return root;
}

} // namespace brv::test
