#include "xml/TXMLStringReader.h"

#include "core/Erro.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A compact picture of a tree: kind letter, name, "=", value, children between braces.
std::string dump(const TXMLNode* node) {
    static const char kKinds[] = "#EAPD";
    std::string out;
    out += kKinds[node->Kind()];
    out += node->Name();
    out += '=';
    out += node->Value();
    if (node->ChildCount() > 0) {
        out += '{';
        for (std::size_t i = 0; i < node->ChildCount(); ++i) {
            if (i > 0)
                out += ',';
            out += dump(node->ChildAt(i));
        }
        out += '}';
    }
    return out;
}

// The tree of `text`, or "error: " and the reader's message.
std::string read(const std::string& text) {
    try {
        TXMLStringReader reader(text);
        return dump(reader.Parse().get());
    } catch (const Erro& e) {
        return "error: " + e.mensagem().toStdString();
    }
}

// The tree of a text handed over with its own spare room, as a file just read is.
std::string readTaken(std::string text) {
    TXMLStringReader reader(std::move(text));
    return dump(reader.Parse().get());
}

// The marks take more room than the "&" they replace: a text with room to spare is widened where it
// lies, one without is copied, and both give the same tree.
TEST(StringReaderAmpersands, SameTreeWithOrWithoutRoomToSpare) {
    const std::string text = "<a b='&x&'>&&amp; x &#233;&</a>\n";
    const std::string expected = "#={Ea=&&amp; x &#233;&{Ab=&x&}}";
    std::string roomy = text;
    roomy.reserve(text.size() * 8);
    std::string exact;
    exact.reserve(text.size());
    exact = text;
    EXPECT_EQ(readTaken(std::move(roomy)), expected);
    EXPECT_EQ(readTaken(std::move(exact)), expected);
}

struct Case {
    const char* text;
    const char* expected;
};

class ReaderCases : public ::testing::TestWithParam<Case> {};

TEST_P(ReaderCases, GivesTreeOrMessage) {
    EXPECT_EQ(read(GetParam().text), GetParam().expected) << "input: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Trees, ReaderCases,
    ::testing::Values(
        Case{"<a/>\r\n", "#={Ea=}"}, Case{"<a>x</a>", "#={Ea=x}"},
        Case{"<a>A &amp; B</a>", "#={Ea=A &amp; B}"}, Case{"<a>&#233;</a>", "#={Ea=&#233;}"},
        Case{"<a>1 #menor# 2 #maior# 3 #ecom# 4</a>", "#={Ea=1 < 2 > 3 & 4}"},
        // The marks are resolved left to right, one kind after the other, even where they overlap.
        Case{"<a><![CDATA[>menor<]]></a>", "#={Ea=#maior<menor#}"},
        Case{"<a>\r\n  abc  \r\n</a>", "#={Ea=abc}"}, Case{"<a> x <b/> y </a>", "#={Ea=x  y{Eb=}}"},
        Case{"<a>1</a><b>2</b>", "#={Ea=1}"}, Case{"<a>1</a> stray text", "#={Ea=1}"},
        Case{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<a/>\r\n",
             "#={D={Aversion=1.0,Aencoding=ISO-8859-1},Ea=}"},
        Case{"<a>x</a><!-- left open", "#={Ea=x}"}, Case{"<!-- c --><a><!-- d -->x<!---->y</a>", "#={Ea=xy}"},
        Case{"<a><![CDATA[ <b> & ]]></a>", "#={Ea=<b> &}"}, Case{"<a>x<![CDATA[]]>y</a>", "#={Ea=xy}"},
        Case{"<a><?pi data ?>x</a>", "#={Ea=x{Ppi=data }}"},
        Case{"<?pi x?><a/><?post?>\n", "#={Ppi=x,Ea=,Ppost=}"}, Case{"<?XML x?><a/>\n", "#={PXML=x,Ea=}"},
        Case{"<a b='1>2' c = \"3\" d=\"\"/>\r\n", "#={Ea={Ab=1>2,Ac=3,Ad=}}"},
        Case{"<a b=' x '>\t y\t</a>", "#={Ea=y{Ab= x }}"},
        Case{"<gen:a x.y-z\xB7=\"1\"><_b>2</_b></gen:a>", "#={Egen:a={Ax.y-z\xB7=1,E_b=2}}"},
        Case{"  <a></a >", "#={Ea=}"},
        // A tab or line break inside an attribute value is kept.
        Case{"<a b=\"x\ty\r\nz\"/>\n", "#={Ea={Ab=x\ty\r\nz}}"},
        // "<?xml" matches as a prefix of a longer instruction name at the very start.
        Case{"<?xmlversion=\"1\"?><a/>\n", "#={D={Aversion=1},Ea=}"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "tree" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Failures, ReaderCases,
    ::testing::Values(
        Case{"", "error: Unexpected end of data"}, Case{"<a/>", "error: Unexpected end of data"},
        Case{"<a>x</a", "error: Unexpected end of data"}, Case{"<a b=\"1", "error: Unexpected end of data"},
        Case{"x", "error: Missing element"}, Case{"<!-- only a comment -->\r\n", "error: Missing element"},
        Case{"<?xml version=\"1.0\"><a/>", "error: XML declaration not terminated with \"?>\""},
        Case{"<!DOCTYPE x>\r\n<a/>\r\n", "error: DocTypeDecl parsing not yet implemented"},
        Case{"<!-- x ---><a/>", "error: Comments cannot end in \"--->\""},
        Case{"<? x?><a/>", "error: Processing instruction does not contain valid name"},
        Case{"<a/>\r\n<?xml version=\"1.0\"?>",
             "error: Processing instruction cannot have the reserved name \"xml\""},
        Case{"<a><?xml x?></a>", "error: Processing instruction cannot have the reserved name \"xml\""},
        Case{"<?pi x><a/>", "error: Unterminated processing instruction"},
        Case{"<a b/>", "error: Equals sign missing in attribute"},
        Case{"<a b=1/>", "error: Attribute \"b\" missing value"},
        Case{"<a b=\"<\"/>", "error: Invalid character \"<\" in attribute value"},
        Case{"<a>x<b/c></a>", "error: Tag not terminated properly (=.a=x.b=)"},
        Case{"<a x='1'>\n <b>#menor#</b> y <c z></c></a>", "error: Equals sign missing in attribute"},
        Case{"<a>\n <b>#menor#</b> y <c/ ></a>", "error: Tag not terminated properly (=.a=\n  y .c=)"},
        // Each open element in the path shows only its own text, not that of the elements inside it.
        Case{"<a>p<b>q<c/d></b></a>", "error: Tag not terminated properly (=.a=p.b=q.c=)"},
        Case{"<a>x]]>y</a>", "error: Character data cannot contain \"]]>\""},
        Case{"<a> x <b> y <!x</b></a>", "error: No ending tag for b: =.a= x .b=y"},
        Case{"<a>x</b>", "error: End tag name \"b\" does not match start tag name \"a\""},
        Case{"<a>x</a x>", "error: End tag missing \">\""},
        // A comment or instruction ending the text inside an element: its ">" is not stepped past
        // and becomes text.
        Case{"<a>x<!--c-->", "error: No ending tag for a: =.a=x>"},
        Case{"<a><![CDATA[x]]>", "error: Unexpected end of data"},
        Case{"<a>x<", "error: Unexpected end of data"}, Case{"</ a>", "error: Missing element"},
        Case{"<a></ a>", "error: No ending tag for a: =.a="},
        Case{"<a\xE9/>", "error: Tag not terminated properly (=.a=)"},
        Case{"<!-- c --><?xml version=\"1.0\"?><a/>",
             "error: Processing instruction cannot have the reserved name \"xml\""}),
    [](const ::testing::TestParamInfo<Case>& info) { return "failure" + std::to_string(info.index); });

} // namespace
