#include "platform/markup.h"

#include "platform/html.h"
#include "platform/xml.h"
#include "support/company.h"

#include <sys/resource.h>

#include <csignal>

namespace brv::test {

TEST(Markup, EscapesAndConvertsLetters)
{
    const struct {
        const char *text, *xml, *html;
    } cases[] = {
        {" A&B <\"x\"> 'y' ", "A&amp;B &lt;&quot;x&quot;> &apos;y&apos;",
         "A&amp;B &lt;&quot;x&quot;> &apos;y&apos;"},
        {"ŢŞţş", "ȚȘțș", "&#354;&#350;&#355;&#351;"},
        {"ăŐë", "ăŐë", "&#259;&#336;&#235;"},
        {"Ñß€😀", "Ñß€😀", "Ñß€😀"},
        {"\x01x\ty\x7Fz\xC2\x85w\r\n", "x y z w", "x y z w"},
        {"a\xAA-\xEF\xBF\xBF.", "a - .", "a - ."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transxml(c.text, Letters::Utf8), c.xml);
        EXPECT_EQ(transxml(c.text, Letters::References), c.html);
    }
}

TEST(Markup, AnUnfinishedDocumentLeavesTheEarlierFile)
{
    const TemporaryFolder folder;
    const Path file = folder.path / "d.xml";
    writeFile(file, "earlier");
    {
        XmlWriter xml(file);
        for (int i = 0; i < 20000; ++i) {
            xml.open("row");
            xml.close();
        }
    }
    EXPECT_EQ(readFile(file), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
    EXPECT_EQ(refusalOf([&] { XmlWriter(folder.path / "missing" / "d.xml"); }),
              "Fisierul nu poate fi creat!");
}

TEST(Markup, AFullDiskLeavesTheEarlierFile)
{
    const TemporaryFolder folder;
    const Path file = folder.path / "page.htm";
    writeFile(file, "earlier");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full = {100, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string refusal = refusalOf([&] { html::Page("Pagina").save(file); });
    const std::string ofWholeFile = refusalOf([&] { writeFile(file, std::string(200, 'x')); });
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(refusal, "Fisierul nu poate fi scris!");
    EXPECT_EQ(ofWholeFile, WriteFailure().what());
    EXPECT_EQ(readFile(file), "earlier");
}

TEST(Markup, APageTakesEverythingAsText)
{
    const std::string hostile = "<script>&\"";
    html::Page page(hostile);
    page.title(html::Text("Fisa ") + html::Text(hostile).bold());
    page.headings({html::Cell("Ore\nlucrate").across(2), hostile});
    page.row({Fixed<2>(12.5_n), " ", hostile});

    const std::string markup = page.markup();
    EXPECT_FALSE(contains(markup, "<script"));
    EXPECT_TRUE(has(markup, "<h1>Fisa <b>&lt;script>&amp;&quot;</b></h1>"));
    EXPECT_TRUE(has(markup, "<thead>\n<tr><th colspan=\"2\">Ore<br>lucrate</th>"));
    EXPECT_TRUE(has(markup, "<td class=\"right\">12.50</td><td>&nbsp;</td>"));
    EXPECT_TRUE(markup.ends_with("</tbody></table>\n</main>\n</body>\n</html>\n"));
}

} // namespace brv::test
