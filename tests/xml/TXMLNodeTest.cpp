/*
 * Tests TXMLNode navigation and editing on trees built by TXMLStringReader, and the reader's
 * handling of references, deep nesting and unclosed elements. Each test parses a literal, through
 * parse() or a reader of its own, and then checks lookup by name, paths, detaching and reattaching
 * nodes, or the error message.
 */
#include "xml/TXMLStringReader.h"

#include "core/Erro.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TXMLDocument parse(const std::string& text) {
    return TXMLStringReader(text).Parse();
}

TEST(TXMLNode, FindChildTakesPrefixedNamesAndAttributesInDocumentOrder) {
    const auto document = parse("<p Seq=\"1\"><gen:Seq>2</gen:Seq><aux:Seq>3</aux:Seq><bal:Seq>4</bal:Seq>"
                                "<x:Seq>5</x:Seq><Seqx>7</Seqx><Seq>6</Seq></p>");
    const TXMLNode* p = document->FindChild("p");
    ASSERT_NE(p, nullptr);
    std::string found;
    // The index counts matches only, and the loop stops at the first null. The expected "12346"
    // takes the attribute and the gen:, aux:, bal: and unprefixed Seq elements, but not x:Seq or
    // Seqx.
    for (std::size_t i = 0; const TXMLNode* seq = p->FindChild("Seq", i); ++i)
        found += seq->Value();
    EXPECT_EQ(found, "12346");
    // Index 0 is the attribute because it comes first in the document.
    EXPECT_EQ(p->FindChild("Seq")->Kind(), nkAttribute);
    EXPECT_EQ(p->FindChild("Seq", 1)->Kind(), nkElement);
    EXPECT_TRUE(p->HasChild("Seq"));
    EXPECT_FALSE(p->HasChild("seq"));
    EXPECT_EQ(p->ChildText("Seqx"), "7");
    EXPECT_EQ(p->ChildText("Nada"), "");
}

TEST(TXMLNode, NodePathJoinsNamesAndValuesFromTheDocument) {
    const auto document = parse("<Licitacao><DadosGerais><Objeto/></DadosGerais></Licitacao>\r\n");
    const TXMLNode* objeto = document->FindChild("Licitacao")->FindChild("DadosGerais")->FindChild("Objeto");
    // The path is "=" and then ".name=value" for each element down to the node; the document
    // itself gives just "=".
    EXPECT_EQ(objeto->NodePath(), "=.Licitacao=.DadosGerais=.Objeto=");
    EXPECT_EQ(document->NodePath(), "=");
    EXPECT_EQ(objeto->Parent()->Parent()->Parent(), document.get());
}

TEST(TXMLNode, DetachAndFreeDropsTheSubtreeAndReturnsTheParent) {
    const auto document = parse("<l><i>1</i><i>2</i><i>3</i></l>");
    TXMLNode* list = document->FindChild("l");
    // The first i is freed and its parent returned, leaving 2 and 3.
    TXMLNode* parent = TXMLNode::DetachAndFree(list->FindChild("i"));
    EXPECT_EQ(parent, list);
    ASSERT_EQ(list->ChildCount(), 2u);
    EXPECT_EQ(list->ChildAt(0)->Value(), "2");
    EXPECT_EQ(list->ChildAt(1)->Value(), "3");
    // An index past the end gives null, not a failure.
    EXPECT_EQ(list->ChildAt(2), nullptr);
    EXPECT_EQ(TXMLNode::DetachAndFree(list->ChildAt(1)), list);
    EXPECT_EQ(TXMLNode::DetachAndFree(list->ChildAt(0)), list);
    EXPECT_EQ(list->ChildCount(), 0u);
    EXPECT_EQ(list->FindChild("i"), nullptr);
}

TEST(TXMLNode, ChildAtWalksForwardsBackwardsAndAfterChanges) {
    std::string text = "<l>";
    for (int i = 0; i < 50; ++i)
        text += "<i>" + std::to_string(i) + "</i>";
    const auto document = parse(text + "</l>");
    TXMLNode* list = document->FindChild("l");
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(list->ChildAt(i)->Value(), std::to_string(i));
    for (std::size_t i = 50; i-- > 0;)
        EXPECT_EQ(list->ChildAt(i)->Value(), std::to_string(i));
    // Removing index 10 shifts the later children down by one.
    list->RemoveChild(list->ChildAt(10));
    EXPECT_EQ(list->ChildAt(10)->Value(), "11");
    EXPECT_EQ(list->ChildAt(48)->Value(), "49");
    EXPECT_EQ(list->ChildAt(0)->Value(), "0");
}

TEST(TXMLNode, CreatedNodesJoinTheTreeOnlyThroughAddChild) {
    const auto document = parse("<a><b/><c/></a>");
    TXMLNode* a = document->FindChild("a");
    // Create sets the parent but does not add the node, so the count stays 2 until AddChild.
    TXMLNode* made = TXMLNode::Create(*a, nkElement);
    EXPECT_EQ(made->Parent(), a);
    EXPECT_EQ(a->ChildCount(), 2u);
    made->SetName("d");
    made->SetValue("x<y & #menor#");
    // SetValue turns #menor# into "<" and leaves the literal "<" and "&" as they are.
    EXPECT_EQ(made->Value(), "x<y & <");
    a->AddChild(made);
    EXPECT_EQ(a->ChildAt(2), made);
    EXPECT_EQ(made->NodePath(), "=.a=.d=x<y & <");

    TXMLNode* b = a->FindChild("b");
    a->RemoveChild(b);
    EXPECT_EQ(a->ChildCount(), 2u);
    a->FindChild("c")->AddChild(b);
    EXPECT_EQ(b->NodePath(), "=.a=.c=.b=");
    // Adding an ancestor under its own descendant throws invalid_argument.
    EXPECT_THROW(b->AddChild(a), std::invalid_argument);
}

TEST(TXMLNode, TreeOutlivesItsReaderAndEachParseIsIndependent) {
    TXMLDocument first;
    TXMLDocument second;
    {
        TXMLStringReader reader("<a><b>x &lt; y</b></a>\r\n");
        first = reader.Parse();
        // Two parses of one reader give separate trees that outlive it, so freeing a node in the
        // first leaves the second intact.
        second = reader.Parse();
    }
    TXMLNode::DetachAndFree(first->FindChild("a")->FindChild("b"));
    EXPECT_FALSE(first->FindChild("a")->HasChild("b"));
    EXPECT_EQ(second->FindChild("a")->ChildText("b"), "x &lt; y");
}

// The "&" marks are made in place when the text has room and in a copy otherwise.
TEST(TXMLStringReader, ReferencesArriveUndecodedWhateverRoomTheTextHas) {
    // Three reserve sizes cover no spare room, too little room and ample room.
    for (std::size_t room : {0, 5, 1000}) {
        std::string text = "<a>&amp;x&&<b c='&lt;'>&#233;</b>&</a>";
        text.reserve(text.size() + room);
        const auto document = TXMLStringReader(std::move(text)).Parse();
        const TXMLNode* a = document->FindChild("a");
        // The "&" after </b> joins a's own text, giving three trailing ampersands.
        EXPECT_EQ(a->Value(), "&amp;x&&&") << room;
        EXPECT_EQ(a->ChildText("b"), "&#233;") << room;
        EXPECT_EQ(a->FindChild("b")->ChildText("c"), "&lt;") << room;
    }
}

TEST(TXMLStringReader, DeepNestingParsesWithoutExhaustingTheStack) {
    // A million levels, which parsing by recursion would not survive.
    constexpr int kDepth = 1000000;
    std::string text;
    // Each level takes 7 characters, "<a>" and "</a>", plus slack for the "x".
    text.reserve(kDepth * 7 + 8);
    for (int i = 0; i < kDepth; ++i)
        text += "<a>";
    text += "x";
    for (int i = 0; i < kDepth; ++i)
        text += "</a>";
    const auto document = parse(text);
    const TXMLNode* node = document.get();
    int depth = 0;
    while (node->ChildCount() > 0) {
        node = node->ChildAt(0);
        ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(node->Value(), "x");
}

TEST(TXMLStringReader, DeepNestingLeftOpenFailsWithThePath) {
    constexpr int kDepth = 1000000;
    std::string text;
    for (int i = 0; i < kDepth; ++i)
        text += "<a>";
    text += "x";
    try {
        parse(text);
        FAIL() << "parsed";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.mensagem().startsWith("No ending tag for a: =.a=.a=.a="));
        // The prefix ends in "=", each level adds ".a=" (3 characters) and the text adds 1: at
        // depth 2 the message would be "No ending tag for a: =.a=.a=x".
        EXPECT_EQ(e.mensagem().size(), QString("No ending tag for a: =").size() + 3 * kDepth + 1);
        EXPECT_TRUE(e.mensagem().endsWith(".a=.a=x"));
    }
}

} // namespace
